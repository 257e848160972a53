#include "MAuto.h"

namespace vexno {

MAutoReading ReadMOffChart(const CaseOutcome&, std::string_view)
{
    // The reading of m off the chart is not in the calculation core yet.
    return {std::nullopt, "m auto needs the chart reading"};
}

}  // namespace vexno
