// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/UsageErrors.h"

#include <ostream>
#include <vector>

#include "calc/ExitStatus.h"
#include "calc/Translation.h"
#include "cli/TerminalText.h"

namespace vexno {
namespace {

// CLI11 prefixes its messages with the option's name and a colon.
std::string NameBeforeColon(std::string_view text)
{
    return std::string(text.substr(0, text.find(':')));
}

bool LooksLikeAnOption(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-';
}

using Messages = std::vector<std::string>;

// The arguments no option took, in the order they were given (CLI11's own
// message lists them backwards), one message each.
Messages ExtrasMessages(const CLI::App& app)
{
    std::vector<std::string> extras = app.remaining();
    std::erase(extras, "--");
    // The plan mode is chosen by the first argument only.
    if (app.get_parent() == nullptr && app.get_name() == "vexno-calc" && !extras.empty() && extras[0] == "plan")
        return {Substitute(
            // Translators: %1 is the command line as it is typed: "vexno-calc plan [--json | --csv] FILE".
            Translated("'plan' must be the first argument: %1"), {"vexno-calc plan [--json | --csv] FILE"})};
    Messages messages;
    if (extras.empty())
        messages.push_back(Substitute(Translated("unexpected argument '%1'"), {"--"}));
    for (const std::string& extra : extras)
        messages.push_back(Substitute(
            LooksLikeAnOption(extra) ? Translated("unknown option '%1'") : Translated("unexpected argument '%1'"),
            {extra}));
    return messages;
}

// CLI11's message for the error in the program's words.
std::string Explain(const CLI::App& app, const CLI::Error& error)
{
    const std::string_view what = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        // Translators: %1 is an option as it is typed, such as --H.
        return Substitute(Translated("%1 needs a value"), {NameBeforeColon(what)});
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        // "Could not convert: --json = maybe": a value given to a flag.
        constexpr std::string_view prefix = "Could not convert: ";
        if (what.starts_with(prefix)) {
            const std::string_view rest = what.substr(prefix.size());
            const std::string name(rest.substr(0, rest.find(" = ")));
            const CLI::Option* option = app.get_option_no_throw(name);
            if (option != nullptr && option->get_expected_max() == 0)
                return Substitute(Translated("%1 takes no value"), {name});
        }
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error)) {
        // "--jobs requires --batch"
        constexpr std::string_view needs = " requires ";
        const std::size_t at = what.find(needs);
        if (at != std::string_view::npos)
            // Translators: %1 and %2 are options as they are typed: --jobs, --batch.
            return Substitute(Translated("%1 can only be used with %2"),
                              {what.substr(0, at), what.substr(at + needs.size())});
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        // "--csv excludes --json"
        constexpr std::string_view excludes = " excludes ";
        const std::size_t at = what.find(excludes);
        if (at != std::string_view::npos)
            // Translators: %1 and %2 are options as they are typed: --csv, --json.
            return Substitute(Translated("%1 and %2 cannot be used together"),
                              {what.substr(at + excludes.size()), what.substr(0, at)});
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error))
        // Translators: %1 is what the command needs and was not given: FILE, as it is written in the usage line.
        return Substitute(TranslatedIn("command line", "%1 is missing"),
                          {NameBeforeColon(what.substr(0, what.find(" is required")))});
    // "--name: message": the program's validators word the whole message,
    // the option's name included.
    if (dynamic_cast<const CLI::ValidationError*>(&error) && what.find(": ") != std::string_view::npos)
        return std::string(what.substr(what.find(": ") + 2));
    return std::string(what);
}

// Each message on a line of its own, then where to find the options.
std::string UsageErrorText(const CLI::App& app, const Messages& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += "vexno-calc: " + TerminalSafe(message) + '\n';
    // Translators: %1 is the command: vexno-calc or vexno-calc plan.
    return text + Substitute(Translated("Try '%1 --help' for the options."), {app.get_name()}) + '\n';
}

}  // namespace

void PrepareApp(CLI::App& app)
{
    // The heading the options are listed under in --help.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)->group(Translated("Options"));
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        // An unknown option is named rather than the argument it left
        // missing (plan --nonsense).
        const bool extras = dynamic_cast<const CLI::ExtrasError*>(&error) ||
                            (dynamic_cast<const CLI::RequiredError*>(&error) && !failed->remaining().empty());
        return UsageErrorText(*failed, extras ? ExtrasMessages(*failed) : Messages{Explain(*failed, error)});
    });
}

std::optional<int> ParseArguments(CLI::App& app,
                                  int argc,
                                  const char* const* argv,
                                  std::ostream& out,
                                  std::ostream& err)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // --help and --version end here too, on stdout with status 0; CLI11's
        // own statuses for the other errors are folded into one.
        return app.exit(error, out, err) == 0 ? kExitSuccess : kExitUsage;
    }
    for (const CLI::Option* option : app.get_options()) {
        if (option->count() > 1) {
            const std::size_t count = option->count();
            ReportUsageError(app,
                             // Translators: %1 is an option as it is typed (--json), %2 how many times it is given.
                             Substitute(TranslatedPlural("%1 is given %2 time; each option may be given once",
                                                         "%1 is given %2 times; each option may be given once", count),
                                        {option->get_name(), std::to_string(count)}),
                             err);
            return kExitUsage;
        }
    }
    return std::nullopt;
}

void ReportUsageError(const CLI::App& app, std::string_view message, std::ostream& err)
{
    err << UsageErrorText(app, {std::string(message)});
}

}  // namespace vexno
