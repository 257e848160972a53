// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanSummary.h"

#include <algorithm>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

// A sentence names at most this many stations, then counts the rest.
constexpr std::size_t kNamesInASentence = 10;

// The stations' labels as the language joins a list; past the first few the
// rest are counted.
std::string Names(const Plan& plan, const std::vector<std::size_t>& stations)
{
    // At most ten labels are joined. For 13 stations, ten are named and the sentence ends "and 3
    // other stations".
    const std::size_t named = std::min(stations.size(), kNamesInASentence);
    std::string names;
    for (std::size_t i = 0; i < named; ++i) {
        const std::string label = StationLabel(plan, stations[i]);
        // "and" joins a label only when it is the very last station. Past ten stations, every
        // named label is joined by commas and the count takes the "and".
        if (i == 0)
            names = label;
        else if (i + 1 == stations.size())
            names = Substitute(Translated("%1 and %2"), {names, label});
        else
            names = Substitute(Translated("%1, %2"), {names, label});
    }
    if (named < stations.size()) {
        const std::size_t others = stations.size() - named;
        names = Substitute(TranslatedPlural("%1 and %2 other station", "%1 and %2 other stations", others),
                           {names, std::to_string(others)});
    }
    return names;
}

}  // namespace

bool BeyondHorizon(const StationOutcome& outcome, std::string_view separator)
{
    // A station that did not compute is never counted as beyond the horizon.
    if (!outcome.Computed())
        return false;
    // An R/r text that does not parse as a decimal with the separator counts as not beyond, rather
    // than failing the summary.
    try {
        return ParseDecimal(outcome.Result(CalcResult::ROverR), separator) > 1.0L;
    } catch (const Exception&) {
        return false;
    }
}

// Summarize reads the outcomes once, in plan order, so every index list it fills is in plan order
// and refers to positions in both the plan and the outcomes.
PlanSummary Summarize(const std::vector<StationOutcome>& outcomes, std::string_view separator)
{
    PlanSummary summary;
    summary.stationCount = outcomes.size();
    // Holds the largest gain as a number. minGain keeps that station's text as the run wrote it,
    // so the sentence quotes the result unchanged.
    std::optional<int> largest;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const StationOutcome& outcome = outcomes[i];
        if (!outcome.Computed()) {
            summary.failed.push_back(i);
            continue;
        }
        ++summary.computedCount;
        if (BeyondHorizon(outcome, separator))
            summary.beyondHorizon.push_back(i);
        const std::string& gainText = outcome.Result(CalcResult::gain);
        // A computed station whose gain text is not a whole number still counts in computedCount,
        // but it takes no part in choosing the gain.
        const std::optional<int> gain = WholeResult(gainText);
        if (!gain)
            continue;
        // A larger gain clears the list, and the test below then adds the station. Gains 12, 15,
        // 15 give minGain "15" with stations 1 and 2, ties kept in plan order.
        if (!largest || *gain > *largest) {
            largest = gain;
            summary.minGain = gainText;
            summary.minGainStations.clear();
        }
        if (*gain == *largest)
            summary.minGainStations.push_back(i);
    }
    return summary;
}

std::string StationLabel(const Plan& plan, std::size_t index)
{
    const std::string& name = plan.stations[index].name;
    // An unnamed station is numbered from one, so index 0 reads "station 1".
    return name.empty() ? Substitute(Translated("station %1"), {std::to_string(index + 1)}) : name;
}

std::vector<std::string> SummarySentences(const PlanSummary& summary,
                                          const Plan& plan,
                                          const std::vector<StationOutcome>& outcomes)
{
    std::vector<std::string> sentences;
    // The unit in the sentence's language ("дБ"), as the windows write it.
    const std::string unit = Translated(ResultUnit(CalcResult::gain));
    // An empty plan gets this one sentence and nothing else.
    if (summary.stationCount == 0) {
        sentences.push_back(Translated("The plan has no stations yet."));
        return sentences;
    }
    if (summary.minGain) {
        const std::string count = std::to_string(summary.computedCount);
        // If some stations failed, the sentence says "the N stations that computed". If all
        // computed, it says "the station" for one station and "all N stations" for more.
        const char* pattern =
            summary.computedCount != summary.stationCount
                ? TranslatedPlural(
                      "An antenna with amplifier of at least %1 %2 receives the %3 station that computed.",
                      "An antenna with amplifier of at least %1 %2 receives the %3 stations that computed.",
                      summary.computedCount)
            : summary.stationCount == 1
                ? Translated("An antenna with amplifier of at least %1 %2 receives the station.")
                : TranslatedPlural("An antenna with amplifier of at least %1 %2 receives all %3 station.",
                                   "An antenna with amplifier of at least %1 %2 receives all %3 stations.",
                                   summary.stationCount);
        sentences.push_back(Substitute(pattern, {*summary.minGain, unit, count}));
        sentences.push_back(Substitute(TranslatedPlural("%1 needs it.", "%1 need it.", summary.minGainStations.size()),
                                       {Names(plan, summary.minGainStations)}));
    } else {
        // minGain is absent whenever no computed station gave a whole-number gain.
        sentences.push_back(Translated("No station computed, so the plan gives no gain."));
    }
    if (!summary.beyondHorizon.empty())
        sentences.push_back(
            Substitute(Translated("Beyond the radio horizon (R > r): %1; reception there is not assured."),
                       {Names(plan, summary.beyondHorizon)}));
    // Each of the first ten failures gets its own sentence; the rest are counted in one closing
    // sentence.
    for (std::size_t i = 0; i < summary.failed.size(); ++i) {
        if (i == kNamesInASentence) {
            const std::size_t more = summary.failed.size() - i;
            sentences.push_back(Substitute(TranslatedPlural("%1 more stations failed; their rows say why.",
                                                            "%1 more stations failed; their rows say why.", more),
                                           {std::to_string(more)}));
            break;
        }
        const std::size_t index = summary.failed[i];
        const StationOutcome& outcome = outcomes[index];
        // Without an explanation the sentence carries the failure's own message; with one, it
        // carries the failure's stem followed by the explanation.
        sentences.push_back(
            outcome.explanation.empty()
                ? Substitute(Translated("%1 failed: %2"), {StationLabel(plan, index), outcome.run.failure->message})
                : Substitute(Translated("%1 failed: %2. %3"),
                             {StationLabel(plan, index), std::string(FailureStem(outcome)), outcome.explanation}));
    }
    return sentences;
}

}  // namespace vexno
