// SPDX-License-Identifier: GPL-3.0-or-later
// Reading vexno-calc's arguments with CLI11, and the messages for the ones
// it cannot take: in the program's own words and format, escaped for the
// terminal, each followed by where to find the options.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace vexno {

// Sets up app, before its options are added, so that its usage errors read
// as the program's own, in the user's language. A repeated option gets
// through CLI11 so that ParseArguments refuses it in the same words for
// every kind of option. The options' validators return the whole message,
// translated, the option's name included ("--band: must be ...").
void PrepareApp(CLI::App& app);

// Parses the arguments. Returns the exit status when the program ends
// here: kExitSuccess after --help or --version (written to out), kExitUsage
// after a usage error (written to err).
std::optional<int> ParseArguments(CLI::App& app,
                                  int argc,
                                  const char* const* argv,
                                  std::ostream& out,
                                  std::ostream& err);

// A usage error found after parsing, written as ParseArguments writes them.
void ReportUsageError(const CLI::App& app, std::string_view message, std::ostream& err);

}  // namespace vexno
