// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "plan/StationOutcome.h"

namespace vexno {
namespace {

// One station computed at one site; what labels the row in SCOPED_TRACE output.
struct Row {
    const char* what;
    PlanSite site;
    PlanStation station;
};

// Every input is kept as the typed text, including the decimal separator that the other texts are
// read with.
PlanSite Site(std::string h, std::string beta, std::string fstar, std::string L, std::string separator)
{
    PlanSite site;
    site.h = std::move(h);
    site.beta = std::move(beta);
    site.fstar = std::move(fstar);
    site.L = std::move(L);
    site.separator = std::move(separator);
    return site;
}

// Every row's station is named "T". The band is the integer that picks the radio band.
PlanStation Station(std::string H, std::string R, std::string f, std::string P, std::string m, int band)
{
    PlanStation station;
    station.name = "T";
    station.H = std::move(H);
    station.R = std::move(R);
    station.f = std::move(f);
    station.P = std::move(P);
    station.m = std::move(m);
    station.band = band;
    return station;
}

// The case the main window would run for the same texts, built field by
// field so that a station's value landing in the wrong input shows.
CalcCase WindowCase(const PlanSite& site, const PlanStation& station)
{
    // Each field is copied by hand, with beta going to betaStar and fstar to fStar, so a mix-up in
    // ComputeStation would show as a mismatch.
    CalcCase c;
    c.H = station.H;
    c.h = site.h;
    c.R = station.R;
    c.f = station.f;
    c.P = station.P;
    c.m = station.m;
    c.band = station.band;
    c.betaStar = site.beta;
    c.fStar = site.fstar;
    c.L = site.L;
    c.separator = site.separator;
    return c;
}

const std::vector<Row>& Rows()
{
    // Of the ten rows, two reach a result with a warning (unreadable R, zero f), four fail (m with
    // the wrong separator, H 0, beta* not a number, P 0), and the other six compute. The second
    // test checks these counts.
    static const std::vector<Row> rows = {
        {"every input distinct", Site("12", "0.2", "200", "30", "."), Station("300", "45", "620", "20000", "0.8", 4)},
        {"band I", Site("10", "0.1", "100", "15", "."), Station("450", "30", "52", "5000", "0.63", 1)},
        {"band III, comma", Site("7", "0,15", "100", "25", ","), Station("250", "60", "200", "1000", "0,5", 3)},
        {"beyond the horizon", Site("5", "0.1", "100", "10", "."), Station("100", "80", "500", "100", "0.3", 4)},
        {"R unreadable warns and counts as 1", Site("10", "0.1", "100", "15", "."),
         Station("450", "far", "500", "5000", "0.63", 4)},
        {"f zero warns and counts as 100", Site("10", "0.1", "100", "15", "."),
         Station("450", "10", "0", "5000", "0.63", 2)},
        {"m with the wrong separator fails", Site("10", "0.1", "100", "15", "."),
         Station("450", "10", "500", "5000", "0,63", 4)},
        {"H zero fails", Site("10", "0.1", "100", "15", "."), Station("0", "10", "500", "5000", "0.63", 4)},
        {"beta* not a number fails", Site("10", "x", "100", "15", "."), Station("450", "10", "500", "5000", "0.63", 4)},
        {"P zero fails", Site("10", "0.1", "100", "15", "."), Station("450", "10", "500", "0", "0.63", 4)},
    };
    return rows;
}

TEST(StationOutcome, EachRowIsTheWindowsRunForTheSameTexts)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        const StationOutcome outcome = ComputeStation(row.site, row.station);
        // The expected outcome comes from the same calculation the main window runs, given the
        // same texts.
        const CaseOutcome expected = RunCase(WindowCase(row.site, row.station));
        EXPECT_EQ(outcome.run.messages, expected.messages);
        EXPECT_EQ(outcome.run.results, expected.results);
        ASSERT_EQ(outcome.run.failure.has_value(), expected.failure.has_value());
        // No row asks for "auto", so mUsed is the typed m even when the run fails, as with "0,63"
        // at a "." site.
        EXPECT_EQ(outcome.mUsed, row.station.m);
        if (expected.failure) {
            EXPECT_EQ(outcome.run.failure->message, expected.failure->message);
            EXPECT_EQ(FailureClassName(outcome.run.failure->errorClass),
                      FailureClassName(expected.failure->errorClass));
            // The explanation is the failure explained with the site's own separator, and it is
            // never empty for a failure.
            EXPECT_EQ(outcome.explanation, ExplainFailure(*expected.failure, row.site.separator).sentence);
            EXPECT_FALSE(outcome.explanation.empty());
        } else {
            EXPECT_TRUE(outcome.explanation.empty());
        }
    }
}

