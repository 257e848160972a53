#include "PlanCommand.h"

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "PlanFile.h"
#include "PlanSummary.h"
#include "PlanTable.h"

namespace vexno {
namespace {

using Json = nlohmann::ordered_json;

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
            row.push_back(PlanCell(plan.stations[i], outcomes[i], static_cast<PlanColumn>(c)));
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

// A station's outcome in the layout of a --batch answer, its name as the id.
// Written here with nlohmann-json until the command line has one writer for
// outcomes that the plan can share.
Json StationJson(const PlanStation& station, const StationOutcome& outcome)
{
    Json json;
    json["id"] = station.name;
    json["messages"] = outcome.run.messages;
    json["results"] = outcome.run.results ? Json(*outcome.run.results) : Json(nullptr);
    if (outcome.run.failure)
        json["error"] = {{"step", outcome.run.failure->step},
                         {"class", outcome.run.failure->errorClass},
                         {"message", outcome.run.failure->message}};
    else
        json["error"] = nullptr;
    if (station.MIsAuto() && !outcome.mUsed.empty())
        json["m"] = outcome.mUsed;
    return json;
}

void PrintJson(const Plan& plan,
               const std::vector<StationOutcome>& outcomes,
               const PlanSummary& summary,
               std::ostream& out)
{
    Json json;
    Json stations = Json::array();
    for (std::size_t i = 0; i < plan.stations.size(); ++i)
        stations.push_back(StationJson(plan.stations[i], outcomes[i]));
    json["stations"] = std::move(stations);
    json["min_gain"] = summary.minGain ? Json(*summary.minGain) : Json(nullptr);
    json["min_gain_station"] =
        summary.minGainStations.empty() ? Json(nullptr) : Json(plan.stations[summary.minGainStations[0]].name);
    Json beyond = Json::array();
    for (const std::size_t i : summary.beyondHorizon)
        beyond.push_back(plan.stations[i].name);
    json["beyond_horizon"] = std::move(beyond);
    Json failed = Json::array();
    for (const std::size_t i : summary.failed)
        failed.push_back({{"station", plan.stations[i].name},
                          {"message", outcomes[i].run.failure->message},
                          {"explanation", outcomes[i].explanation}});
    json["failed"] = std::move(failed);
    json["summary"] = SummarySentences(summary, plan, outcomes);
    out << json.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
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
        err << "vexno-calc: cannot open the plan '" << path << "': " << read.error << '\n';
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
            out << sentence << '\n';
    }
    return summary.failed.empty() ? 0 : 1;
}

}  // namespace vexno
