// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON of a calculation's outcome, in the two layouts vexno-calc prints:
// one line per case in --batch, one indented document for --json. Both share
// the order messages, results, error, then "notes" (a list of texts) only
// where the outcome has notes. The documents come from JsonWriter; the lines,
// written a million at a time, are appended as the fixed shape they are.
#pragma once

#include <cstddef>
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

// A --batch answer written while its case runs (see RunCase on CaseTexts):
// a successful run's six texts go into the line as the run hands them over,
// without being kept in the outcome. They are ASCII apart from the
// separator, so whether they need escaping is checked once, on the
// separator; plain ones go into the line in one piece with its end.
class AnswerLine final : public ResultTexts {
public:
    // separator is the case's; rawId as for AppendAnswerLine. outcome is the
    // one the case runs into.
    AnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome, std::string_view separator);

    void Write(const ResultViews& texts) override;
    // Ends the answer after the run: the rest of it after a success, all of
    // it after a failure. The same bytes as AppendAnswerLine.
    void Finish(bool succeeded);

private:
    std::string& out_;
    std::string_view rawId_;
    const CaseOutcome& outcome_;
    bool plainTexts_;
};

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
