// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanCommand.h"

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/JsonWriter.h"
#include "cli/OutcomeJson.h"
#include "cli/TerminalText.h"
#include "plan/PlanFile.h"
#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"

namespace vexno {
namespace {

std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PrintTable(const Plan& plan, const std::vector<StationOutcome>& outcomes, std::ostream& out)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> header;
    for (int c = 0; c < kPlanColumnCount; ++c)
        header.push_back(PlanColumnHeader(static_cast<PlanColumn>(c)));
    rows.push_back(std::move(header));
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        std::vector<std::string> row;
        for (int c = 0; c < kPlanColumnCount; ++c)
            row.push_back(TerminalSafe(PlanCell(plan.stations[i], outcomes[i], static_cast<PlanColumn>(c))));
        rows.push_back(std::move(row));
    }
    std::vector<std::size_t> widths(kPlanColumnCount, 0);
    for (const auto& row : rows)
        for (int c = 0; c < kPlanColumnCount; ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    for (const auto& row : rows) {
        std::string line;
        for (int c = 0; c < kPlanColumnCount; ++c) {
            if (c > 0)
                line += "  ";
            line += row[c];
            if (c + 1 < kPlanColumnCount)
                line.append(widths[c] - DisplayWidth(row[c]), ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

// Each station's outcome in the layout of a --batch answer with the station's
// name as its id (and the m read off the chart when m is "auto"), then the
// summary.
void PrintJson(const Plan& plan,
               const std::vector<StationOutcome>& outcomes,
               const PlanSummary& summary,
               std::ostream& out)
{
    std::string text;
    JsonWriter json(text, JsonWriter::Style::Indented);
    json.BeginObject();
    json.Key("stations");
    json.BeginArray();
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        const PlanStation& station = plan.stations[i];
        json.BeginObject();
        json.Key("id");
        json.String(station.name);
        WriteAnswerFields(json, outcomes[i].run);
        if (station.MIsAuto() && !outcomes[i].mUsed.empty()) {
            json.Key("m");
            json.String(outcomes[i].mUsed);
        }
        json.EndObject();
    }
    json.EndArray();

    json.Key("min_gain");
    if (summary.minGain)
        json.String(*summary.minGain);
    else
        json.Null();
    json.Key("min_gain_station");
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
    out << text;
}

}  // namespace

int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    CLI::App app{"Computes every station of a reception plan file and the least antenna gain that receives them all.",
                 "vexno-calc plan"};
    std::string path;
    bool json = false;
    bool csv = false;
    app.add_option("FILE", path, "the plan file (." + std::string(kPlanExtension) + ")")->required();
    auto* jsonFlag = app.add_flag("--json", json, "print one JSON object: each station's outcome and the summary");
    app.add_flag("--csv", csv, "print the results table as CSV")->excludes(jsonFlag);
    app.footer("Exit status: 0 when every station computed, 1 when any failed, 2 when the file cannot be read.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success, out, err);
    } catch (const CLI::ParseError& error) {
        app.exit(error, out, err);
        return 2;
    }

    const PlanReadResult read = ReadPlanFile(path);
    if (!read.plan) {
        err << TerminalSafe("vexno-calc: cannot open the plan '" + path + "': " + read.error) << '\n';
        return 2;
    }
    const Plan& plan = *read.plan;
    const std::vector<StationOutcome> outcomes = ComputePlan(plan);
    const PlanSummary summary = Summarize(outcomes, plan.site.separator);
    if (json) {
        PrintJson(plan, outcomes, summary, out);
    } else if (csv) {
        out << PlanCsv(plan, outcomes);
    } else {
        PrintTable(plan, outcomes, out);
        out << '\n';
        for (const std::string& sentence : SummarySentences(summary, plan, outcomes))
            out << TerminalSafe(sentence) << '\n';
    }
    return summary.failed.empty() ? 0 : 1;
}

}  // namespace vexno
