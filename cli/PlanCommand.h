// SPDX-License-Identifier: GPL-3.0-or-later
// `vexno-calc plan FILE`: every station of a reception plan and the answer.
#pragma once

#include <iosfwd>

namespace vexno {

// argv[0] is "plan". The plan is read from the file named, or from in for
// "-". Exit status kExitSuccess when every station computed, kExitCalcFailed
// when any failed, kExitBadPlan for a plan that cannot be read and
// kExitUsage for wrong options.
int RunPlanCommand(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace vexno
