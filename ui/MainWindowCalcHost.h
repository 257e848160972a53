// What a calculation needs from the main window: it reads the controls at
// the moment each input is asked for and writes the six result texts.
#pragma once

#include "Calculate.h"

class TForm1;

class MainWindowCalcHost final : public vexno::CalcHost {
public:
    explicit MainWindowCalcHost(TForm1& form) : form_(form) {}

    std::int32_t ReadValue(vexno::CalcInput input) override;
    std::string ReadText(vexno::CalcInput input) override;
    bool IsBandChecked(int button) override;
    void ShowMessage(std::string_view text, std::string_view caption, vexno::MessageButtons buttons) override;
    void WriteResult(vexno::CalcResult result, std::string_view text) override;
    void Fail(const vexno::CalcFailure& failure) override;

private:
    TForm1& form_;
};
