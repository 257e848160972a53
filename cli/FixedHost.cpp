#include "FixedHost.h"

#include <algorithm>

#include "Exceptions.h"
#include "FailureExplanation.h"
#include "MChartReading.h"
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
        if (input == CalcInput::m) {
            if (case_.m == kAutoM)
                return MOffChart(separator);
            return case_.m.value_or(InitialInputs::mText(separator));
        }
        return case_.betaStar.value_or(InitialInputs::betaStarText(separator));
    }

    std::optional<std::string> ReadSpinText(CalcInput input) override { return case_.Text(input); }

    bool IsBandChecked(int button) override { return button == case_.band; }

    void ShowMessage(std::string_view text, std::string_view, MessageButtons) override
    {
        outcome_.messages.emplace_back(text);
    }

    void ShowMessageWithNote(std::string_view text,
                             std::string_view caption,
                             MessageButtons buttons,
                             std::string_view note) override
    {
        ShowMessage(text, caption, buttons);
        if (!note.empty())
            outcome_.notes.emplace_back(note);
    }

    void WriteResult(CalcResult result, std::string_view text) override
    {
        if (!outcome_.results)
            outcome_.results.emplace();
        (*outcome_.results)[static_cast<std::size_t>(result)] = text;
    }

    void Fail(const CalcFailure& failure) override { outcome_.failure = failure; }

private:
    // The m the chart gives at the point (R/r, sqrt(h/H)) the run will show
    // for the case's H, h and R, as the window's m box would hold it.
    std::string MOffChart(const std::string& separator)
    {
        const std::optional<ChartRatios> ratios =
            ChartRatiosFor(ReadSpinEditValue(case_.H), ReadSpinEditValue(case_.h), ReadSpinEditValue(case_.R));
        // Heights that give no point make the run fail on them a few steps
        // on, whatever m is: it goes on to that failure, which names them.
        if (!ratios)
            return InitialInputs::mText(separator);
        const MChartReading reading = ReadMOffChart(static_cast<double>(ratios->rOverR),
                                                    static_cast<double>(ratios->rootHOverH), separator, "sqrt(h/H)");
        if (!reading.m)
            throw EOutsideChart(reading.words);
        outcome_.notes.push_back("m read off the chart: " + reading.words);
        outcome_.mFromChart = reading.mText;
        return reading.mText;
    }

    const CalcCase& case_;
    CaseOutcome& outcome_;
};

// Whether the run read a spin box whose text is not a whole number.
bool HasNotWholeNumbers(const CalcFailure& failure)
{
    for (const std::optional<std::string>& text : failure.inputs.notWholeNumbers)
        if (text)
            return true;
    return false;
}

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
    outcome.notes.clear();
    outcome.mFromChart.clear();
    outcome.failure.reset();
    // A successful run overwrites all six texts; a failed one writes none.
    FixedHost host(calcCase, outcome);
    TWorkingValues work;
    if (Calculate(work, host))
        return;
    outcome.results.reset();
    // The inputs at fault that counted as 0 for not being whole numbers.
    if (HasNotWholeNumbers(*outcome.failure)) {
        for (std::string& note : ExplainFailure(*outcome.failure, calcCase.separator).notes) {
            // A warning's note may have said it already, with what was used.
            if (std::find(outcome.notes.begin(), outcome.notes.end(), note) == outcome.notes.end())
                outcome.notes.push_back(std::move(note));
        }
    }
}

}  // namespace vexno
