// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iostream>
#include <vector>

#include <CLI/CLI.hpp>

#include "Version.h"
#include "calc/DecimalSeparator.h"
#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/RunCase.h"
#include "calc/Translation.h"
#include "cli/Batch.h"
#include "cli/OutcomeJson.h"
#include "cli/PlanCommand.h"
#include "cli/TerminalText.h"

namespace vexno {
namespace {

// --help keeps within 80 columns (79, so that no line touches the edge):
// option names in the first kHelpColumn, their descriptions wrapped beside.
constexpr std::size_t kHelpWidth = 79;
constexpr std::size_t kHelpColumn = 20;
// A space the help is not broken at, so that a unit stays with its text.
constexpr char kNoBreak = '\x1f';

// Breaks text at spaces into lines of at most width characters; CLI11
// indents the lines after the first to the description column.
std::string WrapText(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    std::replace(wrapped.begin(), wrapped.end(), kNoBreak, ' ');
    return wrapped;
}

std::string HelpLines(std::string_view description)
{
    return WrapText(description, kHelpWidth - kHelpColumn);
}

std::string HelpFooter()
{
    return WrapText(
               "Each value is the text as typed into the window; a value left out takes the window's initial "
               "value. The results are r, hm1, Ea, sqrt(h/H), R/r and the gain, digit for digit as the window "
               "shows them.",
               kHelpWidth) +
           "\n\n"
           "Exit status:\n"
           "  0  the calculation succeeded; with --batch: every line was answered\n"
           "  1  the calculation failed; stderr names the inputs to correct\n"
           "     with --batch: reading or writing failed; stderr names the error\n"
           "  2  usage error: an unknown option, a missing or wrong value\n";
}

void PrintText(const CaseOutcome& outcome, std::ostream& out, std::ostream& err, std::string_view separator)
{
    // Results alone go to stdout, so that a script can read them as they are.
    for (const std::string& message : outcome.messages)
        err << Substitute(Translated("vexno-calc: warning: %1"), {Translated(message)}) << '\n';
    // The notes quote input texts: shown escaped.
    for (const std::string& note : outcome.notes)
        err << Substitute(Translated("vexno-calc: note: %1"), {TerminalSafe(note)}) << '\n';
    if (outcome.failure) {
        const CalcFailure& failure = *outcome.failure;
        const FailureExplanation explanation = ExplainFailure(failure, separator);
        // The message and the sentence quote the input texts: shown escaped.
        err << Substitute(
                   Translated("vexno-calc: %1 (%2 at step %3)"),
                   {TerminalSafe(failure.message), FailureClassName(failure.errorClass), std::to_string(failure.step)})
            << '\n'
            << TerminalSafe(explanation.sentence) << '\n';
        return;
    }
    for (int i = 0; i < kCalcResultCount; ++i) {
        const auto result = static_cast<CalcResult>(i);
        std::string label(ResultLabel(result));
        label.resize(11, ' ');
        out << label << (*outcome.results)[static_cast<std::size_t>(i)];
        if (!ResultUnit(result).empty())
            out << ' ' << ResultUnit(result);
        out << '\n';
    }
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    if (argc >= 2 && std::string_view(argv[1]) == "plan")
        return RunPlanCommand(argc - 1, argv + 1, out, err);
    CLI::App app{"vexno-calc: the Vexno Antenna Calculator on the command line.", "vexno-calc"};
    CalcCase calcCase;
    std::string band(kBandCaptions[InitialInputs::band - 1]);
    std::optional<std::string> separatorOption;
    bool json = false;
    bool batch = false;
    unsigned jobs = 0;

    // Help is --help alone: -h would read like --h, the receiver height.
    app.set_help_flag("--help", "print this help and exit");
    app.set_version_flag("--version", VersionLine("vexno-calc"), "print the version and exit");
    app.get_formatter()->column_width(kHelpColumn);
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "vexno-calc: " + std::string(error.what()) + "\nTry 'vexno-calc --help' for the options.\n";
    });

