// SPDX-License-Identifier: GPL-3.0-or-later
// TBandButton: a band radio button that a click anywhere in its rectangle
// checks, as the window's layout gives each band button a whole rectangle
// (Qt's own radio button answers only on its mark and caption).
#pragma once

#include <QRadioButton>

class TBandButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TBandButton(const QString& text, QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