TEST(StationOutcome, TheTableCoversWarningsFailuresAndResults)
{
    // The rows above are only worth their names if they reach these outcomes.
    int warnings = 0, failures = 0, results = 0;
    for (const Row& row : Rows()) {
        const StationOutcome outcome = ComputeStation(row.site, row.station);
        // Each bool adds 0 or 1.
        warnings += !outcome.run.messages.empty();
        failures += outcome.run.failure.has_value();
        results += outcome.Computed();
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(results, 6);
}

TEST(StationOutcome, ComputePlanGivesEveryStationInOrder)
{
    Plan plan;
    // Every station is computed at row 0's site, not at its own row's site. The expected results
    // below are built with plan.site for the same reason.
    plan.site = Rows()[0].site;
    for (const Row& row : Rows())
        plan.stations.push_back(row.station);
    const std::vector<StationOutcome> outcomes = ComputePlan(plan);
    ASSERT_EQ(outcomes.size(), plan.stations.size());
    // The index is streamed into the failure message, so it names which station differs.
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].run.results, RunCase(WindowCase(plan.site, plan.stations[i])).results) << i;
}

TEST(StationOutcome, MAutoIsReadOffTheChartAtTheStationsPoint)
{
    // A "," site, so any m read off the chart must come back written with a comma.
    const PlanSite site = Site("10", "0,1", "100", "15", ",");
    const StationOutcome automatic = ComputeStation(site, Station("300", "30", "500", "5000", "auto", 4));
    ASSERT_TRUE(automatic.Computed());
    ASSERT_FALSE(automatic.mUsed.empty());
    EXPECT_EQ(automatic.mUsed.find('.'), std::string::npos) << "written with the site's separator";
    // Typing the chart's reading back in as m must give the same results. This ties mUsed to the
    // value the auto run actually used.
    const StationOutcome typed = ComputeStation(site, Station("300", "30", "500", "5000", automatic.mUsed, 4));
    EXPECT_EQ(automatic.run.results, typed.run.results);
}

TEST(StationOutcome, MAutoOutsideTheChartIsAnExplainedFailure)
{
    // Beyond the end of the curves: the chart gives no m.
    const StationOutcome outcome =
        ComputeStation(Site("10", "0.1", "100", "15", "."), Station("450", "300", "500", "5000", "auto", 4));
    ASSERT_TRUE(outcome.run.failure);
    EXPECT_EQ(outcome.run.failure->errorClass, FailureClass::OutsideChart);
    EXPECT_FALSE(outcome.Computed());
    EXPECT_TRUE(outcome.mUsed.empty());
    EXPECT_NE(outcome.explanation.find("m chart"), std::string::npos);
}

TEST(StationOutcome, MAutoKeepsAFirstRunsFailure)
{
    // Without a point on the chart there is nothing to read: H = 0 fails first.
    const StationOutcome outcome =
        ComputeStation(Site("10", "0.1", "100", "15", "."), Station("0", "10", "500", "5000", "auto", 4));
    ASSERT_TRUE(outcome.run.failure);
    EXPECT_NE(outcome.run.failure->errorClass, FailureClass::OutsideChart);
}

TEST(GainCurve, PassesThroughTheStationsOwnPointAndPastTheHorizon)
{
    const PlanSite site = Site("10", "0.1", "100", "15", ".");
    const PlanStation station = Station("450", "37", "500", "5000", "0.63", 4);
    const StationOutcome own = ComputeStation(site, station);
    // The curve shows the gain needed as a function of distance R for this station's other inputs.
    const std::vector<GainPoint> curve = GainCurve(site, station);
    ASSERT_GE(curve.size(), 40u);
    EXPECT_EQ(curve.front().R, 1);
    // The last point must lie past r, the horizon distance. WholeResult reads r's result text as a
    // whole number.
    EXPECT_GT(curve.back().R, *WholeResult(own.Result(CalcResult::r)));
    // R = 37 is the station's own distance, so the curve must hold a point at exactly that R. That
    // point's gain, formatted by std::to_string, must match the outcome's gain text.
    const auto at37 = std::find_if(curve.begin(), curve.end(), [](const GainPoint& p) { return p.R == 37; });
    ASSERT_NE(at37, curve.end());
    EXPECT_EQ(std::to_string(at37->gain), own.Result(CalcResult::gain));
    // R rises strictly along the curve, and gain never falls.
    for (std::size_t i = 1; i < curve.size(); ++i) {
        EXPECT_LT(curve[i - 1].R, curve[i].R);
        EXPECT_LE(curve[i - 1].gain, curve[i].gain) << "a farther station never needs less gain";
    }
}

TEST(GainCurve, AStationFarBeyondTheHorizonStillShowsItsOwnDistance)
{
    const PlanSite site = Site("10", "0.1", "100", "15", ".");
    // At 400 the station is far past both its horizon and any fixed end of the curve. The curve
    // still stretches to end at exactly 400.
    const std::vector<GainPoint> curve = GainCurve(site, Station("100", "400", "500", "5000", "0.63", 4));
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.back().R, 400);
    // A station whose calculation fails (H = 0) gets an empty curve.
    EXPECT_TRUE(GainCurve(site, Station("0", "10", "500", "5000", "0.63", 4)).empty());
}

}  // namespace
}  // namespace vexno
