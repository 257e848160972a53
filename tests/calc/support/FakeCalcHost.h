// SPDX-License-Identifier: GPL-3.0-or-later
// A CalcHost with fixed inputs that records every call, in order.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/Quantities.h"

namespace vexno::testing {

// The window's initial values, m and beta* written with a point.
struct HostInputs {
    std::int32_t H = InitialInputs::H;
    std::int32_t h = InitialInputs::h;
    std::int32_t R = InitialInputs::R;
    std::int32_t f = InitialInputs::f;
    std::int32_t P = InitialInputs::P;
    std::string m = "0.63";
    std::set<int> bands{InitialInputs::band};  // the checked band buttons, 1..4
    std::string betaStar = "0.1";
    std::int32_t fStar = InitialInputs::fStar;
    std::int32_t L = InitialInputs::L;
    // Spin boxes given by their text instead: read as the window reads them.
    std::map<CalcInput, std::string> spinTexts = {};
};

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageButtons buttons;
    std::string note = {};
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class FakeCalcHost : public CalcHost {
public:
    explicit FakeCalcHost(HostInputs fixedInputs = {}) : inputs(std::move(fixedInputs)) {}

    std::int32_t ReadValue(CalcInput input) override;
    std::string ReadText(CalcInput input) override;
    bool IsBandChecked(int button) override;
    void ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons) override;
    void ShowMessageWithNote(std::string_view text,
                             std::string_view caption,
                             MessageButtons buttons,
                             std::string_view note) override;
    std::optional<std::string> ReadSpinText(CalcInput input) override;
    void WriteResult(CalcResult result, std::string_view text) override;
    void Fail(CalcFailure failure) override;

    // The six texts by result; empty where nothing was written.
    std::vector<std::string> ResultTexts() const;

    HostInputs inputs;
    // Leave raised x87 flags behind after every call, as other code of a
    // window may do between the steps of a run.
    bool leaveFlagsRaised = false;

    std::vector<std::string> calls;  // "ReadValue H", "ShowMessage R must be >0!", "WriteResult r 100", "Fail"
    std::vector<ShownMessage> messages;
    std::vector<std::pair<CalcResult, std::string>> writes;
    std::vector<CalcFailure> failures;

private:
    void Touch();
    std::int32_t Value(CalcInput input) const;
};

// Raises the x87 invalid, zero-divide and overflow flags through real
// Extended operations and leaves them set.
void RaiseStaleFpuFlags();

}  // namespace vexno::testing
