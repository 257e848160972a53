// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include <CLI/CLI.hpp>

#include "calc/ExitStatus.h"
#include "calc/Translation.h"
#include "cli/HelpText.h"
#include "cli/JsonWriter.h"
#include "cli/OutcomeJson.h"
#include "cli/TerminalText.h"
#include "cli/UsageErrors.h"
#include "plan/PlanFile.h"
#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"

namespace vexno {
namespace {

// The file name that stands for standard input.
constexpr std::string_view kStandardInput = "-";

// A plan from a stream, read as ReadPlanFile reads a file: no more than one
// byte past the size limit.
PlanReadResult ReadPlanFrom(std::istream& in)
{
    std::string bytes(kMaxPlanBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return {std::nullopt, std::string("it cannot be read: ") + std::strerror(errno)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxPlanBytes)
        return {std::nullopt,
                "it is larger than " + std::to_string(kMaxPlanBytes >> 20) + " MB; a plan is never that large"};
    return ReadPlan(bytes);
}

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

int RunPlanCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{HelpParagraph(Translated("Computes every station of a reception plan file and the least antenna "
                                          "gain that receives them all.")),
                 "vexno-calc plan"};
    PrepareApp(app);
    app.formatter(std::make_shared<UsageFormatter>(Translated("Usage: vexno-calc plan [--json | --csv] FILE\n")));
    app.set_help_flag("--help", Translated("print this help and exit"));
    std::string path;
    bool json = false;
    bool csv = false;
    app.add_option("FILE", path,
                   HelpLines(Substitute(Translated("the plan file (.%1), or - for standard input"), {kPlanExtension})))
        ->required();
    auto* jsonFlag = app.add_flag(
        "--json", json, HelpLines(Translated("print one JSON object: each station's outcome and the summary")));
    app.add_flag("--csv", csv, HelpLines(Translated("print the results table as CSV (UTF-8 with a byte-order mark)")))
        ->excludes(jsonFlag);
    app.footer(
        HelpParagraph(Translated("Exit status: 0 when every station computed, 1 when any failed or the output "
                                 "could not be written, 2 when the plan cannot be read or for a usage error.")));
    if (const std::optional<int> ended = ParseArguments(app, argc, argv, out, err))
        return *ended;

    const bool fromInput = path == kStandardInput;
    const PlanReadResult read = fromInput ? ReadPlanFrom(in) : ReadPlanFile(path);
    if (!read.plan) {
        const std::string name = fromInput ? "the plan on standard input" : "the plan '" + path + "'";
        err << TerminalSafe("vexno-calc: cannot open " + name + ": " + read.error) << '\n';
        return kExitBadPlan;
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
    return summary.failed.empty() ? kExitSuccess : kExitCalcFailed;
}

}  // namespace vexno
