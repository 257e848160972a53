// SPDX-License-Identifier: GPL-3.0-or-later
// The stations' own distances as dots over the chart's plot area, drawn in
// one pass. Qt Charts' scatter series keeps a scene item per dot and sets
// each of them again whenever one point changes: at ten thousand stations
// that alone cost several frames per edit.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPixmap>
#include <QPoint>

class QAbstractSeries;
class QChart;

class PlanChartDots : public QGraphicsObject {
    Q_OBJECT
public:
    // Dots are placed in the value range of the axes `placedBy` is attached to.
    PlanChartDots(QChart* chart, QAbstractSeries* placedBy);

    // The dots in the axes' values; the chart's own order is kept for hovered().
    void setPoints(QList<QPoint> points);
    const QList<QPoint>& points() const { return points_; }
    void setDot(qreal diameter, const QColor& colour);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // The pointer came over the dot at `index` in points() (over) or left it.
    void hovered(int index, bool over);

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    void plotAreaChanged();
    // From the axes' values to the chart's coordinates; linear on both axes.
    QTransform valuesToChart() const;
    int dotAt(QPointF position) const;
    const QPixmap& dotPixmap(qreal pixelRatio);

    QChart* chart_;
    QAbstractSeries* placedBy_;
    QRectF plotArea_;
    QList<QPoint> points_;
    qreal diameter_ = 9;
    QColor colour_ = Qt::black;
    QPixmap dot_;  // one dot, stamped at each point
    int hovered_ = -1;
};
