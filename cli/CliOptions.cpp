// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "Version.h"
#include "calc/DecimalSeparator.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "cli/Batch.h"
#include "cli/CheckedOutput.h"
#include "cli/HelpText.h"
#include "cli/PlanCommand.h"
#include "cli/SingleCase.h"
#include "cli/TerminalText.h"
#include "cli/UsageErrors.h"

namespace vexno {
namespace {

// The help is in the user's language where a catalogue has it; the option
// names and the kinds of their values (TEXT, N) stay as they are typed.
std::string Usage()
{
    return Translated(
        // Translators: the continuation lines are indented to stand under the first command.
        "Usage: vexno-calc [OPTIONS]\n"
        "       vexno-calc --batch [--jobs N]\n"
        "       vexno-calc plan [--json | --csv] FILE\n");
}

std::string HelpFooter()
{
    const std::string planHelp = "vexno-calc" + std::string(1, kNoBreak) + "plan" + kNoBreak + "--help";
    return HelpParagraph(
               Translated("Each value is the text as typed into the window; a value left out takes the window's "
                          "initial value. The results are r, hm1, Ea, sqrt(h/H), R/r and the gain, digit for digit "
                          "as the window shows them.")) +
           "\n\n" +
           HelpParagraph(Substitute(
               Translated("vexno-calc plan FILE computes every station of a reception plan; '%1' lists its options."),
               {planHelp})) +
           "\n\n" +
           Translated(
               "Exit status:\n"
               "  0  the calculation succeeded; with --batch: every line was answered\n"
               "  1  the calculation failed; stderr names the inputs to correct\n"
               "     or reading the input or writing the output failed; stderr names the error\n"
               "  2  usage error: an unknown or repeated option, a missing or wrong value\n");
}

struct MainOptions {
    SingleCaseRequest single;
    std::string band = std::string(kBandCaptions[InitialInputs::band - 1]);  // checked while parsing
    bool batch = false;
    unsigned jobs = 0;
};

constexpr const char* kSeparatorMessage = Translatable(
    // Translators: %1 says what the value given is instead, such as "'5' is a digit".
    "--sep: must be one character that is not a digit, a sign, E, e, a space or a control character (%1)");
static_assert(
    std::string_view(kSeparatorMessage).substr(std::string_view("--sep: ").size()).starts_with(kSeparatorRule),
    "the message for --sep states kSeparatorRule word for word");

// Why --sep cannot take the text: the rule, then what the text is instead,
// each problem SeparatorProblem names in a clause of its own.
std::string SeparatorMessage(const std::string& text, const std::string& problem)
{
    static constexpr std::pair<std::string_view, const char*> kClauses[] = {
        {"empty", Translatable("'%1' is empty")},
        {"not UTF-8 text", Translatable("'%1' is not UTF-8 text")},
        {"more than one character", Translatable("'%1' is more than one character")},
        {"a digit", Translatable("'%1' is a digit")},
        // Translators: a character that stands for a number, such as a Roman numeral or a fraction.
        {"a numeral", Translatable("'%1' is a numeral")},
        // Translators: a plus or minus sign, or a dash that reads as one.
        {"a sign", Translatable("'%1' is a sign")},
        // Translators: E or e, as in 1E5.
        {"the exponent letter", Translatable("'%1' is the exponent letter")},
        {"a space", Translatable("'%1' is a space")},
        {"a control character", Translatable("'%1' is a control character")},
        {"a combining mark", Translatable("'%1' is a combining mark")},
        {"an invisible formatting character", Translatable("'%1' is an invisible formatting character")},
        {"a private-use character", Translatable("'%1' is a private-use character")},
        // Translators: a code point to which Unicode gives no character.
        {"not an assigned character", Translatable("'%1' is not an assigned character")},
    };
    const auto* clause = std::find_if(std::begin(kClauses), std::end(kClauses),
                                      [&](const auto& entry) { return entry.first == problem; });
    // A problem without a clause of its own is named in English.
    const std::string what =
        clause != std::end(kClauses) ? Substitute(Translated(clause->second), {text}) : "'" + text + "' is " + problem;
    return Substitute(Translated(kSeparatorMessage), {what});
}

// One option per input, named, explained and defaulted from the quantity
// table; then the band and the separator.
void AddCaseOptions(CLI::App& app, MainOptions& options)
{
    CalcCase& calcCase = options.single.calcCase;
    for (const Quantity& quantity : kInputQuantities) {
        if (quantity.kind == QuantityKind::Choice)
            continue;
        std::string help = Translated(quantity.meaning);
        if (!quantity.unit.empty())
            help += std::string(",") + kNoBreak + Translated(quantity.unit);
        const std::string name = "--" + std::string(quantity.key);
        const auto input = static_cast<CalcInput>(&quantity - kInputQuantities.data());
        if (quantity.kind == QuantityKind::DecimalText) {
            // Translators: %1 is what the option is, %2 its initial value ("0,63").
            const char* withDefault = Translated("%1 (default: %2 with the separator in use)");
            help = Substitute(withDefault, {help, InitialText(input, ",")});
            if (input == CalcInput::m)
                // Translators: %2 is the word "auto", which is typed as it is.
                help = Substitute(Translated("%1; %2: read off the m chart for H, h and R"), {help, kAutoM});
            app.add_option(name, calcCase.OptionalText(input), HelpLines(help));
        } else {
            app.add_option(name, calcCase.Text(input), HelpLines(help))->capture_default_str();
        }
    }
    app.add_option("--band", options.band, HelpLines(Translated("television band: I, II, III, IV,V or 1-4")))
        ->type_name("BAND")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                return ParseBand(text) ? std::string()
                                       : Substitute(Translated("--band: must be I, II, III, IV,V or 1-4, not '%1'"),
                                                    {TerminalSafe(text)});
            },
            "", "band"));
    app.add_option("--sep", options.single.separator,
                   HelpLines(Translated("decimal separator, one character (default: the locale's, from LC_ALL, "
                                        "LC_NUMERIC or LANG)")))
        ->type_name("CHAR")
        ->check(CLI::Validator(
            [](const std::string& text) {
                const std::string problem = SeparatorProblem(text);
                return problem.empty() ? std::string() : SeparatorMessage(text, problem);
            },
            "", "separator"));
}

