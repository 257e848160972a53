// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanJson.h"

#include "cli/JsonWriter.h"
#include "cli/OutcomeJson.h"

namespace vexno {

// Each station's outcome with the station's name as its id (and the m read
// off the chart when m is "auto"), then the summary.
std::string PlanJson(const Plan& plan, const std::vector<StationOutcome>& outcomes, const PlanSummary& summary)
{
    std::string text;
    JsonWriter json(text, JsonWriter::Style::Indented);
    json.BeginObject();
    json.Key("stations");
    json.BeginArray();
    // Each outcome is looked up by the station's index, so outcomes must run in step with
    // plan.stations and hold at least as many entries.
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        const PlanStation& station = plan.stations[i];
        json.BeginObject();
        json.Key("id");
        json.String(station.name);
        WriteAnswerFields(json, outcomes[i].run);
        // The "m" key is written only for a station whose m is "auto" and whose outcome recorded
        // an m. An empty mUsed leaves the key out rather than writing an empty text.
        if (station.MIsAuto() && !outcomes[i].mUsed.empty()) {
            json.Key("m");
            json.String(outcomes[i].mUsed);
        }
        json.EndObject();
    }
    json.EndArray();

    json.Key("min_gain");
    // With no minimum in the summary, the key still appears, holding null, so the document always
    // has the same keys.
    if (summary.minGain)
        json.String(*summary.minGain);
    else
        json.Null();
    json.Key("min_gain_station");
    // Only the first of minGainStations is named, even when several stations share the minimum.
    if (summary.minGainStations.empty())
        json.Null();
    else
        json.String(plan.stations[summary.minGainStations[0]].name);
    json.Key("beyond_horizon");
    json.BeginArray();
    for (const std::size_t i : summary.beyondHorizon)
        json.String(plan.stations[i].name);
    json.EndArray();
    json.Key("failed");
    json.BeginArray();
    for (const std::size_t i : summary.failed) {
        json.BeginObject();
        json.Key("station");
        json.String(plan.stations[i].name);
        json.Key("message");
        // Every index in summary.failed must name an outcome whose run holds a failure, because
        // the failure is dereferenced here without a check.
        json.String(outcomes[i].run.failure->message);
        json.Key("explanation");
        json.String(outcomes[i].explanation);
        json.EndObject();
    }
    json.EndArray();
    json.Key("summary");
    json.BeginArray();
    for (const std::string& sentence : SummarySentences(summary, plan, outcomes))
        json.String(sentence);
    json.EndArray();
    json.EndObject();
    text += '\n';
    return text;
}

}  // namespace vexno
