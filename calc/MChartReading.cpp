// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MChartReading.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/MChart.h"

namespace vexno {
namespace {

// How close to a curve, or to a curve's end, still counts as on it.
constexpr double kTolerance = 1e-9;

// The value with three decimals, rounded from its exact binary value; "?"
// where it does not fit.
std::string ThreeDecimals(double value)
{
    char buffer[64];
#if defined(__EMSCRIPTEN__)
    // The WebAssembly build's library has no floating-point to_chars. Its
    // printf rounds the exact value the same way, and the web page never
    // leaves the C locale, whose decimal point is '.'.
    const int length = std::snprintf(buffer, sizeof buffer, "%.3f", value);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer)
        return "?";
    return std::string(buffer, static_cast<std::size_t>(length));
#else
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
#endif
}

// A ratio for the words: up to three decimals, trailing zeros dropped.
std::string Number(double value, std::string_view separator)
{
    std::string text = ThreeDecimals(value);
    if (const auto point = text.find('.'); point != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text.replace(point, 1, separator);
    }
    if (text == "-0")
        text = "0";
    return text;
}

struct Words {
    std::string_view separator;
    std::string_view rootName;

    std::string n(double value) const { return Number(value, separator); }
    std::string r(double rOverR) const { return "R/r = " + n(rOverR); }
    std::string root(double value) const { return std::string(rootName) + " = " + n(value); }
};

MChartReading Outside(MChartPlace place, std::string words, std::size_t curve = 0)
{
    MChartReading reading;
    reading.place = place;
    reading.words = std::move(words);
    reading.curve = curve;
    return reading;
}

MChartReading Inside(MChartPlace place, double m, std::size_t curve, std::string where, std::string_view separator)
{
    MChartReading reading;
    reading.place = place;
    reading.m = m;
    reading.mText = MText(m, separator);
    reading.curve = curve;
    reading.words = std::move(where) + ": the chart gives m = " + reading.mText + ".";
    return reading;
}

}  // namespace

std::string MText(double m, std::string_view separator)
{
    // A half that binary fractions put a hair below its value (0.675 is
    // 0.67499999...) still rounds up, as it would on paper.
    const long hundredths = std::lround(m * 100 + std::copysign(kTolerance, m));
    const long whole = hundredths / 100;
    const long part = std::labs(hundredths % 100);
    std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    text += separator;
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
    return text;
}

MChartReading ReadMOffChart(double rOverR, double rootHOverH, std::string_view separator, std::string_view rootName)
{
    const MChart& chart = MChart::Chart();
    const Words say{separator, rootName};
    const std::size_t last = chart.Count() - 1;

    if (!std::isfinite(rOverR) || !std::isfinite(rootHOverH) || rOverR < -kTolerance)
        return Outside(MChartPlace::OffTheAxis, say.r(rOverR) + " and " + say.root(rootHOverH) +
                                                    " are not a point of the chart, whose R/r " +
                                                    "runs from 0 to 1: the chart gives no m.");
    if (rootHOverH < chart.Ratio(0) - kTolerance)
        return Outside(MChartPlace::BelowLowestCurve, say.root(rootHOverH) + " is below " + say.n(chart.Ratio(0)) +
                                                          ", the smallest value the chart has a curve for: the " +
                                                          "chart gives no m.");
    if (rootHOverH > chart.Ratio(last) + kTolerance)
        return Outside(MChartPlace::AboveHighestCurve,
                       say.root(rootHOverH) + " is above " + say.n(chart.Ratio(last)) +
                           ", the largest value the chart has a curve for: the chart gives no m.",
                       last);
    const double shownR = rOverR;  // the words name the point as given
    rOverR = std::max(rOverR, 0.0);

    // The curve the point lies on, or the pair it lies between.
    std::size_t above = 0;
    while (above < last && rootHOverH > chart.Ratio(above + 1) - kTolerance)
        ++above;
    const bool onCurve = std::abs(rootHOverH - chart.Ratio(above)) <= kTolerance;
    const std::size_t below = onCurve ? above : above + 1;

    // The chart ends where the first of the enclosing curves ends.
    const std::size_t ending = chart.EndR(below) < chart.EndR(above) ? below : above;
    const double end = chart.EndR(ending);
    if (rOverR > end + kTolerance)
        return Outside(MChartPlace::BeyondCurveEnd,
                       say.r(rOverR) + " is beyond the end of the curve " + say.root(chart.Ratio(ending)) +
                           ", which stops at R/r = " + say.n(end) + " and m = " + say.n(chart.MAt(ending, end)) +
                           ": the chart gives no m.",
                       ending);
    rOverR = std::min(rOverR, end);

    if (onCurve)
        return Inside(MChartPlace::OnCurve, chart.MAt(above, rOverR), above,
                      say.r(shownR) + " on the curve " + say.root(chart.Ratio(above)), separator);

    const double upper = chart.MAt(above, rOverR);
    const double lower = chart.MAt(below, rOverR);
    const double share = (rootHOverH - chart.Ratio(above)) / (chart.Ratio(below) - chart.Ratio(above));
    return Inside(MChartPlace::BetweenCurves, upper + share * (lower - upper), above,
                  say.r(shownR) + " and " + say.root(rootHOverH) + ", between the curves " + say.n(chart.Ratio(above)) +
                      " and " + say.n(chart.Ratio(below)),
                  separator);
}

}  // namespace vexno
