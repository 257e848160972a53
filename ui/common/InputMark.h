// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of an input whose text its quantity does not take: a red
// triangle in the top left corner, inside the border, that covers no
// character. The main window's boxes and the plan's fields and cells draw
// the same one.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

inline constexpr int kInputMarkSide = 6;  // at 96 dpi

inline void PaintInputMark(QPainter& painter, QPointF corner, qreal side)
{
    const QPointF triangle[] = {corner, corner + QPointF(side, 0), corner + QPointF(0, side)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x10, 0x10));
    painter.drawPolygon(triangle, 3);
    painter.restore();
}
