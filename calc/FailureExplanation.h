// SPDX-License-Identifier: GPL-3.0-or-later
// Plain-language account of a failed calculation, shared by the window's
// error box and the command line.
#pragma once

#include <string>
#include <vector>

#include "calc/Calculate.h"

namespace vexno {

struct FailureExplanation {
    std::string sentence;           // one plain sentence naming the inputs at fault
    std::vector<CalcInput> inputs;  // those inputs, the first one gets the focus
    // For each of those inputs that was a spin box read as 0 because its
    // text is not a whole number, a note that quotes the text.
    std::vector<std::string> notes = {};
};

FailureExplanation ExplainFailure(const CalcFailure& failure, std::string_view separator);

}  // namespace vexno
