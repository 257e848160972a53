// SPDX-License-Identifier: GPL-3.0-or-later
// What one station of a plan computes to: the same run as the main window
// makes for the same texts, or its failure with a plain explanation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/RunCase.h"
#include "plan/Plan.h"

namespace vexno {

struct StationOutcome {
    CaseOutcome run;          // warnings (as notes), six result texts or the failure
    std::string mUsed;        // the m text the run used (the chart's, when m is "auto")
    std::string explanation;  // for a failure: one plain sentence naming the inputs at fault

    bool Computed() const { return run.results.has_value(); }
    const std::string& Result(CalcResult result) const { return (*run.results)[static_cast<std::size_t>(result)]; }
};

// Runs one station at the site, with the site's decimal separator.
StationOutcome ComputeStation(const PlanSite& site, const PlanStation& station);

// A failed station's message without the full stop that some messages
// end with (the m chart's words), for sentences that add their own.
std::string_view FailureStem(const StationOutcome& outcome);

// Every station, in order.
std::vector<StationOutcome> ComputePlan(const Plan& plan);

// The required gain of a station at distance R km, for the chart.
struct GainPoint {
    int R;
    int gain;  // dB, as the gain text reads
};

// The required gain from R = 1 km to past the radio horizon (or past the
// station's own R when that is farther), at about `points` whole distances
// including the station's own. Distances that fail are left out.
std::vector<GainPoint> GainCurve(const PlanSite& site, const PlanStation& station, int points = 48);

// The whole-number value of a result text such as r or the gain.
std::optional<int> WholeResult(const std::string& text);

}  // namespace vexno
