// SPDX-License-Identifier: GPL-3.0-or-later
// Reading m off the m chart: at the chart's own points, between its curves,
// at its edges and outside it, and the ratios a run would read it with.
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Calculate.h"
#include "calc/MChart.h"
#include "calc/MChartReading.h"
#include "tests/calc/support/FakeCalcHost.h"

namespace vexno {
namespace {

using Place = MChartPlace;

// Every test here reads the one chart that MChart::Chart() returns.
const MChart& Chart()
{
    return MChart::Chart();
}

TEST(MChartReading, EveryPointOfTheTableReadsAsPrinted)
{
    // The loops below assume three curves, and the word tests name their ratios 0.1, 0.2 and 0.3.
    ASSERT_EQ(Chart().Count(), 3u);
    for (std::size_t c = 0; c < Chart().Count(); ++c) {
        for (const CurvePoint& point : Chart().Points(c)) {
            SCOPED_TRACE(std::to_string(Chart().Ratio(c)) + " at R/r " + std::to_string(point.x));
            // Each printed point must read as OnCurve with its own curve index. The m text must
            // equal MText of the printed y with the same separator.
            const MChartReading reading = ReadMOffChart(point.x, Chart().Ratio(c), ",");
            EXPECT_EQ(reading.place, Place::OnCurve);
            EXPECT_EQ(reading.curve, c);
            ASSERT_TRUE(reading.m);
            EXPECT_NEAR(*reading.m, point.y, 1e-12);
            EXPECT_EQ(reading.mText, MText(point.y, ","));
        }
    }
}

TEST(MChartReading, AlongACurveItIsTheDrawnCurve)
{
    // The window draws MChart::m; the reading must give what is drawn.
    for (std::size_t c = 0; c < Chart().Count(); ++c) {
        // The loop walks R/r in steps of 0.01 up to the curve's end, using the curve's own root.
        for (double r = 0; r <= Chart().EndR(c); r += 0.01) {
            const MChartReading reading = ReadMOffChart(r, Chart().Ratio(c), ".");
            ASSERT_TRUE(reading.m) << r;
            // The comparison is exact: the reading at a curve's root must be bit for bit the value
            // the chart draws.
            EXPECT_EQ(*reading.m, Chart().MAt(c, r)) << r;
        }
    }
}

// curveAbove is the index of the lower-ratio curve of the pair, which in these rows is the one
// with the larger m.
struct BetweenRow {
    double rOverR;
    double root;
    double m;
    const char* mText;
    std::size_t curveAbove;
};

TEST(MChartReading, BetweenCurvesItIsLinearInTheRoot)
{
    // m is interpolated linearly in the root between the two curves. At R/r 0.5 and root 0.125, a
    // quarter of the way from 0.1 to 0.2, m is 0.69 - 0.25 * 0.03 = 0.6825, shown as "0,68".
    const BetweenRow rows[] = {
        {0.5, 0.15, (0.69 + 0.66) / 2, "0,68", 0},            // halfway; 0.675 rounds up
        {0.5, 0.125, 0.69 - 0.25 * 0.03, "0,68", 0},          // a quarter of the way down
        {0.6, 0.25, (0.52 + 0.47) / 2, "0,50", 1},            // 0.495 rounds up
        {0.7, 0.29, 0.37 - 0.9 * 0.07, "0,31", 1},            // next to the lower curve
        {0.05, 0.2 + 1e-6, Chart().MAt(1, 0.05), "0,99", 1},  // where the curves run as one
    };
    for (const BetweenRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.rOverR) + ", " + std::to_string(row.root));
        const MChartReading reading = ReadMOffChart(row.rOverR, row.root, ",");
        EXPECT_EQ(reading.place, Place::BetweenCurves);
        EXPECT_EQ(reading.curve, row.curveAbove);
        ASSERT_TRUE(reading.m);
        EXPECT_NEAR(*reading.m, row.m, 1e-9);
        EXPECT_EQ(reading.mText, row.mText);
    }
}

