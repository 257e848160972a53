// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation's warnings: a message box without owner window.
#pragma once

#include <QString>

// Shows the text with the caption and OK (and Cancel) and returns when the
// user closes the box. The box blocks nothing: the main window stays usable
// meanwhile, and a calculation started from it runs to its end before this
// call returns.
void ShowWarning(const QString& text, const QString& caption, bool withCancel);
