// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlanCommand.h"

#include <algorithm>
#include <ostream>

#include <CLI/CLI.hpp>

#include "cli/PlanJson.h"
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
        out << PlanJson(plan, outcomes, summary);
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
