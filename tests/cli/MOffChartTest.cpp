// SPDX-License-Identifier: GPL-3.0-or-later
// An m of "auto": read off the chart at the point the case's heights and
// distance give, named in a note, and calculated with; where the chart gives
// none the case fails with its own error class at the step that reads m.
#include <gtest/gtest.h>

#include "calc/FailureExplanation.h"
#include "calc/MChartReading.h"
#include "calc/RunCase.h"

namespace vexno {
namespace {

struct PointRow {
    const char* name;
    int H, h, R;
    const char* separator;
};

CalcCase CaseFor(const PointRow& row, std::optional<std::string> m)
{
    CalcCase calcCase;
    calcCase.H = std::to_string(row.H);
    calcCase.h = std::to_string(row.h);
    calcCase.R = std::to_string(row.R);
    calcCase.m = std::move(m);
    calcCase.separator = row.separator;
    return calcCase;
}

MChartReading ReadingFor(const PointRow& row)
{
    const ChartRatios ratios = ChartRatiosFor(row.H, row.h, row.R).value();
    return ReadMOffChart(static_cast<double>(ratios.rOverR), static_cast<double>(ratios.rootHOverH), row.separator,
                         "sqrt(h/H)");
}

TEST(MOffChart, TheRunUsesTheMTheChartGivesAndSaysWhichOne)
{
    const PointRow rows[] = {
        {"initial heights and distance", 450, 10, 1, "."},
        {"on the curve 0.2", 400, 16, 40, "."},
        {"between curves, with a comma", 300, 20, 30, ","},
        {"R below 1 counts as 1, after its warning", 450, 10, 0, "."},
    };
    for (const PointRow& row : rows) {
        SCOPED_TRACE(row.name);
        const MChartReading reading = ReadingFor(row);
        ASSERT_TRUE(reading.m);
        const CaseOutcome automatic = RunCase(CaseFor(row, "auto"));
        const CaseOutcome typed = RunCase(CaseFor(row, reading.mText));
        ASSERT_FALSE(automatic.failure);
        EXPECT_EQ(automatic.results, typed.results);
        EXPECT_EQ(automatic.messages, typed.messages);
        EXPECT_EQ(automatic.notes, std::vector<std::string>{"m read off the chart: " + reading.words});
        EXPECT_EQ(automatic.mFromChart, reading.mText);
    }
    // The words name the point and the m with the case's separator.
    EXPECT_NE(ReadingFor(rows[2]).words.find("the chart gives m = 0,"), std::string::npos);
}

TEST(MOffChart, WhereTheChartGivesNoneTheRunFailsAtStepSixWithItsOwnClass)
{
    const PointRow rows[] = {
        {"below the lowest curve", 450, 1, 1, "."},
        {"above the highest curve", 100, 25, 1, "."},
        {"beyond the curves' end", 450, 10, 300, "."},
        {"R below 1 warns first", 450, 1, 0, "."},
    };
    for (const PointRow& row : rows) {
        SCOPED_TRACE(row.name);
        const MChartReading reading = ReadingFor(row);
        ASSERT_FALSE(reading.m);
        const CaseOutcome outcome = RunCase(CaseFor(row, "auto"));
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->step, 6);
        EXPECT_EQ(FailureClassName(outcome.failure->errorClass), "EOutsideChart");
        EXPECT_EQ(outcome.failure->message, reading.words);
        EXPECT_FALSE(outcome.results);
        EXPECT_TRUE(outcome.notes.empty());
        EXPECT_TRUE(outcome.mFromChart.empty());
        EXPECT_EQ(outcome.messages, RunCase(CaseFor(row, std::nullopt)).messages);
        const FailureExplanation explanation = ExplainFailure(*outcome.failure, row.separator);
        EXPECT_EQ(explanation.inputs, (std::vector<CalcInput>{CalcInput::m, CalcInput::H, CalcInput::h, CalcInput::R}));
    }
}

// The point comes from H, h and R: one of them that counted as 0 for not
// being a whole number is named, not only m.
TEST(MOffChart, AHeightThatIsNotAWholeNumberGetsItsNote)
{
    CalcCase calcCase = CaseFor({"h not a whole number", 450, 10, 1, "."}, "auto");
    calcCase.h = "15m";
    const CaseOutcome outcome = RunCase(calcCase);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->errorClass, FailureClass::OutsideChart);
    EXPECT_EQ(outcome.notes, std::vector<std::string>{"h is '15m', which is not a whole number: it counts as 0."});
}

TEST(MOffChart, HeightsThatGiveNoPointFailOnTheHeightsAsWithATypedM)
{
    for (const PointRow& row : {PointRow{"H negative", -450, 10, 1, "."}, PointRow{"H zero", 0, 10, 1, "."}}) {
        SCOPED_TRACE(row.name);
        const CaseOutcome automatic = RunCase(CaseFor(row, "auto"));
        const CaseOutcome typed = RunCase(CaseFor(row, std::nullopt));
        ASSERT_TRUE(automatic.failure && typed.failure);
        EXPECT_EQ(automatic.failure->step, typed.failure->step);
        EXPECT_EQ(FailureClassName(automatic.failure->errorClass), FailureClassName(typed.failure->errorClass));
        EXPECT_TRUE(automatic.notes.empty());
    }
}

}  // namespace
}  // namespace vexno
