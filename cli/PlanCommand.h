// SPDX-License-Identifier: GPL-3.0-or-later
// `vexno-calc plan FILE`: every station of a reception plan and the answer.
#pragma once

#include <iosfwd>

namespace vexno {

// argv[0] is "plan". Exit status 0 when every station computed, 1 when any
// failed, 2 for an unreadable file or wrong options.
int RunPlanCommand(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace vexno
