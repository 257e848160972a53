// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one calculation on fixed input texts, as the window would read them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Quantities.h"

namespace vexno {

// The m text that asks for m to be read off the m chart at the point the
// case's heights and distance give.
inline constexpr std::string_view kAutoM = "auto";

// The ten inputs as texts typed into the window, plus the band and separator.
struct CalcCase {
    std::string H = Initial(CalcInput::H), h = Initial(CalcInput::h), R = Initial(CalcInput::R),
                f = Initial(CalcInput::f), P = Initial(CalcInput::P);
    // Unset: the window's initial text with this separator. An m of "auto"
    // (kAutoM) is read off the m chart.
    std::optional<std::string> m, betaStar;
    std::string fStar = Initial(CalcInput::fStar), L = Initial(CalcInput::L);
    int band = InitialInputs::band;  // 1..4, or 0 for no band button checked
    std::string separator = ".";

    // The text of a spin box input (H, h, R, f, P, f*, L).
    std::string& Text(CalcInput input);
    const std::string& Text(CalcInput input) const { return const_cast<CalcCase*>(this)->Text(input); }
    // The text of m or beta*.
    std::optional<std::string>& OptionalText(CalcInput input);

private:
    static std::string Initial(CalcInput input) { return std::string(QuantityOf(input).initialText); }
};

// The same inputs as views of texts the caller keeps, such as a line of the
// batch: nothing is copied to run the case.
struct CaseTexts {
    std::string_view H = QuantityOf(CalcInput::H).initialText, h = QuantityOf(CalcInput::h).initialText,
                     R = QuantityOf(CalcInput::R).initialText, f = QuantityOf(CalcInput::f).initialText,
                     P = QuantityOf(CalcInput::P).initialText;
    std::optional<std::string_view> m, betaStar;  // as in CalcCase
    std::string_view fStar = QuantityOf(CalcInput::fStar).initialText, L = QuantityOf(CalcInput::L).initialText;
    int band = InitialInputs::band;
    std::string_view separator = ".";

    std::string_view& Text(CalcInput input);
    std::string_view Text(CalcInput input) const { return const_cast<CaseTexts*>(this)->Text(input); }
    std::optional<std::string_view>& OptionalText(CalcInput input) { return input == CalcInput::m ? m : betaStar; }

    bool operator==(const CaseTexts&) const = default;  // the same texts, wherever they are
};

// Views of the case's texts, valid while the case is.
CaseTexts TextsOf(const CalcCase& calcCase);

// A successful run's six texts, by CalcResult, valid during the call they
// are given to.
using ResultViews = std::array<std::string_view, kCalcResultCount>;

// Where a successful run's six texts go, for callers that write them
// straight into output of their own instead of keeping them.
class ResultTexts {
public:
    virtual ~ResultTexts() = default;
    // Called once, with all six.
    virtual void Write(const ResultViews& texts) = 0;
};

struct CaseOutcome {
    std::vector<std::string> messages;    // warning texts, in order, exactly as the window shows them
    std::optional<TCalcResults> results;  // the six texts after a successful run
    std::optional<CalcFailure> failure;   // the error after a failed run
    // What the texts alone do not tell, in the order the run met it: the m
    // read off the chart, and each spin box text that is not a whole number
    // and counted as 0 where a warning or the failure follows from it.
    std::vector<std::string> notes;
    // The m text read off the chart when the case's m was "auto"; empty
    // otherwise, and when the chart gave none.
    std::string mFromChart;
};

// Runs the case on a fresh working record with the case's decimal separator.
CaseOutcome RunCase(const CalcCase& calcCase);
// The same into an outcome used before, whose texts keep their storage.
void RunCase(const CalcCase& calcCase, CaseOutcome& outcome);
// The same on views, with a successful run's texts given to results instead
// of kept in outcome.results, which stays unset. Returns whether the run
// succeeded; the failure, messages and notes are in outcome either way.
bool RunCase(const CaseTexts& texts, CaseOutcome& outcome, ResultTexts& results);

}  // namespace vexno
