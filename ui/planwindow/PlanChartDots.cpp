// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanChartDots.h"

#include <QChart>
#include <QGraphicsSceneHoverEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QValueAxis>
#include <cmath>

// The plot area is read once here; after this, only plotAreaChanged updates it. placedBy is used
// only to tell the chart's mapToPosition which axes to place the dots against.
PlanChartDots::PlanChartDots(QChart* chart, QAbstractSeries* placedBy)
    : QGraphicsObject(chart), chart_(chart), placedBy_(placedBy), plotArea_(chart->plotArea())
{
    // Above the curves, below nothing else in the plot area.
    setZValue(1000);
    // Hover events are the only input this item takes; they go through dotAt and come out as
    // hovered().
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::NoButton);  // zooming with the mouse stays the view's
    connect(chart_, &QChart::plotAreaChanged, this, &PlanChartDots::plotAreaChanged);
    // Only the value axes on the chart at this moment are connected. Each one repaints the dots
    // when its range changes, so a zoom or rescale moves them, because paint reads the mapping
    // afresh.
    for (QAbstractAxis* axis : chart_->axes())
        if (auto* values = qobject_cast<QValueAxis*>(axis))
            connect(values, &QValueAxis::rangeChanged, this, [this] { update(); });
}

// An equal list returns early, so an edit that leaves the dots unchanged costs no repaint. A new
// list resets the hover index, because an old index may now name another dot; no hovered(false) is
// emitted for it.
void PlanChartDots::setPoints(QList<QPoint> points)
{
    if (points == points_)
        return;
    points_ = std::move(points);
    hovered_ = -1;
    update();
}

void PlanChartDots::setDot(qreal diameter, const QColor& colour)
{
    if (diameter == diameter_ && colour == colour_)
        return;
    diameter_ = diameter;
    colour_ = colour;
    // Emptying the cached stamp makes dotPixmap draw it again, at the new size and colour, on the
    // next paint.
    dot_ = QPixmap();
    update();
}

void PlanChartDots::plotAreaChanged()
{
    // boundingRect returns plotArea_, so the scene must be told before that rectangle changes.
    prepareGeometryChange();
    plotArea_ = chart_->plotArea();
}

QRectF PlanChartDots::boundingRect() const
{
    return plotArea_;
}

QTransform PlanChartDots::valuesToChart() const
{
    // Two corners of the value range through the chart's own mapping: the
    // dots land where a series would put them, zoomed or not.
    const QPointF origin = chart_->mapToPosition(QPointF(0, 0), placedBy_);
    const QPointF unit = chart_->mapToPosition(QPointF(1, 1), placedBy_);
    // Two mapped points give a scale and an offset per axis. For example, if (0,0) maps to
    // (50,400) and (1,1) to (52,397), the value (10,20) lands at (50+2·10, 400−3·20) = (70,340).
    return QTransform(unit.x() - origin.x(), 0, 0, unit.y() - origin.y(), origin.x(), origin.y());
}

const QPixmap& PlanChartDots::dotPixmap(qreal pixelRatio)
{
    // The stamp is rebuilt when setDot emptied it or when the device's pixel ratio differs, as
    // between the screen and a report image. For example, diameter 9 at ratio 1.5 gives a side of
    // ceil(13.5) = 14 device pixels.
    if (dot_.isNull() || dot_.devicePixelRatio() != pixelRatio) {
        const int side = static_cast<int>(std::ceil(diameter_ * pixelRatio));
        dot_ = QPixmap(side, side);
        dot_.fill(Qt::transparent);
        QPainter painter(&dot_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawEllipse(QRectF(0, 0, side, side));
        painter.end();
        dot_.setDevicePixelRatio(pixelRatio);
    }
    return dot_;
}

void PlanChartDots::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (points_.isEmpty() || plotArea_.isEmpty())
        return;
    const QPixmap& dot = dotPixmap(painter->device() ? painter->device()->devicePixelRatioF() : 1.0);
    const QTransform toChart = valuesToChart();
    // The test area is one diameter wider than the plot area. A dot whose centre lies just outside
    // still shows its part inside, cut off by the clip rectangle.
    const QRectF shown = plotArea_.adjusted(-diameter_, -diameter_, diameter_, diameter_);
    // drawPixmap places the pixmap by its top-left corner, so half a diameter is taken off the
    // centre.
    const QPointF half(diameter_ / 2, diameter_ / 2);
    painter->save();
    painter->setClipRect(plotArea_);
    for (const QPoint& point : points_) {
        const QPointF centre = toChart.map(QPointF(point));
        if (shown.contains(centre))
            painter->drawPixmap(centre - half, dot);
    }
    painter->restore();
}

// Returns the index in points_ of the dot within half a diameter plus one pixel of position, or −1
// if there is none or position is outside the plot area.
int PlanChartDots::dotAt(QPointF position) const
{
    if (!plotArea_.contains(position))
        return -1;
    const QTransform toChart = valuesToChart();
    const qreal reach = diameter_ / 2 + 1;
    // The last drawn is the one on top.
    for (auto i = points_.size(); i-- > 0;) {
        const QPointF offset = toChart.map(QPointF(points_[i])) - position;
        // Squared distances avoid a square root. With diameter 9 the reach is 5.5, so an offset of
        // (3,4), at distance 5, hits.
        if (offset.x() * offset.x() + offset.y() * offset.y() <= reach * reach)
            return static_cast<int>(i);
    }
    return -1;
}

void PlanChartDots::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    // Staying on the same dot emits nothing. Moving between dots emits the leave for the old one
    // before the enter for the new one.
    const int at = dotAt(event->pos());
    if (at == hovered_)
        return;
    if (hovered_ >= 0)
        emit hovered(hovered_, false);
    hovered_ = at;
    if (at >= 0)
        emit hovered(at, true);
}

void PlanChartDots::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    // hovered_ is reset before the signal goes out, so a slot that reads the state sees no dot
    // hovered.
    if (hovered_ >= 0)
        emit hovered(std::exchange(hovered_, -1), false);
}
