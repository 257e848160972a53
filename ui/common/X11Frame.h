// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager has put round a top-level window, read from
// the X server itself. Qt keeps the frame's margins from the last time the
// window was configured, so right after the window manager has framed it
// Qt may still report no frame at all.
#pragma once

#include <QRect>

#include <optional>

class QWidget;

// The outer rectangle of the window's frame in screen coordinates, or none
// when the window is not framed (not yet, or no window manager), or not on
// X11.
std::optional<QRect> X11FrameGeometry(const QWidget* window);
