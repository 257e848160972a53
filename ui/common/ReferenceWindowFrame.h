// SPDX-License-Identifier: GPL-3.0-or-later
// What the secondary windows' frames have in common.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// A reference window: fixed size, a close box and nothing else. On Windows
// it is a tool window with the small caption. On X11 a parentless tool window
// becomes transient for the whole application and window managers keep it
// above the main window, so the user could no longer bring the main window
// in front of the table he reads; there it is an ordinary window instead.
#ifdef Q_OS_WIN
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#else
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
#endif

// A dialog frame with a close box only.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Names and captions the window, gives it the window font and fixes its
// client area at the layout size (scaled with the font).
void SetUpFixedWindow(QWidget* window, const QString& name, const QString& caption, int width, int height);

// Escape closes the window, as it closes a dialog.
void CloseOnEscape(QWidget* window);

// Asks the desktop to leave the window out of the taskbar (on X11, by the
// _NET_WM_STATE_SKIP_TASKBAR hint), so the application keeps one taskbar
// button, its main window's. Call before every showing: a window manager
// drops the hint when the window is hidden.
void KeepOffTaskbar(QWidget* window);
