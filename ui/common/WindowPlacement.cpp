// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "ui/common/ReferenceWindowFrame.h"

namespace {

// The size of the window with its frame. Before its first showing the
// window manager has not framed it yet, so borrow the frame margins of a
// window that is on screen (the main window, as a rule).
QSize ExpectedFrameSize(const QWidget* window)
{
    const QSize client = window->size();
    const QSize framed = window->frameGeometry().size();
    if (framed != client)
        return framed;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible())
            continue;
        const QSize margins = other->frameGeometry().size() - other->size();
        if (margins.width() > 0 || margins.height() > 0)
            return client + margins;
    }
    return client;
}

}  // namespace

QPoint CentredTopLeft(const QRect& screen, const QSize& frame)
{
    // Integer division truncates toward zero, as the placement rule asks.
    const int left = std::max(0, (screen.width() - frame.width()) / 2);
    const int top = std::max(0, (screen.height() - frame.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

void FirstShowingPlacement::BeforeShowing(QWidget* window)
{
    if (placed_)
        return;
    placed_ = true;
    if (at_) {
        window->move(*at_);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen)
        window->move(CentredTopLeft(screen->geometry(), ExpectedFrameSize(window)));
}

void ShowAndActivate(QWidget* window)
{
    KeepOffTaskbar(window);
    // A window the user minimised comes back as it was.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