TEST(MChartReading, MFallsWithBothRatiosAcrossTheWholeChart)
{
    // At each R/r, m must not rise as the root grows, and must stay within 0.13 to 1; previous
    // starts at 2, above any m.
    for (double r = 0; r <= 0.80; r += 0.005) {
        double previous = 2;
        for (double root = 0.1; root <= 0.3; root += 0.005) {
            const MChartReading reading = ReadMOffChart(r, root, ".");
            ASSERT_TRUE(reading.m) << r << ", " << root;
            EXPECT_LE(*reading.m, previous + 1e-12) << r << ", " << root;
            EXPECT_GE(*reading.m, 0.13 - 1e-12);
            EXPECT_LE(*reading.m, 1 + 1e-12);
            previous = *reading.m;
        }
    }
    // The second sweep fixes the root and walks R/r, checking that m does not rise there either.
    for (double root = 0.1; root <= 0.3; root += 0.01) {
        double previous = 2;
        for (double r = 0; r <= 0.80; r += 0.005) {
            const double m = *ReadMOffChart(r, root, ".").m;
            EXPECT_LE(m, previous + 1e-12) << r << ", " << root;
            previous = m;
        }
    }
}

// One edge row: where a point lies, which curve is named, and the m text ("" when there is none).
struct EdgeRow {
    const char* name;
    double rOverR;
    double root;
    Place place;
    std::size_t curve;
    const char* mText;  // "" where the chart gives none
};

TEST(MChartReading, EdgesAndOutside)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Pairs such as 0.0996 and 0.0994 place a root that prints as the edge curve's value next to
    // one that does not. The first reads OnCurve, the second is outside.
    const EdgeRow rows[] = {
        {"start of the chart", 0, 0.2, Place::OnCurve, 1, "1.00"},
        {"lowest curve a hair below", 0.5, 0.1 - 1e-12, Place::OnCurve, 0, "0.69"},
        {"highest curve a hair above", 0.5, 0.3 + 1e-12, Place::OnCurve, 2, "0.61"},
        {"end of the 0.1 curve", 0.86, 0.1, Place::OnCurve, 0, "0.13"},
        {"end of the 0.3 curve", 0.8, 0.3, Place::OnCurve, 2, "0.13"},
        {"lowest curve, printed as it", 0.5, 0.0996, Place::OnCurve, 0, "0.69"},
        {"root below the chart", 0.5, 0.0994, Place::BelowLowestCurve, 0, ""},
        {"root zero", 0.5, 0, Place::BelowLowestCurve, 0, ""},
        {"highest curve, printed as it", 0.5, 0.3004, Place::OnCurve, 2, "0.61"},
        {"root above the chart", 0.5, 0.3006, Place::AboveHighestCurve, 2, ""},
        {"root above one", 0.2, 1.5, Place::AboveHighestCurve, 2, ""},
        {"end of the 0.1 curve, printed as it", 0.8604, 0.1, Place::OnCurve, 0, "0.13"},
        {"past the 0.1 curve", 0.861, 0.1, Place::BeyondCurveEnd, 0, ""},
        {"between 0.1 and 0.2, past 0.2's end", 0.84, 0.15, Place::BeyondCurveEnd, 1, ""},
        {"between 0.1 and 0.2, before 0.2's end", 0.83, 0.15, Place::BetweenCurves, 0, "0.16"},
        {"between 0.2 and 0.3, past 0.3's end", 0.81, 0.25, Place::BeyondCurveEnd, 2, ""},
        {"far beyond every curve", 3.5, 0.2, Place::BeyondCurveEnd, 1, ""},
        {"negative R/r", -0.1, 0.2, Place::OffTheAxis, 0, ""},
        {"R/r not a number", nan, 0.2, Place::OffTheAxis, 0, ""},
        {"root not a number", 0.2, nan, Place::OffTheAxis, 0, ""},
    };
    for (const EdgeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const MChartReading reading = ReadMOffChart(row.rOverR, row.root, ".");
        EXPECT_EQ(reading.place, row.place);
        EXPECT_EQ(reading.curve, row.curve);
        EXPECT_EQ(reading.mText, row.mText);
        // An m text is present exactly when m has a value, and the words then do not end with "the
        // chart gives no m.".
        EXPECT_EQ(reading.m.has_value(), *row.mText != '\0');
        EXPECT_EQ(reading.words.ends_with("the chart gives no m."), *row.mText == '\0') << reading.words;
    }
}

