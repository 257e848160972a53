// SPDX-License-Identifier: GPL-3.0-or-later
// The reception gain calculation: ten inputs in, six result texts out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/CalcSteps.h"
#include "calc/FailureClass.h"
#include "calc/Real48.h"

namespace vexno {

// Program-wide working record. Every member but r passes through the
// six-byte store, and later steps use the rounded value.
struct TWorkingValues {
    Real48 H, h, lambda, hm1, R, Ea, m, P, beta, betaStar, f, fStar, A, Kb, G, GdB, L, k;
    Extended r = 0;
};

// The ten inputs, in the order a run reads them.
enum class CalcInput { H, h, R, f, P, m, band, betaStar, fStar, L };
inline constexpr int kCalcInputCount = 10;

// The six results, in the order a run writes them.
enum class CalcResult { r, hm1, Ea, rootHOverH, ROverR, gain };
inline constexpr int kCalcResultCount = 6;

// The text of each spin box that was read as 0 because it is not a whole
// number ("15m", "52,5", ""), by CalcInput. Most runs have none, so the
// texts are kept only when there are any.
class NotWholeNumberTexts {
public:
    void Set(CalcInput input, std::string text);
    // The input's text; null when it was a whole number or not read.
    const std::string* Find(CalcInput input) const;
    bool Empty() const { return texts_.empty(); }

private:
    std::vector<std::pair<CalcInput, std::string>> texts_;
};

// What a run has read so far; filled as the steps read their inputs.
struct TCalcInputs {
    std::optional<std::int32_t> H, h, R, f, P, fStar, L;
    std::optional<std::string> mText, betaStarText;
    std::optional<int> band;  // 1..4 for the last checked button, 0 for none
    NotWholeNumberTexts notWholeNumbers;
};

using TCalcResults = std::array<std::string, kCalcResultCount>;

enum class MessageButtons { Ok, OkCancel };

// A failed run: the step that failed, the error's class and message, and
// the inputs as far as the run had read them.
struct CalcFailure {
    int step = 0;  // one of steps::kReadH .. steps::kLast
    FailureClass errorClass = FailureClass::ConvertError;
    std::string message;  // the error's own text
    TCalcInputs inputs;
};

// Everything a run needs from outside. The window reads its controls at the
// moment each method is called; tests and the command line supply fixed values.
class CalcHost {
public:
    virtual ~CalcHost() = default;
    // A spin box's Value (see ReadSpinEditValue) for H, h, R, f, P, fStar, L.
    virtual std::int32_t ReadValue(CalcInput input) = 0;
    // The text of the m or beta* box. A host may raise an Exception of its
    // own here (EOutsideChart); the run then fails with it at this step.
    virtual std::string ReadText(CalcInput input) = 0;
    // Whether band button 1..4 (I, II, III, IV,V) is checked.
    virtual bool IsBandChecked(int button) = 0;
    // A warning without owner window; returns when the user closes it.
    virtual void ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons) = 0;
    // The same with a note on why (a spin box that is not a whole number),
    // shown after the text; the note is empty when there is nothing to add.
    // Hosts that cannot show notes leave it to ShowMessage.
    virtual void ShowMessageWithNote(std::string_view text,
                                     std::string_view caption,
                                     MessageButtons buttons,
                                     std::string_view /*note*/)
    {
        ShowMessage(text, caption, buttons);
    }
    // The text of the spin box for H, h, R, f, P, fStar or L, where the host
    // has one; a run asks only for a box whose value came out as 0.
    virtual std::optional<std::string> ReadSpinText(CalcInput /*input*/) { return std::nullopt; }
    // Called once per result after a successful run, in CalcResult order,
    // once all six are made; the text is valid during the call.
    virtual void WriteResult(CalcResult result, std::string_view text) = 0;
    // Called once after a failed run, instead of any result write.
    virtual void Fail(CalcFailure failure) = 0;
};

// Runs steps 1 to 25 once. Never throws for a calculation error: the host's
// Fail receives it. Returns true when the six results were written.
// The m and beta* texts are read, and the results written, with the decimal
// separator given (one UTF-8 character).
bool Calculate(TWorkingValues& work, CalcHost& host, std::string_view separator);

// The two ratios the m chart is read with, unrounded: sqrt(h/H) and R/r.
struct ChartRatios {
    Extended rootHOverH = 0;
    Extended rOverR = 0;
};
// As the last successful run on this record showed them.
ChartRatios ChartRatiosOf(const TWorkingValues& work);
// As a run would show them for these spin values of H, h and R (R below 1
// counting as 1), without running the rest; none where the run would fail
// on them (H or h negative, H 0).
std::optional<ChartRatios> ChartRatiosFor(std::int32_t H, std::int32_t h, std::int32_t R);

}  // namespace vexno
