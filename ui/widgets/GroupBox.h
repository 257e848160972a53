// SPDX-License-Identifier: GPL-3.0-or-later
// TGroupBox: a group box whose caption is set into the top edge of an
// etched frame, so that children placed from the box's outer corner line
// up with the caption band as the window layouts expect.
#pragma once

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
