// SPDX-License-Identifier: GPL-3.0-or-later
// The vexno-calc command line: options, single runs and the batch mode.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace vexno {

// The exit statuses of vexno-calc, as its help and manual page state them.
enum ExitStatus : int {
    kExitSuccess = 0,
    kExitCalcFailed = 1,  // the calculation failed
    kExitIncomplete = 1,  // a batch could not read its input or write its answers
    kExitUsage = 2,       // an unknown option, a missing or a wrong value
};

// Runs the program; returns the exit status.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vexno
