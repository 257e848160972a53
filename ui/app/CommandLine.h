// SPDX-License-Identifier: GPL-3.0-or-later
// vexno-antenna's own arguments. They are read twice: before Qt starts, to
// answer --help and --version without a display, and once Qt has taken its
// own options (-platform, -style, ...) out of the command line, strictly.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An option of the program and the number of values that follow it.
struct AntennaOption {
    std::string_view name;
    int values;
};

// Every option the program takes; an option is added with one line here.
inline constexpr AntennaOption kAntennaOptions[] = {
    {"--help", 0},
    {"--version", 0},
    {"--pdf", 2},  // OUT PLAN
};

inline constexpr std::string_view kAntennaUsage =
    "Usage: vexno-antenna [--help | --version] [--] [PLAN]\n"
    "       vexno-antenna --pdf OUT PLAN\n";

struct AntennaCommandLine {
    // The options given, each with its values, in the order given.
    std::vector<std::pair<std::string, std::vector<std::string>>> options;
    std::vector<std::string> plans;  // the plan files named (at most one without a fault)
    std::string fault;               // the first usage error; empty when there is none

    bool Has(std::string_view option) const;
};

// Reads the arguments after the program's name. "--" ends the options: what
// follows is a plan even if it begins with "-". Reading goes on after a
// fault, so that --help is found behind an option only Qt knows.
AntennaCommandLine ParseAntennaCommandLine(std::span<const char* const> arguments);

// The message for a usage error: the fault (control characters escaped),
// the usage line and where to find more.
std::string AntennaUsageError(std::string_view fault);