// Each of the six sentences, byte for byte, with the separator.
TEST(MChartReading, WordsSayWhereThePointLiesWithTheSeparator)
{
    // A words row: the point, the separator and root name to print with, and the exact sentence
    // expected.
    struct WordsRow {
        double rOverR, root;
        const char* separator;
        const char* rootName;
        const char* words;
    };
    // The rows cover both separators and both root names; an R/r of 0.333333 is printed as 0.333.
    const WordsRow rows[] = {
        {0.5, 0.15, ",", "√(h/H)",
         "R/r = 0,5 and √(h/H) = 0,15, between the curves 0,1 and 0,2: the chart gives m = 0,68."},
        {0.333333, 0.2, ".", "√(h/H)", "R/r = 0.333 on the curve √(h/H) = 0.2: the chart gives m = 0.84."},
        {0.5, 0.05, ",", "sqrt(h/H)",
         "sqrt(h/H) = 0,05 is below 0,1, the smallest value the chart has a curve for: the chart gives no m."},
        {0.2, 1.5, ",", "√(h/H)",
         "√(h/H) = 1,5 is above 0,3, the largest value the chart has a curve for: the chart gives no m."},
        {0.9, 0.3, ",", "√(h/H)",
         "R/r = 0,9 is beyond the end of the curve √(h/H) = 0,3, which stops at R/r = 0,8 and m = 0,13: the chart "
         "gives no m."},
        {-0.1, 0.2, ".", "sqrt(h/H)",
         "R/r = -0.1 and sqrt(h/H) = 0.2 are not a point of the chart, whose R/r runs from 0 to 1: the chart gives "
         "no m."},
    };
    for (const WordsRow& row : rows) {
        EXPECT_EQ(ReadMOffChart(row.rOverR, row.root, row.separator, row.rootName).words, row.words);
        // Without a catalogue the user's language is English too.
        EXPECT_EQ(ReadMOffChart(row.rOverR, row.root, row.separator, row.rootName, Wording::UserLanguage).words,
                  row.words);
    }
}

