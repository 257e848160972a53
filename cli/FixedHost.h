// Runs one calculation on fixed input texts, as the window would read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Calculate.h"

namespace vexno {

// The ten inputs as texts typed into the window, plus the band and separator.
struct CalcCase {
    std::string H = "450", h = "10", R = "1", f = "500", P = "5000";
    std::optional<std::string> m, betaStar;  // unset: the window's initial text with this separator
    std::string fStar = "100", L = "15";
    int band = InitialInputs::band;  // 1..4, or 0 for no band button checked
    std::string separator = ".";
};

struct CaseOutcome {
    std::vector<std::string> messages;    // warning texts, in order
    std::optional<TCalcResults> results;  // the six texts after a successful run
    std::optional<CalcFailure> failure;   // the error after a failed run
};

// Runs the case on a fresh working record with the case's decimal separator.
CaseOutcome RunCase(const CalcCase& calcCase);

}  // namespace vexno
