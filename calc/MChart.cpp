// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MChart.h"

#include <algorithm>
#include <array>

namespace vexno {
namespace {

// The points of the printed chart, m at the given R/r to within 0.01. Each
// curve starts at R/r = 0, m = 1 and ends where it reaches m = 0.13.
constexpr std::array<CurvePoint, 10> kCurve01 = {{
    {0, 1},
    {0.1, 0.98},
    {0.2, 0.94},
    {0.3, 0.89},
    {0.4, 0.80},
    {0.5, 0.69},
    {0.6, 0.57},
    {0.7, 0.41},
    {0.8, 0.24},
    {0.86, 0.13},
}};
constexpr std::array<CurvePoint, 10> kCurve02 = {{
    {0, 1},
    {0.1, 0.98},
    {0.2, 0.94},
    {0.3, 0.87},
    {0.4, 0.77},
    {0.5, 0.66},
    {0.6, 0.52},
    {0.7, 0.37},
    {0.8, 0.19},
    {0.83, 0.13},
}};
constexpr std::array<CurvePoint, 9> kCurve03 = {{
    {0, 1},
    {0.1, 0.98},
    {0.2, 0.92},
    {0.3, 0.83},
    {0.4, 0.73},
    {0.5, 0.61},
    {0.6, 0.47},
    {0.7, 0.30},
    {0.8, 0.13},
}};

constexpr std::array<MChartCurveTable, 3> kCurves = {{
    {0.1, kCurve01},
    {0.2, kCurve02},
    {0.3, kCurve03},
}};

// What the reading and the drawing rely on, checked when the table is compiled.
constexpr bool WellFormed(std::span<const MChartCurveTable> curves)
{
    for (std::size_t c = 0; c < curves.size(); ++c) {
        const auto points = curves[c].points;
        if (points.size() < 3 || (c > 0 && curves[c].rootHOverH <= curves[c - 1].rootHOverH))
            return false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i].x <= points[i - 1].x || points[i].y > points[i - 1].y)
                return false;
        }
        if (points.front().x != 0 || points.back().y != 0.13)
            return false;
    }
    return true;
}
static_assert(WellFormed(kCurves), "m chart: curves by rising sqrt(h/H), R/r rising from 0, m falling to 0.13");

}  // namespace

const MChart& MChart::Chart()
{
    static const MChart chart(kCurves);
    return chart;
}

MChart::MChart(std::span<const MChartCurveTable> curves) : curves_(curves.begin(), curves.end())
{
    for (const MChartCurveTable& curve : curves_)
        cubics_.emplace_back(curve.points);
}

double MChart::MAt(std::size_t curve, double rOverR) const
{
    const double own = cubics_[curve](rOverR);
    if (curve == 0 || rOverR > EndR(curve - 1))
        return own;
    return std::min(own, MAt(curve - 1, rOverR));
}

}  // namespace vexno
