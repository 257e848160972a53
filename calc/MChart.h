// SPDX-License-Identifier: GPL-3.0-or-later
// The m chart: m against R/r for three values of sqrt(h/H). Its point table
// lives here, compiled in, and is the one table both the chart window draws
// from and the reading of m (MChartReading.h) interpolates in.
#pragma once

#include <span>
#include <vector>

#include "calc/MonotoneCubic.h"

namespace vexno {

struct MChartCurveTable {
    double rootHOverH;                   // sqrt(h/H) of the curve
    std::span<const CurvePoint> points;  // (R/r, m) by rising R/r; the last ends the curve
};

class MChart {
public:
    // The chart as printed: curves for sqrt(h/H) = 0.1, 0.2 and 0.3.
    static const MChart& Chart();

    explicit MChart(std::span<const MChartCurveTable> curves);

    // Curves by rising sqrt(h/H), which is from the highest to the lowest.
    std::size_t Count() const { return curves_.size(); }
    double Ratio(std::size_t curve) const { return curves_[curve].rootHOverH; }
    std::span<const CurvePoint> Points(std::size_t curve) const { return curves_[curve].points; }
    double EndR(std::size_t curve) const { return cubics_[curve].LastX(); }

    // m on the curve at R/r (held to the curve's range), as the chart draws
    // it: smooth between the points (MonotoneCubic), and never above the
    // curve before it, so where two curves meet they run as one line and
    // part where the lower one's points take it below.
    double MAt(std::size_t curve, double rOverR) const;

private:
    std::vector<MChartCurveTable> curves_;
    std::vector<MonotoneCubic> cubics_;
};

}  // namespace vexno
