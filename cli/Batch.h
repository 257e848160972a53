// JSON lines in, one JSON line out per case.
#pragma once

#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FixedHost.h"

namespace vexno {

// The answer line for one input line (without the newline). A line that is
// not a valid case gives an "input" error at step 0.
std::string BatchAnswer(std::string_view line);

// Reads cases until end of input; output is flushed whenever the input has
// nothing more buffered, so answers keep pace with a slow writer.
void RunBatch(std::istream& in, std::ostream& out);

// The outcome as {"messages", "results", "error"} (batch form).
nlohmann::ordered_json OutcomeJson(const CaseOutcome& outcome);

}  // namespace vexno
