// SPDX-License-Identifier: GPL-3.0-or-later
// Reading m off the m chart, as a careful user would with a ruler: from the
// point (R/r, sqrt(h/H)) of a calculation to the m the chart gives there, or
// the plain reason why the chart gives none.
//
// The rule:
//  - Along a curve, m is the curve as the chart draws it (MChart::m): the
//    smooth monotone curve through the table's points.
//  - Between two curves, m is interpolated linearly in sqrt(h/H) between
//    the m of the curve above and the m of the curve below at the same R/r.
//  - The chart covers sqrt(h/H) from its lowest curve (0.1) to its highest
//    (0.3), and R/r from 0 to where the curves that enclose the point end
//    (each ends at m = 0.13). Outside that it gives no m.
//  - The chart's edges are judged at the three decimals the words print
//    ratios with: a sqrt(h/H) that prints as 0.1 is on the lowest curve, an
//    R/r that prints as a curve's end is at that end. Within the chart, a
//    point within a billionth of a curve counts as on it.
//  - m is typed with two decimals (the chart is read to 0.01), rounded to
//    the nearest hundredth, halves away from zero.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Translation.h"

namespace vexno {

enum class MChartPlace {
    OnCurve,            // on one curve
    BetweenCurves,      // between two neighbouring curves
    BelowLowestCurve,   // sqrt(h/H) below the smallest value with a curve
    AboveHighestCurve,  // sqrt(h/H) above the largest value with a curve
    BeyondCurveEnd,     // R/r past the end of a curve that bounds the point
    OffTheAxis,         // R/r below 0, or a ratio that is not a number
};

struct MChartReading {
    MChartPlace place = MChartPlace::OffTheAxis;
    std::optional<double> m;  // the m the chart gives, unrounded; none outside
    std::string mText;        // m as typed into the m box, "0,63"; empty outside
    // One plain sentence in the wording asked for: where the point lies and
    // the m, or why none.
    std::string words;
    // The curve the point lies on, or the curve above it (smaller sqrt(h/H))
    // when between two; for BeyondCurveEnd the curve that ends first.
    std::size_t curve = 0;
};

// Reads m at the point; numbers in mText and words use the separator.
// rootName is how the words name sqrt(h/H). The words are English unless
// the user's language is asked for (the window, notes); the English ones
// go into messages programs read, such as the JSON layouts' "error".
MChartReading ReadMOffChart(double rOverR,
                            double rootHOverH,
                            std::string_view separator,
                            std::string_view rootName = "√(h/H)",
                            Wording wording = Wording::English);

// m rounded to hundredths with two decimals: "0" sep "63", "1" sep "00".
std::string MText(double m, std::string_view separator);

}  // namespace vexno
