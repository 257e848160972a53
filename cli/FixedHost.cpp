#include "FixedHost.h"

#include "NumberText.h"

namespace vexno {
namespace {

class FixedHost : public CalcHost {
public:
    FixedHost(const CalcCase& calcCase, CaseOutcome& outcome) : case_(calcCase), outcome_(outcome) {}

    std::int32_t ReadValue(CalcInput input) override
    {
        // Spin boxes read their text; unreadable text counts as 0.
        return ReadSpinEditValue(case_.Text(input));
    }

    std::string ReadText(CalcInput input) override
    {
        const std::string& separator = DecimalSeparator();
        if (input == CalcInput::m)
            return case_.m.value_or(InitialInputs::mText(separator));
        return case_.betaStar.value_or(InitialInputs::betaStarText(separator));
    }

    bool IsBandChecked(int button) override { return button == case_.band; }

    void ShowMessage(std::string_view text, std::string_view, MessageButtons) override
    {
        outcome_.messages.emplace_back(text);
    }

    void WriteResult(CalcResult result, std::string_view text) override
    {
        if (!outcome_.results)
            outcome_.results.emplace();
        (*outcome_.results)[static_cast<std::size_t>(result)] = text;
    }

    void Fail(const CalcFailure& failure) override { outcome_.failure = failure; }

private:
    const CalcCase& case_;
    CaseOutcome& outcome_;
};

}  // namespace

std::string& CalcCase::Text(CalcInput input)
{
    switch (input) {
    case CalcInput::H: return H;
    case CalcInput::h: return h;
    case CalcInput::R: return R;
    case CalcInput::f: return f;
    case CalcInput::P: return P;
    case CalcInput::fStar: return fStar;
    default: return L;
    }
}

std::optional<std::string>& CalcCase::OptionalText(CalcInput input)
{
    return input == CalcInput::m ? m : betaStar;
}

CaseOutcome RunCase(const CalcCase& calcCase)
{
    CaseOutcome outcome;
    RunCase(calcCase, outcome);
    return outcome;
}

void RunCase(const CalcCase& calcCase, CaseOutcome& outcome)
{
    SetDecimalSeparator(calcCase.separator);
    outcome.messages.clear();
    outcome.failure.reset();
    // A successful run overwrites all six texts; a failed one writes none.
    FixedHost host(calcCase, outcome);
    TWorkingValues work;
    if (!Calculate(work, host))
        outcome.results.reset();
}

}  // namespace vexno
