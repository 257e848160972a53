// SPDX-License-Identifier: GPL-3.0-or-later
// TForm4: the help window.
#pragma once

#include <QWidget>

#include "ui/common/WindowPlacement.h"

class QPlainTextEdit;

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();
    // The same, with the reception plan's section at the top and the caret
    // on its heading (F1 in the plan window).
    void ShowPlanSection();

private:
    QPlainTextEdit* Memo1;
    FirstShowingPlacement placement_ = FirstShowingPlacement::At({252, 156});
};
