// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MChartReading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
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

// The ratio as Number prints it, in thousandths; none for a ratio too
// large to print that way (it is far off the chart).
std::optional<long long> PrintedThousandths(double value)
{
    std::string text = ThreeDecimals(value);
    std::erase(text, '.');
    long long thousandths = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, thousandths);
    if (error != std::errc() || end != last)
        return std::nullopt;
    return thousandths;
}

// Whether a is below b as the words print them.
bool PrintsBelow(double a, double b)
{
    const std::optional<long long> printedA = PrintedThousandths(a), printedB = PrintedThousandths(b);
    return printedA && printedB ? *printedA < *printedB : a < b;
}

MChartReading Outside(MChartPlace place, std::string words, std::size_t curve = 0)
{
    MChartReading reading;
    reading.place = place;
    reading.words = std::move(words);
    reading.curve = curve;
    return reading;
}

MChartReading Inside(MChartPlace place, double m, std::size_t curve, std::string_view separator)
{
    MChartReading reading;
    reading.place = place;
    reading.m = m;
    reading.mText = MText(m, separator);
    reading.curve = curve;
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

MChartReading ReadMOffChart(double rOverR,
                            double rootHOverH,
                            std::string_view separator,
                            std::string_view rootName,
                            Wording wording)
{
    const MChart& chart = MChart::Chart();
    const auto n = [separator](double value) { return Number(value, separator); };
    const std::size_t last = chart.Count() - 1;

    // The edges are judged on the figures the words print, so that no
    // sentence says a ratio is below, above or beyond one it prints as.
    if (!std::isfinite(rOverR) || !std::isfinite(rootHOverH) || PrintsBelow(rOverR, 0))
        return Outside(MChartPlace::OffTheAxis,
                       // Translators: %2 names the ratio sqrt(h/H) ("√(h/H)"), %1 and %3 are numbers.
                       Substitute(Worded("R/r = %1 and %2 = %3 are not a point of the chart, whose R/r runs from 0 to "
                                         "1: the chart gives no m.",
                                         wording),
                                  {n(rOverR), rootName, n(rootHOverH)}));
    if (PrintsBelow(rootHOverH, chart.Ratio(0)))
        return Outside(MChartPlace::BelowLowestCurve,
                       // Translators: %1 names the ratio sqrt(h/H) ("√(h/H)"), %2 and %3 are numbers.
                       Substitute(Worded("%1 = %2 is below %3, the smallest value the chart has a curve for: the chart "
                                         "gives no m.",
                                         wording),
                                  {rootName, n(rootHOverH), n(chart.Ratio(0))}));
    if (PrintsBelow(chart.Ratio(last), rootHOverH))
        return Outside(MChartPlace::AboveHighestCurve,
                       // Translators: %1 names the ratio sqrt(h/H) ("√(h/H)"), %2 and %3 are numbers.
                       Substitute(Worded("%1 = %2 is above %3, the largest value the chart has a curve for: the chart "
                                         "gives no m.",
                                         wording),
                                  {rootName, n(rootHOverH), n(chart.Ratio(last))}),
                       last);
    // A point that prints as the lowest or highest curve's ratio is on it.
    rootHOverH = std::clamp(rootHOverH, chart.Ratio(0), chart.Ratio(last));
    const double shownR = rOverR;  // the words name the point as given
    rOverR = std::max(rOverR, 0.0);

    // The curve the point lies on, or the pair it lies between.
    std::size_t above = 0;
    while (above < last && rootHOverH > chart.Ratio(above + 1) - kTolerance)
        ++above;
    const bool onCurve = std::abs(rootHOverH - chart.Ratio(above)) <= kTolerance;
    const std::size_t below = onCurve ? above : above + 1;

    // The chart ends where the first of the enclosing curves ends; a point
    // that prints as that end is at it.
    const std::size_t ending = chart.EndR(below) < chart.EndR(above) ? below : above;
    const double end = chart.EndR(ending);
    if (PrintsBelow(end, rOverR))
        return Outside(MChartPlace::BeyondCurveEnd,
                       // Translators: %2 names the ratio sqrt(h/H) ("√(h/H)"); the rest are numbers.
                       Substitute(Worded("R/r = %1 is beyond the end of the curve %2 = %3, which stops at R/r = %4 and "
                                         "m = %5: the chart gives no m.",
                                         wording),
                                  {n(rOverR), rootName, n(chart.Ratio(ending)), n(end), n(chart.MAt(ending, end))}),
                       ending);
    rOverR = std::min(rOverR, end);

    if (onCurve) {
        MChartReading reading = Inside(MChartPlace::OnCurve, chart.MAt(above, rOverR), above, separator);
        // Translators: %2 names the ratio sqrt(h/H) ("√(h/H)"); the rest are numbers.
        reading.words = Substitute(Worded("R/r = %1 on the curve %2 = %3: the chart gives m = %4.", wording),
                                   {n(shownR), rootName, n(chart.Ratio(above)), reading.mText});
        return reading;
    }

    const double upper = chart.MAt(above, rOverR);
    const double lower = chart.MAt(below, rOverR);
    const double share = (rootHOverH - chart.Ratio(above)) / (chart.Ratio(below) - chart.Ratio(above));
    MChartReading reading = Inside(MChartPlace::BetweenCurves, upper + share * (lower - upper), above, separator);
    reading.words = Substitute(
        // Translators: %2 names the ratio sqrt(h/H) ("√(h/H)"); the rest are numbers.
        Worded("R/r = %1 and %2 = %3, between the curves %4 and %5: the chart gives m = %6.", wording),
        {n(shownR), rootName, n(rootHOverH), n(chart.Ratio(above)), n(chart.Ratio(below)), reading.mText});
    return reading;
}

}  // namespace vexno
