// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculation needs from the main window: it reads the controls at
// the moment each input is asked for and writes the six result texts.
#pragma once

#include <QString>

#include "calc/Calculate.h"

class QWidget;
class ResultText;

// The part of the main window a calculation works on, and the plan takes
// its stations from.
class CalcWindow {
public:
    // The control that holds an input (for the band: the checked button).
    virtual QWidget* inputControl(vexno::CalcInput input) const = 0;
    // Whether band button 1..4 (I, II, III, IV,V) is checked.
    virtual bool isBandChecked(int button) const = 0;
    // The channel picked in the channel table while f still holds its
    // frequency (a station taken into the plan keeps it); empty otherwise.
    virtual QString pickedChannel() const = 0;
    virtual ResultText* resultControl(vexno::CalcResult result) const = 0;
    // A failed run: tells the user.
    virtual void ShowCalculationError(const vexno::CalcFailure& failure) = 0;

protected:
    ~CalcWindow() = default;
};

class MainWindowCalcHost final : public vexno::CalcHost {
public:
    explicit MainWindowCalcHost(CalcWindow& window) : window_(window) {}

    std::int32_t ReadValue(vexno::CalcInput input) override;
    std::string ReadText(vexno::CalcInput input) override;
    bool IsBandChecked(int button) override;
    void ShowMessage(std::string_view text, std::string_view caption, vexno::MessageButtons buttons) override;
    void ShowMessageWithNote(std::string_view text,
                             std::string_view caption,
                             vexno::MessageButtons buttons,
                             std::string_view note) override;
    std::optional<std::string> ReadSpinText(vexno::CalcInput input) override;
    void WriteResult(vexno::CalcResult result, std::string_view text) override;
    void Fail(vexno::CalcFailure failure) override;

private:
    CalcWindow& window_;
};
