// A smooth curve through points that never overshoots them: a cubic
// Hermite spline with Fritsch-Butland tangents (the "PCHIP" rule). Where the
// points fall, the curve falls; between two equal points it stays flat.
#pragma once

#include <QList>
#include <QPointF>

class MonotoneCubic {
public:
    MonotoneCubic() = default;
    // The points in order of strictly rising x; at least two.
    explicit MonotoneCubic(const QList<QPointF>& points);

    qreal firstX() const;
    qreal lastX() const;
    // The curve's value at x; x is held to [firstX(), lastX()].
    qreal operator()(qreal x) const;

private:
    QList<QPointF> points_;
    QList<qreal> tangents_;
};
