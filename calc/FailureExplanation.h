// Plain-language account of a failed calculation, shared by the window's
// error box and the command line.
#pragma once

#include <string>
#include <vector>

#include "Calculate.h"

namespace vexno {

struct FailureExplanation {
    std::string sentence;           // one plain sentence naming the inputs at fault
    std::vector<CalcInput> inputs;  // those inputs, the first one gets the focus
};

FailureExplanation ExplainFailure(const CalcFailure& failure, std::string_view separator);

}  // namespace vexno
