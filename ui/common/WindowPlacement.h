// SPDX-License-Identifier: GPL-3.0-or-later
// Where a secondary window appears: at its first showing centred on the
// screen (or at a fixed spot), afterwards wherever it was last put away.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Top-left corner that centres a window frame of the given size on the
// screen: half the difference, truncated toward zero, and never negative.
QPoint CentredTopLeft(const QRect& screen, const QSize& frame);

class FirstShowingPlacement {
public:
    static FirstShowingPlacement Centred() { return FirstShowingPlacement(std::nullopt); }
    static FirstShowingPlacement At(QPoint topLeft) { return FirstShowingPlacement(topLeft); }

    // Call before every showing: places the window on the first one only,
    // so later showings keep the position it was moved to.
    void BeforeShowing(QWidget* window);

private:
    explicit FirstShowingPlacement(std::optional<QPoint> at) : at_(at) {}

    std::optional<QPoint> at_;
    bool placed_ = false;
};

// Shows a top-level window without blocking, or brings it to the front
// and activates it if it is open already; a minimised one is restored. It
// keeps out of the taskbar (KeepOffTaskbar).
void ShowAndActivate(QWidget* window);