void AddModeOptions(CLI::App& app, MainOptions& options)
{
    app.add_flag("--json", options.single.json, HelpLines(Translated("print the outcome as one JSON object")));
    app.add_flag("--batch", options.batch,
                 HelpLines(Translated("read cases as JSON lines from standard input and answer each with one "
                                      "JSON line (layouts in vexno-calc(1))")));
    app.add_option("--jobs", options.jobs,
                   HelpLines(Translated("with --batch: the threads that calculate, 1 to 256 (default: the cores "
                                        "available)")))
        ->type_name("N")
        ->check(CLI::Validator(
            [](const std::string& text) {
                return CLI::Range(1u, 256u)(text).empty()
                           ? std::string()
                           : Substitute(Translated("--jobs: must be a whole number from 1 to 256, not '%1'"), {text});
            },
            "", "jobs"))
        ->needs("--batch");
}

int RunBatchMode(const CLI::App& app, unsigned jobs, std::istream& in, std::ostream& out, std::ostream& err)
{
    // Every input's option (band included) and --sep describe one case.
    std::vector<std::string> caseOptions = {"--sep"};
    for (const Quantity& quantity : kInputQuantities)
        caseOptions.push_back("--" + std::string(quantity.key));
    for (const std::string& option : caseOptions) {
        if (app.count(option) > 0) {
            ReportUsageError(
                app, Substitute(Translated("%1 cannot be used with --batch: each line is a case of its own"), {option}),
                err);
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

int RunMainMode(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{Translated("vexno-calc: the Vexno Antenna Calculator on the command line."), "vexno-calc"};
    PrepareApp(app);
    app.formatter(std::make_shared<UsageFormatter>(Usage()));
    // Help is --help alone: -h would read like --h, the receiver height.
    app.set_help_flag("--help", Translated("print this help and exit"));
    app.set_version_flag("--version", VersionLine("vexno-calc"), Translated("print the version and exit"));
    MainOptions options;
    AddCaseOptions(app, options);
    AddModeOptions(app, options);
    app.footer(HelpFooter());

    if (const std::optional<int> ended = ParseArguments(app, argc, argv, out, err))
        return *ended;
    if (options.batch)
        return RunBatchMode(app, options.jobs, in, out, err);
    options.single.calcCase.band = *ParseBand(options.band);
    return RunSingleCase(std::move(options.single), out, err);
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    // The plan command is chosen by the first argument alone.
    const int status = argc >= 2 && std::string_view(argv[1]) == "plan"
                           ? RunPlanCommand(argc - 1, argv + 1, in, out, err)
                           : RunMainMode(argc, argv, in, out, err);
    return FinishOutput(out, err, status);
}

}  // namespace vexno
