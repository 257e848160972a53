// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/StationOutcome.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"

namespace vexno {
namespace {

// Shared by ComputeStation, ComputePlan and GainCurve, so each of them runs a station the same
// way: one run of the case built from the site and station texts, the m that run used, and, only
// when the run failed, a one-sentence explanation in the site's separator.
StationOutcome Compute(const PlanSite& site, const PlanStation& station)
{
    StationOutcome outcome;
    // An m of "auto" goes to the run as it is: the run reads m off the
    // chart at the station's point, as vexno-calc --m auto does.
    outcome.run = RunCase(CaseOf(site, station));
    // For "auto" the run's chart value is recorded; otherwise the station's own m text is copied
    // unchanged, so mUsed is always the text the run actually read.
    outcome.mUsed = station.MIsAuto() ? outcome.run.mFromChart : station.m;
    if (outcome.run.failure)
        outcome.explanation = ExplainFailure(*outcome.run.failure, site.separator).sentence;
    return outcome;
}

}  // namespace

StationOutcome ComputeStation(const PlanSite& site, const PlanStation& station)
{
    return Compute(site, station);
}

std::vector<StationOutcome> ComputePlan(const Plan& plan)
{
    std::vector<StationOutcome> outcomes;
    // A failing station still yields an outcome, so outcomes[i] always belongs to
    // plan.stations[i].
    outcomes.reserve(plan.stations.size());
    for (const PlanStation& station : plan.stations)
        outcomes.push_back(Compute(plan.site, station));
    return outcomes;
}

std::optional<int> WholeResult(const std::string& text)
{
    int value = 0;
    // from_chars into an int takes an optional minus sign and digits only: "-143" gives -143,
    // while "", " 5", "+5" and values beyond int's range set an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text that starts as a number but goes on, such as "12.5", stops at the '.', so it is
    // refused rather than read as 12.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<GainPoint> GainCurve(const PlanSite& site, const PlanStation& station, int points)
{
    const StationOutcome own = Compute(site, station);
    if (!own.Computed())
        return {};
    // The station's R is clamped to at least 1, so it falls on or after the first sample distance
    // of 1 km.
    const int ownR = std::max(1, ReadSpinEditValue(station.R));
    // If r is not a whole number, the horizon falls back to the station's own R.
    const int horizon = WholeResult(own.Result(CalcResult::r)).value_or(ownR);
    // A quarter past the horizon shows where reception gives out.
    const int last = std::max({ownR, horizon + horizon / 4, 2});
    std::vector<int> distances;
    distances.reserve(static_cast<std::size_t>(points) + 1);
    for (int i = 0; i < points; ++i)
        distances.push_back(1 + static_cast<int>(std::lround(static_cast<double>(last - 1) * i / (points - 1))));
    distances.push_back(ownR);
    std::sort(distances.begin(), distances.end());
    // Rounding can merge neighbouring samples, and ownR may already be on the grid, so the list
    // can hold fewer than points + 1 distances.
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());

    std::vector<GainPoint> curve;
    curve.reserve(distances.size());
    PlanStation moved = station;
    for (const int R : distances) {
        moved.R = std::to_string(R);
        // At the station's own R the inputs are identical, so the result already computed is
        // reused.
        const StationOutcome outcome = R == ownR ? own : Compute(site, moved);
        if (!outcome.Computed())
            continue;
        // A gain text that is not a whole number is skipped like a failed distance, so the curve
        // can have gaps.
        if (const std::optional<int> gain = WholeResult(outcome.Result(CalcResult::gain)))
            curve.push_back({R, *gain});
    }
    return curve;
}

std::string_view FailureStem(const StationOutcome& outcome)
{
    // Only for a failed outcome, since failure is dereferenced unchecked. The returned view points
    // into the outcome's message, so the outcome must outlive it.
    std::string_view message = outcome.run.failure->message;
    // Only one trailing full stop is removed.
    if (message.ends_with('.'))
        message.remove_suffix(1);
    return message;
}

}  // namespace vexno
