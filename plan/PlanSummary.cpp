// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanSummary.h"

#include <algorithm>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"

namespace vexno {
namespace {

// A sentence names at most this many stations, then counts the rest.
constexpr std::size_t kNamesInASentence = 10;

std::string Count(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string Names(const Plan& plan, const std::vector<std::size_t>& stations)
{
    const std::size_t named = std::min(stations.size(), kNamesInASentence);
    std::string names;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            names += i + 1 == stations.size() ? " and " : ", ";
        names += StationLabel(plan, stations[i]);
    }
    if (named < stations.size())
        names += " and " + Count(stations.size() - named, "other station");
    return names;
}

}  // namespace

bool BeyondHorizon(const StationOutcome& outcome, std::string_view separator)
{
    if (!outcome.Computed())
        return false;
    try {
        return ParseDecimal(outcome.Result(CalcResult::ROverR), separator) > 1.0L;
    } catch (const Exception&) {
        return false;
    }
}

PlanSummary Summarize(const std::vector<StationOutcome>& outcomes, std::string_view separator)
{
    PlanSummary summary;
    summary.stationCount = outcomes.size();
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
        const std::optional<int> gain = WholeResult(gainText);
        if (!gain)
            continue;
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
    return name.empty() ? "station " + std::to_string(index + 1) : name;
}

std::vector<std::string> SummarySentences(const PlanSummary& summary,
                                          const Plan& plan,
                                          const std::vector<StationOutcome>& outcomes)
{
    std::vector<std::string> sentences;
    const std::string unit(ResultUnit(CalcResult::gain));
    if (summary.stationCount == 0) {
        sentences.push_back("The plan has no stations yet.");
        return sentences;
    }
    if (summary.minGain) {
        std::string receives =
            summary.computedCount == summary.stationCount
                ? (summary.stationCount == 1 ? "receives the station"
                                             : "receives all " + Count(summary.stationCount, "station"))
                : "receives the " + Count(summary.computedCount, "station") + " that computed";
        sentences.push_back("An antenna with amplifier of at least " + *summary.minGain + " " + unit + " " + receives +
                            ".");
        sentences.push_back(Names(plan, summary.minGainStations) +
                            (summary.minGainStations.size() == 1 ? " needs it." : " need it."));
    } else {
        sentences.push_back("No station computed, so the plan gives no gain.");
    }
    if (!summary.beyondHorizon.empty())
        sentences.push_back("Beyond the radio horizon (R > r): " + Names(plan, summary.beyondHorizon) +
                            "; reception there is not assured.");
    for (std::size_t i = 0; i < summary.failed.size(); ++i) {
        if (i == kNamesInASentence) {
            sentences.push_back(std::to_string(summary.failed.size() - i) +
                                " more stations failed; their rows say why.");
            break;
        }
        const std::size_t index = summary.failed[i];
        const StationOutcome& outcome = outcomes[index];
        std::string sentence = StationLabel(plan, index) + " failed: " + outcome.run.failure->message;
        if (!outcome.explanation.empty())
            sentence += ". " + outcome.explanation;
        sentences.push_back(sentence);
    }
    return sentences;
}

}  // namespace vexno
