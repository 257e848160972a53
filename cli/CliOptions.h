// SPDX-License-Identifier: GPL-3.0-or-later
// The vexno-calc command line: options, single runs, the batch mode and the
// plan command.
#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "calc/ExitStatus.h"

namespace vexno {

// Runs the program; returns the exit status (see ExitStatus). Every write to
// out is checked, the final flush included.
int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vexno