    // One option per input, named, explained and defaulted from the quantity table.
    for (const Quantity& quantity : kInputQuantities) {
        if (quantity.kind == QuantityKind::Choice)
            continue;
        std::string help(quantity.meaning);
        if (!quantity.unit.empty())
            help += std::string(",") + kNoBreak + std::string(quantity.unit);
        const std::string name = "--" + std::string(quantity.key);
        const auto input = static_cast<CalcInput>(&quantity - kInputQuantities.data());
        if (quantity.kind == QuantityKind::DecimalText) {
            help += " (default: " + InitialText(input, ",") + " with the separator in use)";
            if (input == CalcInput::m)
                help += "; " + std::string(kAutoM) + ": read off the m chart for H, h and R";
            app.add_option(name, calcCase.OptionalText(input), HelpLines(help));
        } else {
            app.add_option(name, calcCase.Text(input), HelpLines(help))->capture_default_str();
        }
    }
    app.add_option("--band", band, HelpLines("television band: I, II, III, IV,V or 1-4"))
        ->type_name("BAND")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseBand(text) ? std::string()
                                       : "must be I, II, III, IV,V or 1-4, not '" + TerminalSafe(text) + "'";
            },
            "", "band"));
    app.add_option("--sep", separatorOption,
                   HelpLines("decimal separator, one character (default: the locale's, from LC_ALL, LC_NUMERIC or "
                             "LANG)"))
        ->type_name("CHAR")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const std::string problem = SeparatorProblem(text);
                return problem.empty()
                           ? std::string()
                           : std::string(kSeparatorRule) + " ('" + TerminalSafe(text) + "' is " + problem + ")";
            },
            "", "separator"));
    app.add_flag("--json", json, HelpLines("print the outcome as one JSON object"));
    app.add_flag("--batch", batch,
                 HelpLines("read cases as JSON lines from standard input and answer each with one JSON line "
                           "(layouts in vexno-calc(1))"));
    app.add_option("--jobs", jobs,
                   HelpLines("with --batch: the threads that calculate, 1 to 256 (default: the cores available)"))
        ->type_name("N")
        ->check(CLI::Range(1u, 256u).description(""))
        ->needs("--batch");
    app.footer(HelpFooter());

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, on stdout with status 0; CLI11's
        // own statuses for the other errors are folded into one.
        return app.exit(error, out, err) == 0 ? kExitSuccess : kExitUsage;
    }

    if (batch) {
        // Every input's option (band included) and --sep describe one case.
        std::vector<std::string> caseOptions = {"--sep"};
        for (const Quantity& quantity : kInputQuantities)
            caseOptions.push_back("--" + std::string(quantity.key));
        for (const std::string& option : caseOptions) {
            if (app.count(option) > 0) {
                err << "vexno-calc: " << option << " cannot be used with --batch: each line is a case of its own\n";
                return kExitUsage;
            }
        }
        if (jobs == 0)
            jobs = AvailableCores();
        // The real standard streams are served straight from the descriptors.
        std::string failure;
        if (&in == &std::cin && &out == &std::cout) {
            out.flush();
            failure = RunBatchOnDescriptors(STDIN_FILENO, STDOUT_FILENO, jobs);
        } else {
            failure = RunBatch(in, out, jobs);
        }
        if (!failure.empty()) {
            err << "vexno-calc: " << failure << '\n';
            return kExitIncomplete;
        }
        return kExitSuccess;
    }

    calcCase.band = *ParseBand(band);
    if (separatorOption) {
        calcCase.separator = *separatorOption;
    } else {
        const LocaleSeparator locale = LocaleDecimalSeparator();
        if (!locale.warning.empty())
            err << "vexno-calc: warning: " << locale.warning << '\n';
        calcCase.separator = locale.separator;
    }

    const CaseOutcome outcome = RunCase(calcCase);
    const std::string_view separator = UsableSeparator(calcCase.separator);
    if (json)
        out << OutcomeDocument(outcome, separator) << '\n';
    else
        PrintText(outcome, out, err, separator);
    return outcome.failure ? kExitCalcFailed : kExitSuccess;
}

}  // namespace vexno
