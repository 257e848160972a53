// SPDX-License-Identifier: GPL-3.0-or-later
// The m chart's curves in the window's terms (Qt points and reals), drawn
// from the one point table compiled into the calculation core (MChart.h),
// which the reading of m interpolates in as well.
#pragma once

#include <QList>
#include <QPointF>

namespace vexno {
class MChart;
}

class MChartCurves {
public:
    // The chart as printed.
    static const MChartCurves& Chart();

    qsizetype Count() const;
    qreal Ratio(qsizetype curve) const;  // sqrt(h/H)
    // (R/r, m) by rising R/r; the last point ends the curve.
    const QList<QPointF>& Points(qsizetype curve) const { return points_[curve]; }
    qreal EndR(qsizetype curve) const;

    // m on the curve at R/r (held to the curve's range), as drawn.
    qreal MAt(qsizetype curve, qreal r) const;

private:
    explicit MChartCurves(const vexno::MChart& chart);

    const vexno::MChart& chart_;
    QList<QList<QPointF>> points_;
};
