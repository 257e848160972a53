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
#include "cli/PlanJson.h"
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
    // Reading one byte more than the limit tells an oversized plan apart from one exactly at the
    // limit: gcount then exceeds kMaxPlanBytes. The buffer is allocated at its full size, however
    // short the input is.
    std::string bytes(kMaxPlanBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Only bad() counts as a read failure; a stream shorter than the buffer ends with eof and fail
    // set, which is the usual case and goes on.
    if (in.bad())
        return {std::nullopt, Substitute(Translated("it cannot be read: %1"), {std::strerror(errno)})};
    // Shrinks the buffer to the bytes actually read, so ReadPlan never sees the zero bytes left
    // from the allocation.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    // The shift by 20 divides by 1048576, giving the limit in whole megabytes, rounded down.
    if (bytes.size() > kMaxPlanBytes)
        return {std::nullopt, Substitute(Translated("it is larger than %1 MB; a plan is never that large"),
                                         {std::to_string(kMaxPlanBytes >> 20)})};
    return ReadPlan(bytes);
}

// Counts code points rather than bytes: every byte except a UTF-8 continuation byte (10xxxxxx)
// counts once, so "é", two bytes, has width 1.
std::size_t DisplayWidth(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Row 0 is the header. Each station's row takes the outcome at the same index, so outcomes needs
// at least as many entries as plan.stations.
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
    // Each column's width is the largest display width over the header and every station row.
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
            // The last column gets no padding. The padding cannot underflow, because the width is
            // a maximum over the whole column; columns are joined by two spaces.
            if (c + 1 < kPlanColumnCount)
                line.append(widths[c] - DisplayWidth(row[c]), ' ');
        }
        // Drops trailing spaces left by empty last cells; for an all-space line find_last_not_of
        // gives npos, npos + 1 wraps to 0, and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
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
    // A value here means argument parsing has already ended the command, for help or a usage
    // error, with that status.
    if (const std::optional<int> ended = ParseArguments(app, argc, argv, out, err))
        return *ended;

    // Only the exact text "-" means standard input; any other path, "./-" included, is read as a
    // file.
    const bool fromInput = path == kStandardInput;
    const PlanReadResult read = fromInput ? ReadPlanFrom(in) : ReadPlanFile(path);
    if (!read.plan) {
        // A reason the reader gives as a message id of the catalogues is
        // translated here; one it has already translated stays as it is.
        const std::string reason = Translated(read.error);
        const std::string message = fromInput
                                        ? Substitute(Translated("cannot open the plan on standard input: %1"), {reason})
                                        : Substitute(Translated("cannot open the plan '%1': %2"), {path, reason});
        err << TerminalSafe("vexno-calc: " + message) << '\n';
        return kExitBadPlan;
    }
    const Plan& plan = *read.plan;
    // The outcomes are in station order, which PrintTable and the summary rely on.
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
    // Any failed station gives kExitCalcFailed, whichever output format was chosen.
    return summary.failed.empty() ? kExitSuccess : kExitCalcFailed;
}

}  // namespace vexno
