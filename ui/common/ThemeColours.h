// SPDX-License-Identifier: GPL-3.0-or-later
// Colours that follow the desktop theme where the window layouts ask for
// the system's colours.
#pragma once

class QAbstractScrollArea;

// A text box drawn like the window around it: the window's face behind the
// text and the window's text colour for the text, also after the theme
// changes. (A text box otherwise pairs its text colour with the white of an
// edit box, which some themes make dark on a dark face.)
void UseWindowFaceColours(QAbstractScrollArea* textBox);
