#include "CliOptions.h"

#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <array>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Batch.h"
#include "FailureExplanation.h"
#include "FixedHost.h"
#include "NumberText.h"
#include "Quantities.h"

namespace vexno {
namespace {

void PrintText(const CaseOutcome& outcome, std::ostream& out, std::ostream& err, const std::string& separator)
{
    for (const std::string& message : outcome.messages)
        out << "Attention! " << message << '\n';
    if (outcome.failure) {
        const CalcFailure& failure = *outcome.failure;
        const FailureExplanation explanation = ExplainFailure(failure, separator);
        err << "vexno-calc: " << failure.message << " (" << failure.errorClass << " at step " << failure.step << ")\n"
            << explanation.sentence << '\n';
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

void PrintJson(const CaseOutcome& outcome, std::ostream& out, const std::string& separator)
{
    nlohmann::ordered_json json;
    json["messages"] = outcome.messages;
    if (outcome.results) {
        nlohmann::ordered_json results;
        for (int i = 0; i < kCalcResultCount; ++i) {
            const auto result = static_cast<CalcResult>(i);
            results[std::string(ResultLabel(result))] = {{"text", (*outcome.results)[static_cast<std::size_t>(i)]},
                                                         {"unit", ResultUnit(result)}};
        }
        json["results"] = results;
    } else {
        json["results"] = nullptr;
    }
    if (outcome.failure) {
        const FailureExplanation explanation = ExplainFailure(*outcome.failure, separator);
        nlohmann::ordered_json inputs = nlohmann::ordered_json::array();
        for (const CalcInput input : explanation.inputs)
            inputs.push_back(InputLabel(input));
        json["error"] = {{"step", outcome.failure->step},
                         {"class", outcome.failure->errorClass},
                         {"message", outcome.failure->message},
                         {"explanation", explanation.sentence},
                         {"inputs", inputs}};
    } else {
        json["error"] = nullptr;
    }
    out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace

std::optional<int> ParseBandOption(std::string_view text)
{
    for (std::size_t i = 0; i < kBandCaptions.size(); ++i) {
        if (text == kBandCaptions[i])
            return static_cast<int>(i) + 1;
        if (text.size() == 1 && text[0] == static_cast<char>('1' + i))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

std::string LocaleDecimalSeparator()
{
    // Ask the user's locale without switching the process's own C locale.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return separator;
}

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{
        "Vexno Antenna Calculator, command-line edition.\n"
        "Computes the radio horizon r, the first-maximum height hm1, the field intensity Ea, the ratios "
        "sqrt(h/H) and R/r, and the gain the receiving antenna with its amplifier must have. Each value is "
        "the text exactly as typed into the window; a value left out takes the window's initial value.",
        "vexno-calc"};
    CalcCase calcCase;
    std::string band(kBandCaptions[InitialInputs::band - 1]);
    std::optional<std::string> separatorOption;
    bool json = false;
    bool batch = false;

    // One option per input, named, explained and defaulted from the quantity table.
    for (const Quantity& quantity : kInputQuantities) {
        if (quantity.kind == QuantityKind::Choice)
            continue;
        std::string help(quantity.meaning);
        if (!quantity.unit.empty())
            help += ", " + std::string(quantity.unit);
        const std::string name = "--" + std::string(quantity.key);
        const auto input = static_cast<CalcInput>(&quantity - kInputQuantities.data());
        if (quantity.kind == QuantityKind::DecimalText) {
            std::string initial(quantity.initialText);
            initial.replace(initial.find('.'), 1, "<sep>");
            app.add_option(name, calcCase.OptionalText(input), help + " [default: " + initial + "]");
        } else {
            app.add_option(name, calcCase.Text(input), help)->capture_default_str();
        }
    }
    app.add_option("--band", band, "television band: I, II, III, IV,V or 1-4")->capture_default_str();
    app.add_option("--sep", separatorOption, "decimal separator, one character [default: the locale's]");
    app.add_flag("--json", json, "print the outcome as one JSON object");
    app.add_flag("--batch", batch,
                 "read JSON lines from standard input, one case a line (keys H, h, R, f, P, m, beta, fstar, L as "
                 "texts, band 0-4, sep, id), and answer each with one JSON line");
    app.footer(
        "Exit status: 0 after a successful calculation (and always in --batch mode), 1 when the "
        "calculation fails or the options are wrong.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    }

    if (batch) {
        // The real standard streams are served in large blocks straight from
        // the descriptors; other streams (tests) line by line.
        if (&in == &std::cin && &out == &std::cout) {
            out.flush();
            RunBatchOnDescriptors(STDIN_FILENO, STDOUT_FILENO);
        } else {
            RunBatch(in, out);
        }
        return 0;
    }

    const std::optional<int> bandNumber = ParseBandOption(band);
    if (!bandNumber) {
        err << "vexno-calc: --band must be I, II, III, IV,V or 1-4, not '" << band << "'\n";
        return 2;
    }
    calcCase.band = *bandNumber;
    calcCase.separator = separatorOption.value_or(LocaleDecimalSeparator());

    const CaseOutcome outcome = RunCase(calcCase);
    const std::string& separator = DecimalSeparator();
    if (json)
        PrintJson(outcome, out, separator);
    else
        PrintText(outcome, out, err, separator);
    return outcome.failure ? 1 : 0;
}

}  // namespace vexno
