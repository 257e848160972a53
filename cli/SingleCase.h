// SPDX-License-Identifier: GPL-3.0-or-later
// vexno-calc's main mode: one case from the options, its results as text or
// as one JSON object.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "calc/RunCase.h"

namespace vexno {

struct SingleCaseRequest {
    CalcCase calcCase;                     // band and separator are set from the two below
    std::string band;                      // as given to --band (checked while parsing)
    std::optional<std::string> separator;  // --sep; unset: the locale's
    bool json = false;
};

// Runs the case: the results on out (results alone, so that a script can
// read them as they are), warnings, notes and a failure on err; with json
// everything in one object on out. Returns kExitSuccess or kExitCalcFailed.
int RunSingleCase(SingleCaseRequest request, std::ostream& out, std::ostream& err);

}  // namespace vexno
