// SPDX-License-Identifier: GPL-3.0-or-later
// A box too narrow for its text shows the text's start whenever the box
// has no focus, as a native edit control does: "20000" in a box four digits
// wide reads "2000" once the user has tabbed on, not "0000", which is where
// typing left it scrolled. While the box has the focus the caret stays in
// view as usual.
#pragma once

class QLineEdit;

void ShowTextStartWhenLeft(QLineEdit* edit);
