// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"

namespace vexno {
namespace {

// A station outcome with only what the summary reads: the gain and R/r
// texts, or a failure.
StationOutcome Computed(std::string gain, std::string rOverR = "0.5")
{
    // Only the R/r and gain texts come from the arguments; the other four results are fixed texts
    // that the summary checks here never look at.
    StationOutcome outcome;
    outcome.run.results = TCalcResults{"100", "1", "2", "0.1", std::move(rOverR), std::move(gain)};
    return outcome;
}

// The failure sits at the radio-horizon step with class ZeroDivide. The explanation goes into its
// own field, so the summary can join it to the message after "failed:".
StationOutcome Failed(std::string message, std::string explanation)
{
    StationOutcome outcome;
    // The failure object is built with an empty last member.
    outcome.run.failure = CalcFailure{steps::kRadioHorizon, FailureClass::ZeroDivide, std::move(message), {}};
    outcome.explanation = std::move(explanation);
    return outcome;
}

// A plan whose stations carry only names, in the given order. The summary sentences take the names
// from here by the same index as the outcomes.
Plan Named(std::initializer_list<const char*> names)
{
    Plan plan;
    for (const char* name : names) {
        plan.stations.emplace_back();
        plan.stations.back().name = name;
    }
    return plan;
}

// One summary rule with its inputs and the summary it must give. The three index lists hold
// ascending positions in outcomes.
struct SummaryCase {
    const char* what;
    std::vector<StationOutcome> outcomes;
    std::string separator;
    std::optional<std::string> minGain;
    // The failed list also fixes the expected computedCount: every outcome not in it was built by
    // Computed.
    std::vector<std::size_t> minGainStations, beyondHorizon, failed;
};

TEST(PlanSummary, Rules)
{
    // Worked cases. In the second, the text "9" sorts after "10", but 10 is larger as a number and
    // wins. In the tie, positions 0 and 2 both need 31. An R/r of exactly 1 is not beyond the
    // horizon, but 1.00000000000001 is. With "," as the separator, "1,5" reads as 1.5, so station
    // 0 is beyond; its gain of 1 loses to station 1's 2.
    const std::vector<SummaryCase> cases = {
        {"the largest required gain wins", {Computed("12"), Computed("27"), Computed("-3")}, ".", "27", {1}, {}, {}},
        {"compared as numbers, not texts", {Computed("9"), Computed("10"), Computed("-30")}, ".", "10", {1}, {}, {}},
        {"all negative", {Computed("-40"), Computed("-7")}, ".", "-7", {1}, {}, {}},
        {"a tie names every station", {Computed("31"), Computed("5"), Computed("31")}, ".", "31", {0, 2}, {}, {}},
        {"failed stations do not count",
         {Failed("Floating point division by zero", "H must not be 0."), Computed("4")},
         ".",
         "4",
         {1},
         {},
         {0}},
        {"nothing computed", {Failed("x", "y"), Failed("x", "y")}, ".", std::nullopt, {}, {}, {0, 1}},
        {"no stations", {}, ".", std::nullopt, {}, {}, {}},
        {"beyond the horizon is R/r above 1",
         {Computed("1", "1"), Computed("2", "1.00000000000001"), Computed("3", "0.99")},
         ".",
         "3",
         {2},
         {1},
         {}},
        {"R/r read with the plan's separator", {Computed("1", "1,5"), Computed("2", "0,5")}, ",", "2", {1}, {0}, {}},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The separator is the plan's decimal separator, used to read the R/r and gain texts as
        // numbers.
        const PlanSummary summary = Summarize(c.outcomes, c.separator);
        EXPECT_EQ(summary.stationCount, c.outcomes.size());
        // Failed stations are counted in stationCount but not in computedCount.
        EXPECT_EQ(summary.computedCount, c.outcomes.size() - c.failed.size());
        EXPECT_EQ(summary.minGain, c.minGain);
        EXPECT_EQ(summary.minGainStations, c.minGainStations);
        EXPECT_EQ(summary.beyondHorizon, c.beyondHorizon);
        EXPECT_EQ(summary.failed, c.failed);
    }
}

TEST(PlanSummary, SentencesAnswerTheQuestion)
{
    // The second station has no name. The horizon sentence then calls it by its one-based
    // position, "station 2".
    const Plan plan = Named({"Tower A", "", "Tower C", "Tower D", "Tower E"});
    // Two stations tie at 27 dB, so both are named as needing it. Only index 1 has R/r 1.2, which
    // is above 1, so it alone is beyond the horizon. No station failed, so the count reads "all 5
    // stations".
    const std::vector<StationOutcome> outcomes = {Computed("27"), Computed("12", "1.2"), Computed("3"), Computed("-5"),
                                                  Computed("27")};
    EXPECT_EQ(SummarySentences(Summarize(outcomes, "."), plan, outcomes),
              (std::vector<std::string>{
                  "An antenna with amplifier of at least 27 dB receives all 5 stations.",
                  "Tower A and Tower E need it.",
                  "Beyond the radio horizon (R > r): station 2; reception there is not assured.",
              }));
}

TEST(PlanSummary, SentencesSayWhichFailedAndWhy)
{
    const Plan plan = Named({"North", "South", "East", "West"});
    // The m chart's words end with their own full stop: one stop, not two.
    const std::vector<StationOutcome> outcomes = {
        Computed("8"), Failed("Floating point division by zero", "H must not be 0."),
        Failed("m auto needs the chart reading", ""),
        Failed("R/r = 2.5 is beyond the chart: the chart gives no m.", "Give m as a number.")};
    // When some stations failed, the first sentence counts only the ones that computed. Each
    // failed station gets "<name> failed: <message>", and a stop plus the explanation when one is
    // given. East's explanation is empty, so its sentence ends at the message with no stop added.
    EXPECT_EQ(SummarySentences(Summarize(outcomes, "."), plan, outcomes),
              (std::vector<std::string>{
                  "An antenna with amplifier of at least 8 dB receives the 1 station that computed.",
                  "North needs it.",
                  "South failed: Floating point division by zero. H must not be 0.",
                  "East failed: m auto needs the chart reading",
                  "West failed: R/r = 2.5 is beyond the chart: the chart gives no m. Give m as a number.",
              }));
    // The notes for a failed row are exactly the text after "failed: " in its sentence.
    EXPECT_EQ(StationNotes(outcomes[3]), "R/r = 2.5 is beyond the chart: the chart gives no m. Give m as a number.");
    EXPECT_EQ(StationNotes(outcomes[1]), "Floating point division by zero. H must not be 0.");
    // A plan whose only station failed.
    const std::vector<StationOutcome> none = {outcomes[1]};
    // With nothing computed, there is no minimum gain to state, and the first sentence says so.
    EXPECT_EQ(SummarySentences(Summarize(none, "."), Named({"South"}), none).front(),
              "No station computed, so the plan gives no gain.");
    // An empty plan gets its own first sentence, before any gain or failure sentence.
    EXPECT_EQ(SummarySentences(Summarize({}, "."), Plan{}, {}).front(), "The plan has no stations yet.");
}

TEST(PlanSummary, LongListsNameTenStationsAndCountTheRest)
{
    Plan plan;
    std::vector<StationOutcome> outcomes;
    // 25 stations. The first 12 compute with R/r 2, so all are beyond the horizon and tie on gain
    // 1. The last 13 fail.
    for (int i = 0; i < 25; ++i) {
        plan.stations.emplace_back();
        plan.stations.back().name = "S" + std::to_string(i + 1);
        outcomes.push_back(i < 12 ? Computed("1", "2") : Failed("x", "y."));
    }
    const std::vector<std::string> sentences = SummarySentences(Summarize(outcomes, "."), plan, outcomes);
    // Sentence 0 gives the gain and sentence 1 names who needs it. The horizon list names ten of
    // the 12 stations and counts the other 12 − 10 = 2.
    EXPECT_EQ(sentences[2],
              "Beyond the radio horizon (R > r): S1, S2, S3, S4, S5, S6, S7, S8, S9, S10 and 2 other stations; "
              "reception there "
              "is not assured.");
    // 3 summary sentences, then one sentence for each of the first ten failures, then one line
    // that counts the rest.
    ASSERT_EQ(sentences.size(), 3u + 10u + 1u);
    // S13 is the first failed station. The stop after its message "x" is added, while "y." already
    // ends with one.
    EXPECT_EQ(sentences[3], "S13 failed: x. y.");
    // 13 failures − 10 named = 3 counted.
    EXPECT_EQ(sentences.back(), "3 more stations failed; their rows say why.");
}

}  // namespace
}  // namespace vexno
