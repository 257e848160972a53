// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/MChartCurves.h"

#include "calc/MChart.h"

MChartCurves::MChartCurves(const vexno::MChart& chart) : chart_(chart)
{
    for (std::size_t c = 0; c < chart_.count(); ++c) {
        QList<QPointF>& points = points_.emplace_back();
        for (const vexno::CurvePoint& point : chart_.points(c))
            points.append({point.x, point.y});
    }
}

const MChartCurves& MChartCurves::Chart()
{
    static const MChartCurves curves(vexno::MChart::Chart());
    return curves;
}

qsizetype MChartCurves::count() const
{
    return qsizetype(chart_.count());
}

qreal MChartCurves::ratio(qsizetype curve) const
{
    return chart_.ratio(std::size_t(curve));
}

qreal MChartCurves::endR(qsizetype curve) const
{
    return chart_.endR(std::size_t(curve));
}

qreal MChartCurves::m(qsizetype curve, qreal r) const
{
    return chart_.m(std::size_t(curve), r);
}
