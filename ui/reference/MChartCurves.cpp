// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/MChartCurves.h"

#include "calc/MChart.h"

// Copies each curve's point table from the core chart once, in curve order, so Points(c) and the
// forwarding accessors share the same index. chart_ is only a reference, so the core chart must
// outlive this object.
MChartCurves::MChartCurves(const vexno::MChart& chart) : chart_(chart)
{
    for (std::size_t c = 0; c < chart_.Count(); ++c) {
        QList<QPointF>& points = points_.emplace_back();
        for (const vexno::CurvePoint& point : chart_.Points(c))
            points.append({point.x, point.y});
    }
}

const MChartCurves& MChartCurves::Chart()
{
    // Built on the first call and shared from then on, so the points are copied only once.
    static const MChartCurves curves(vexno::MChart::Chart());
    return curves;
}

qsizetype MChartCurves::Count() const
{
    return qsizetype(chart_.Count());
}

qreal MChartCurves::Ratio(qsizetype curve) const
{
    return chart_.Ratio(std::size_t(curve));
}

qreal MChartCurves::EndR(qsizetype curve) const
{
    return chart_.EndR(std::size_t(curve));
}

qreal MChartCurves::MAt(qsizetype curve, qreal r) const
{
    return chart_.MAt(std::size_t(curve), r);
}
