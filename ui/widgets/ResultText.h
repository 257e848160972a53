// SPDX-License-Identifier: GPL-3.0-or-later
// ResultText: a result display of the main window, a label that shows one
// calculated value, whole in its tooltip where the box cuts it off. Screen
// readers get the quantity's name and description and, as its text, the
// value.
#pragma once

#include <QLabel>

class ResultText : public QLabel {
    Q_OBJECT
public:
    explicit ResultText(const QString& text, QWidget* parent = nullptr);

    // Shows a new value and tells assistive technology that it changed.
    void setResult(const QString& text);
};
