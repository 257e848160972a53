// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of a calculation's outcome, in the two layouts vexno-calc prints:
// one line per case in --batch, one indented document for --json. Both come
// from the same writer and share the order messages, results, error, then
// "notes" (a list of texts) only where the outcome has notes.
#pragma once

#include <string>
#include <string_view>

#include "calc/RunCase.h"
#include "cli/JsonWriter.h"

namespace vexno {

// One --batch answer, without its newline:
// {"id":…,"messages":[…],"results":[six texts] or null,
//  "error":{"step":N,"class":…,"message":…} or null[,"notes":[texts]]}.
// rawId is the id exactly as the input wrote it; empty writes null.
void AppendAnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome);

// The fields of a --batch answer that follow its id (messages, results,
// error), written into an object the caller has opened: for documents that
// hold answers of their own, such as a plan's stations.
void WriteAnswerFields(JsonWriter& json, const CaseOutcome& outcome);

// The answer to a line that is not a case: an error of class "input" at step 0.
void AppendInputErrorLine(std::string& out, std::string_view rawId, std::string_view message);

// The --json document: the results by name with their units, and an error
// with its plain-language explanation and the inputs at fault. separator is
// the one the case was read with.
std::string OutcomeDocument(const CaseOutcome& outcome, std::string_view separator);

}  // namespace vexno
