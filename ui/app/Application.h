// SPDX-License-Identifier: GPL-3.0-or-later
// The application's life: its title, the quit request, the locale's number
// settings and the start-up sequence.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>

class QApplication;
class QWidget;

#include "ui/common/QuitRequest.h"

// Reads the decimal separator from the user's locale, from the same source
// as vexno-calc (the C library's locale data).
void LoadLocaleNumberSettings();

// Reads the separator again whenever the application is told that the
// system locale has changed. Texts on screen are left as they are.
class LocaleWatcher : public QObject {
    Q_OBJECT
public:
    explicit LocaleWatcher(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application icon, drawn at the usual icon sizes; empty if the icon
// resource is missing.
QIcon ApplicationIcon();

// Shows the main window with its frame centred on the screen's work area
// (never at a negative coordinate), brought to the front and active. Where
// the frame is known only after showing (X11), the window is centred again
// as soon as it is.
void ShowMainWindowCentred(QWidget* form);

// Shows an error box that has no owner window and waits for it.
void ShowErrorBox(const QString& caption, const QString& text);

// The start-up after the floating-point check: accessibility, number
// settings, title, the windows (createWindows returns the main window), the
// main window shown centred, then the event loop; destroyWindows at the end.
// An exception while the windows are created is reported in an
// "Application Error" box, destroyWindows cleans up what was made, and the
// exit code is 1.
int RunApplication(QApplication& app,
                   const std::function<QWidget*()>& createWindows,
                   const std::function<void()>& destroyWindows);
