// "m": "auto": m read off the m chart at the point (R/r, sqrt(h/H)) of a
// first run. The one place the plan asks the chart; everything else sees
// either an m text or the reason there is none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FixedHost.h"

namespace vexno {

struct MAutoReading {
    std::optional<std::string> mText;  // the m to calculate with, written with the separator
    std::string problem;               // why there is none
};

// firstRun is a successful run of the station (its m does not move R/r or
// sqrt(h/H)); its texts are written with separator.
MAutoReading ReadMOffChart(const CaseOutcome& firstRun, std::string_view separator);

}  // namespace vexno
