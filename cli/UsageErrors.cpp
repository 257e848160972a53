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
        return {"'plan' must be the first argument: vexno-calc plan [--json | --csv] FILE"};
    Messages messages;
    if (extras.empty())
        messages.emplace_back("unexpected argument '--'");
    for (const std::string& extra : extras)
        messages.push_back((LooksLikeAnOption(extra) ? "unknown option '" : "unexpected argument '") + extra + "'");
    return messages;
}

// CLI11's message for the error in the program's words.
std::string Explain(const CLI::App& app, const CLI::Error& error)
{
    const std::string_view what = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error))
        return NameBeforeColon(what) + " needs a value";
    if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        // "Could not convert: --json = maybe": a value given to a flag.
        constexpr std::string_view prefix = "Could not convert: ";
        if (what.starts_with(prefix)) {
            const std::string_view rest = what.substr(prefix.size());
            const std::string name(rest.substr(0, rest.find(" = ")));
            const CLI::Option* option = app.get_option_no_throw(name);
            if (option != nullptr && option->get_expected_max() == 0)
                return name + " takes no value";
        }
    }
    if (dynamic_cast<const CLI::RequiresError*>(&error)) {
        // "--jobs requires --batch"
        const std::size_t space = what.find(" requires ");
        if (space != std::string_view::npos)
            return std::string(what.substr(0, space)) + " can only be used with " +
                   std::string(what.substr(space + 10));
    }
    if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        // "--csv excludes --json"
        const std::size_t space = what.find(" excludes ");
        if (space != std::string_view::npos)
            return std::string(what.substr(space + 10)) + " and " + std::string(what.substr(0, space)) +
                   " cannot be used together";
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error))
        return NameBeforeColon(what.substr(0, what.find(" is required"))) + " is missing";
    // Validators and the rest already read "--name: what is wrong".
    return std::string(what);
}

// Each message on a line of its own, then where to find the options.
std::string UsageErrorText(const CLI::App& app, const Messages& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += "vexno-calc: " + TerminalSafe(message) + '\n';
    return text + "Try '" + app.get_name() + " --help' for the options.\n";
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
            ReportUsageError(app,
                             option->get_name() + " is given " + std::to_string(option->count()) +
                                 " times; each option may be given once",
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
