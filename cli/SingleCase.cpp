// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SingleCase.h"

#include <cstddef>
#include <ostream>

#include "calc/DecimalSeparator.h"
#include "calc/ExitStatus.h"
#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "cli/OutcomeJson.h"
#include "cli/TerminalText.h"

namespace vexno {
namespace {

// Warnings and notes go to err before anything else. A failure writes only its two lines to err
// and nothing to out. Otherwise each result is written to out on a line of its own.
void PrintText(const CaseOutcome& outcome, std::ostream& out, std::ostream& err, std::string_view separator)
{
    // Messages are fixed texts, so they are translated. Notes quote input, so they are escaped
    // instead of translated.
    for (const std::string& message : outcome.messages)
        err << Substitute(Translated("vexno-calc: warning: %1"), {Translated(message)}) << '\n';
    // The notes quote input texts: shown escaped.
    for (const std::string& note : outcome.notes)
        err << Substitute(Translated("vexno-calc: note: %1"), {TerminalSafe(note)}) << '\n';
    if (outcome.failure) {
        const CalcFailure& failure = *outcome.failure;
        const FailureExplanation explanation = ExplainFailure(failure, separator);
        // The message and the sentence quote the input texts: shown escaped.
        err << Substitute(
                   Translated("vexno-calc: %1 (%2 at step %3)"),
                   {TerminalSafe(failure.message), FailureClassName(failure.errorClass), std::to_string(failure.step)})
            << '\n'
            << TerminalSafe(explanation.sentence) << '\n';
        return;
    }
    // Results are written in enum order from 0 to kCalcResultCount - 1. results is dereferenced
    // only here, after the failure check has returned.
    for (int i = 0; i < kCalcResultCount; ++i) {
        const auto result = static_cast<CalcResult>(i);
        std::string label(ResultLabel(result));
        // The label is padded with spaces to 11 columns so the values line up. For example, "G"
        // gains ten spaces. A label longer than 11 would be cut.
        label.resize(11, ' ');
        out << label << (*outcome.results)[static_cast<std::size_t>(i)];
        if (!ResultUnit(result).empty())
            out << ' ' << ResultUnit(result);
        out << '\n';
    }
}

}  // namespace

int RunSingleCase(SingleCaseRequest request, std::ostream& out, std::ostream& err)
{
    CalcCase& calcCase = request.calcCase;
    // --sep wins. Without it, the locale's separator is used, and its warning is printed before
    // the case runs.
    if (request.separator) {
        calcCase.separator = *request.separator;
    } else {
        const LocaleSeparator locale = LocaleDecimalSeparator();
        if (!locale.warning.empty())
            err << Substitute(Translated("vexno-calc: warning: %1"), {Translated(locale.warning)}) << '\n';
        calcCase.separator = locale.separator;
    }

    const CaseOutcome outcome = RunCase(calcCase);
    // The same usable separator feeds both the JSON document and the failure explanation in the
    // text output.
    const std::string_view separator = UsableSeparator(calcCase.separator);
    if (request.json)
        out << OutcomeDocument(outcome, separator) << '\n';
    else
        PrintText(outcome, out, err, separator);
    // Only a failure changes the status. Warnings and notes still exit with kExitSuccess.
    return outcome.failure ? kExitCalcFailed : kExitSuccess;
}

}  // namespace vexno
