// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calc/support/FakeCalcHost.h"

#include <limits>
#include <stdexcept>

#include "calc/Fpu.h"
#include "calc/NumberText.h"

namespace vexno::testing {

// Runs three Extended operations whose error flags stay set, then reads the status word to confirm
// that all three are up. It throws std::logic_error if any flag is missing, so a test that depends
// on stale flags cannot pass without them.
void RaiseStaleFpuFlags()
{
    // The unchecked operations run where they stand, never folded away.
    const Extended zero = 0, one = 1;
    const Extended huge = ExtendedConstant(~std::uint64_t{0}, 16320);  // the largest finite value
    fpu::Unchecked::Div(one, zero);                                    // zero divide
    fpu::Unchecked::Div(zero, zero);                                   // invalid
    fpu::Unchecked::Mul(huge, huge);                                   // overflow
    // Only the three flags are compared, so other status bits these operations may set do not
    // matter.
    const std::uint16_t raised = fpu::StatusWord() & (fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow);
    if (raised != (fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow))
        throw std::logic_error("the error flags could not be raised");
}

// Every method that records a call runs Touch after logging it. ReadSpinText does not, so it
// leaves the flags as they were.
void FakeCalcHost::Touch()
{
    if (leaveFlagsRaised)
        RaiseStaleFpuFlags();
}

std::int32_t FakeCalcHost::ReadValue(CalcInput input)
{
    calls.push_back("ReadValue " + std::string(InputLabel(input)));
    Touch();
    // A text given in spinTexts comes before the integer field and is read by ReadSpinEditValue,
    // the way the window reads it.
    if (const auto text = inputs.spinTexts.find(input); text != inputs.spinTexts.end())
        return ReadSpinEditValue(text->second);
    return Value(input);
}

// Maps the seven integer inputs to their fields. The text inputs m and betaStar reach the default
// case and throw, so a core that reads them as numbers fails loudly.
std::int32_t FakeCalcHost::Value(CalcInput input) const
{
    switch (input) {
    case CalcInput::H: return inputs.H;
    case CalcInput::h: return inputs.h;
    case CalcInput::R: return inputs.R;
    case CalcInput::f: return inputs.f;
    case CalcInput::P: return inputs.P;
    case CalcInput::fStar: return inputs.fStar;
    case CalcInput::L: return inputs.L;
    default: throw std::logic_error("ReadValue of a text input");
    }
}

std::string FakeCalcHost::ReadText(CalcInput input)
{
    calls.push_back("ReadText " + std::string(InputLabel(input)));
    Touch();
    switch (input) {
    case CalcInput::m: return inputs.m;
    case CalcInput::betaStar: return inputs.betaStar;
    default: throw std::logic_error("ReadText of a spin box");
    }
}

// A button counts as checked only when it is in the bands set. Any other number, including one
// outside 1..4, reads as unchecked.
bool FakeCalcHost::IsBandChecked(int button)
{
    calls.push_back("IsBandChecked " + std::to_string(button));
    Touch();
    return inputs.bands.count(button) != 0;
}

// The call log keeps only the text, while messages keeps the caption and buttons as well.
void FakeCalcHost::ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons)
{
    calls.push_back("ShowMessage " + std::string(text));
    messages.push_back({std::string(text), std::string(caption), buttons});
    Touch();
}

void FakeCalcHost::ShowMessageWithNote(std::string_view text,
                                       std::string_view caption,
                                       MessageButtons buttons,
                                       std::string_view note)
{
    // Going through ShowMessage logs the call and runs Touch once, under the name "ShowMessage".
    // The note then goes onto the entry that call just pushed, which is always messages.back().
    ShowMessage(text, caption, buttons);
    messages.back().note = note;
}

// Returns the given spin text if there is one, or else the integer formatted by FormatInteger, so
// it never returns nullopt. For m or betaStar, Value throws.
std::optional<std::string> FakeCalcHost::ReadSpinText(CalcInput input)
{
    // A read without effects, so not among the calls.
    const auto text = inputs.spinTexts.find(input);
    if (text != inputs.spinTexts.end())
        return text->second;
    return FormatInteger(Value(input));
}

void FakeCalcHost::WriteResult(CalcResult result, std::string_view text)
{
    // Both the log and writes keep every write in order, repeats to the same result included.
    calls.push_back("WriteResult " + std::string(ResultLabel(result)) + " " + std::string(text));
    writes.emplace_back(result, std::string(text));
    Touch();
}

void FakeCalcHost::Fail(CalcFailure failure)
{
    calls.push_back("Fail");
    failures.push_back(std::move(failure));
    Touch();
}

// Has one slot per result. A later write to the same result overwrites an earlier one, so the last
// write wins.
std::vector<std::string> FakeCalcHost::ResultTexts() const
{
    std::vector<std::string> texts(kCalcResultCount);
    for (const auto& [result, text] : writes)
        texts[static_cast<std::size_t>(result)] = text;
    return texts;
}

}  // namespace vexno::testing