// Each sentence about a point outside the chart holds for the figures it
// prints: no "0.1 is below 0.1", no "R/r = 0.83 is beyond ... R/r = 0.83".
TEST(MChartReading, OutsideWordsHoldForTheFiguresTheyPrint)
{
    // The sweep takes roots and R/r values within 4e-4 of the lowest and highest curves, of each
    // curve's end and of zero, so the printed figures land close to the edges.
    std::vector<double> roots, ratios;
    for (int step = -40; step <= 40; ++step) {
        roots.push_back(Chart().Ratio(0) + step * 1e-5);
        roots.push_back(Chart().Ratio(Chart().Count() - 1) + step * 1e-5);
        for (std::size_t c = 0; c < Chart().Count(); ++c)
            ratios.push_back(Chart().EndR(c) + step * 1e-5);
        ratios.push_back(step * 1e-5);
    }
    for (double root = 0.1; root < 0.3; root += 0.0007)
        roots.push_back(root);
    int outside = 0;
    for (const double root : roots) {
        for (const double rOverR : ratios) {
            // "q" keeps the sscanf patterns below short.
            const MChartReading reading = ReadMOffChart(rOverR, root, ".", "q");
            const char* words = reading.words.c_str();
            double a = 0, b = 0, c = 0;
            switch (reading.place) {
            case Place::BelowLowestCurve:
                // Each printed figure is read back and compared, so a sentence like "0.1 is below
                // 0.1" fails.
                ASSERT_EQ(std::sscanf(words, "q = %lf is below %lf,", &a, &b), 2) << words;
                EXPECT_LT(a, b) << words;
                break;
            case Place::AboveHighestCurve:
                ASSERT_EQ(std::sscanf(words, "q = %lf is above %lf,", &a, &b), 2) << words;
                EXPECT_GT(a, b) << words;
                break;
            case Place::BeyondCurveEnd:
                ASSERT_EQ(
                    std::sscanf(words, "R/r = %lf is beyond the end of the curve q = %lf, which stops at R/r = %lf", &a,
                                &b, &c),
                    3)
                    << words;
                EXPECT_GT(a, c) << words;
                break;
            case Place::OffTheAxis:
                ASSERT_EQ(std::sscanf(words, "R/r = %lf and", &a), 1) << words;
                EXPECT_LT(a, 0) << words;
                break;
            // OnCurve and BetweenCurves readings print no outside sentence; they are skipped and
            // not counted.
            default: continue;
            }
            ++outside;
        }
    }
    // If no reading counted here fell outside, every case check above would have passed vacuously.
    EXPECT_GT(outside, 1000) << "the sweep must reach past the edges";
}

TEST(MChartReading, MTextRoundsToHundredths)
{
    // The separator replaces the point. 0.634999 gives "0.63", 0.635 gives "0.64", and 0.999
    // rounds up to "1.00".
    EXPECT_EQ(MText(0.63, ","), "0,63");
    EXPECT_EQ(MText(0.634999, "."), "0.63");
    EXPECT_EQ(MText(0.635, "."), "0.64");
    EXPECT_EQ(MText(0.13, "."), "0.13");
    EXPECT_EQ(MText(0.999, "."), "1.00");
    EXPECT_EQ(MText(0.05, "."), "0.05");
}

TEST(ChartRatios, AsARunShowsThem)
{
    struct Row {
        std::int32_t H, h, R;
    };
    // The rows include R = 1 and h at the int32 maximum.
    for (const Row row : {Row{450, 10, 1}, Row{450, 10, 30}, Row{100, 100, 40}, Row{1, 2147483647, 5}}) {
        testing::HostInputs inputs;
        inputs.H = row.H;
        inputs.h = row.h;
        inputs.R = row.R;
        testing::FakeCalcHost host(inputs);
        TWorkingValues work;
        ASSERT_TRUE(Calculate(work, host, ".")) << row.H << " " << row.h << " " << row.R;
        const ChartRatios shown = ChartRatiosOf(work);
        // ChartRatiosFor computes from the raw inputs the same ratios that ChartRatiosOf reads off
        // a finished run, and the two must agree exactly.
        const std::optional<ChartRatios> ahead = ChartRatiosFor(row.H, row.h, row.R);
        ASSERT_TRUE(ahead);
        EXPECT_EQ(ahead->rootHOverH, shown.rootHOverH);
        EXPECT_EQ(ahead->rOverR, shown.rOverR);
    }
    // R below 1 counts as 1, as the run's warning says.
    EXPECT_EQ(ChartRatiosFor(450, 10, 0)->rOverR, ChartRatiosFor(450, 10, 1)->rOverR);
    EXPECT_EQ(ChartRatiosFor(450, 10, -7)->rOverR, ChartRatiosFor(450, 10, 1)->rOverR);
    // Where the run fails on the heights there is no point.
    EXPECT_FALSE(ChartRatiosFor(0, 10, 1));
    // A negative H or h gives no point, just as a zero H does.
    EXPECT_FALSE(ChartRatiosFor(-450, 10, 1));
    EXPECT_FALSE(ChartRatiosFor(450, -10, 1));
}

}  // namespace
}  // namespace vexno
