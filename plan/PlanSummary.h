// SPDX-License-Identifier: GPL-3.0-or-later
// The answer a plan gives: the least gain that receives every station that
// computed, which station needs it, which lie beyond the radio horizon and
// which failed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plan/Plan.h"
#include "plan/StationOutcome.h"

namespace vexno {

struct PlanSummary {
    std::size_t stationCount = 0;
    std::size_t computedCount = 0;
    // The largest required gain among the stations that computed, as its
    // text; absent when none computed.
    std::optional<std::string> minGain;
    std::vector<std::size_t> minGainStations;  // the stations that need exactly that gain, in plan order
    std::vector<std::size_t> beyondHorizon;    // computed stations with R > r
    std::vector<std::size_t> failed;           // stations whose run failed
};

PlanSummary Summarize(const std::vector<StationOutcome>& outcomes, std::string_view separator);

// Whether a computed station lies beyond the radio horizon: R/r above 1.
bool BeyondHorizon(const StationOutcome& outcome, std::string_view separator);

// The summary in plain sentences, one per line, naming stations by name
// (or "station N" when unnamed).
std::vector<std::string> SummarySentences(const PlanSummary& summary,
                                          const Plan& plan,
                                          const std::vector<StationOutcome>& outcomes);

// A station's name as the summary says it.
std::string StationLabel(const Plan& plan, std::size_t index);

}  // namespace vexno
