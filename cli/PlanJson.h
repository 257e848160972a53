// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON document `vexno-calc plan --json` prints: each station's outcome
// in the layout of a --batch answer, then the plan's summary. The web page
// builds the same document from the same code.
#pragma once

#include <string>
#include <vector>

#include "plan/Plan.h"
#include "plan/PlanSummary.h"
#include "plan/StationOutcome.h"

namespace vexno {

// The indented document, ending with a newline.
std::string PlanJson(const Plan& plan, const std::vector<StationOutcome>& outcomes, const PlanSummary& summary);

}  // namespace vexno
