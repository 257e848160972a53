// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of both programs, as their help texts and manual pages
// state them. Here rather than in cli/ or ui/ so that both front ends end
// with the same numbers.
#pragma once

namespace vexno {

enum ExitStatus : int {
    kExitSuccess = 0,
    kExitCalcFailed = 1,  // the calculation failed (in a plan: a station's)
    kExitIncomplete = 1,  // vexno-calc could not read its input or write its output
    kExitNoWindows = 1,   // vexno-antenna could not create its windows or calculate here
    kExitUsage = 2,       // an unknown option, a missing or a wrong value
    kExitBadPlan = 2,     // vexno-calc plan: the plan cannot be read or is not a plan
};

}  // namespace vexno
