// SPDX-License-Identifier: GPL-3.0-or-later
// The font every window uses, and the factor by which the window layouts,
// drawn for 96 dpi and a 13-pixel text height, grow or shrink to fit it.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// The 8-point window font. The layouts were drawn for a narrow 8-point
// sans serif whose text cell is 13 pixels high; Liberation Sans is the
// closest outline face on Linux and stays sharp at any scale factor.
// Call once a QGuiApplication exists.
QFont WindowFont();

// The window font's face at another point size (the gain strip uses 18).
QFont WindowFontOfPointSize(qreal points);

// Text height of a font as the layouts count it: the cell from the top of
// the tallest glyph to the bottom of the deepest, each side of the baseline
// rounded up to whole pixels.
int LayoutTextHeight(const QFont& font);

// LayoutTextHeight(WindowFont()) / 13: every layout position and size is
// multiplied by this when a window is built.
qreal LayoutScale();

// A layout length in pixels, scaled and rounded.
int Scaled(int pixels);
QSize ScaledSize(int width, int height);
QRect ScaledRect(int x, int y, int width, int height);

// Puts a widget at its layout position (relative to its parent), scaled.
void PlaceScaled(QWidget* widget, int x, int y, int width, int height);

// Whether some installed font can draw the window font's letters and
// digits. Without one every window stays blank.
bool HasUsableFont();
