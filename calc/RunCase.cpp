// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/RunCase.h"

#include <algorithm>

#include "calc/Exceptions.h"
#include "calc/FailureExplanation.h"
#include "calc/MChartReading.h"
#include "calc/NumberText.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

// How a run's words name sqrt(h/H): in plain ASCII, as its results do.
constexpr std::string_view kRootName = "sqrt(h/H)";

// A host whose inputs are the case's texts, as typed into the window.
class TypedTextsHost : public CalcHost {
public:
    TypedTextsHost(const CaseTexts& texts, std::string_view separator, CaseOutcome& outcome, ResultTexts& results)
        : case_(texts), separator_(separator), outcome_(outcome), results_(results)
    {
    }

    std::int32_t ReadValue(CalcInput input) override
    {
        // Spin boxes read their text; unreadable text counts as 0.
        return ReadSpinEditValue(case_.Text(input));
    }

    std::string ReadText(CalcInput input) override
    {
        if (input == CalcInput::m) {
            if (case_.m == kAutoM)
                return MOffChart();
            return case_.m ? std::string(*case_.m) : InitialInputs::mText(separator_);
        }
        return case_.betaStar ? std::string(*case_.betaStar) : InitialInputs::betaStarText(separator_);
    }

    std::optional<std::string> ReadSpinText(CalcInput input) override { return std::string(case_.Text(input)); }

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

    // A run writes its six results one after the other, in order, once all
    // are made: they go on together with the last.
    void WriteResult(CalcResult result, std::string_view text) override
    {
        views_[static_cast<std::size_t>(result)] = text;
        if (result == CalcResult::gain)
            results_.Write(views_);
    }

    void Fail(CalcFailure failure) override { outcome_.failure = std::move(failure); }

private:
    // The m the chart gives at the point (R/r, sqrt(h/H)) the run will show
    // for the case's H, h and R, as the window's m box would hold it.
    std::string MOffChart()
    {
        const std::optional<ChartRatios> ratios =
            ChartRatiosFor(ReadSpinEditValue(case_.H), ReadSpinEditValue(case_.h), ReadSpinEditValue(case_.R));
        // Heights that give no point make the run fail on them a few steps
        // on, whatever m is: it goes on to that failure, which names them.
        if (!ratios)
            return InitialInputs::mText(separator_);
        const auto rOverR = static_cast<double>(ratios->rOverR);
        const auto root = static_cast<double>(ratios->rootHOverH);
        // The failure's message is English, as every error's is; the note
        // is for people, in their language. Read again in it only when a
        // catalogue is in use: the English words are the same otherwise.
        const MChartReading reading = ReadMOffChart(rOverR, root, separator_, kRootName);
        if (!reading.m)
            throw EOutsideChart(reading.words);
        const std::string& words = MessagesTranslated()
                                       ? ReadMOffChart(rOverR, root, separator_, kRootName, Wording::UserLanguage).words
                                       : reading.words;
        // Translators: %1 is the sentence that says where the point lies on the m chart and the m it gives.
        outcome_.notes.push_back(Substitute(Translated("m read off the chart: %1"), {words}));
        outcome_.mFromChart = reading.mText;
        return reading.mText;
    }

    const CaseTexts& case_;
    std::string_view separator_;
    CaseOutcome& outcome_;
    ResultTexts& results_;
    ResultViews views_;
};

// Keeps the texts in the outcome, whose strings keep their storage from run
// to run.
class OutcomeResults final : public ResultTexts {
public:
    explicit OutcomeResults(CaseOutcome& outcome) : outcome_(outcome) {}

    void Write(const ResultViews& texts) override
    {
        if (!outcome_.results)
            outcome_.results.emplace();
        std::copy(texts.begin(), texts.end(), outcome_.results->begin());
    }

private:
    CaseOutcome& outcome_;
};

// The member that holds a whole-number input's text: the same in a case
// that owns its texts and in one that views them in a batch line.
template <class Texts>
auto& WholeNumberText(Texts& texts, CalcInput input)
{
    switch (input) {
    case CalcInput::H: return texts.H;
    case CalcInput::h: return texts.h;
    case CalcInput::R: return texts.R;
    case CalcInput::f: return texts.f;
    case CalcInput::P: return texts.P;
    case CalcInput::fStar: return texts.fStar;
    default: return texts.L;
    }
}

}  // namespace

std::string& CalcCase::Text(CalcInput input)
{
    return WholeNumberText(*this, input);
}

std::optional<std::string>& CalcCase::OptionalText(CalcInput input)
{
    return input == CalcInput::m ? m : betaStar;
}

std::string_view& CaseTexts::Text(CalcInput input)
{
    return WholeNumberText(*this, input);
}

CaseTexts TextsOf(const CalcCase& calcCase)
{
    CaseTexts texts;
    texts.H = calcCase.H;
    texts.h = calcCase.h;
    texts.R = calcCase.R;
    texts.f = calcCase.f;
    texts.P = calcCase.P;
    if (calcCase.m)
        texts.m = *calcCase.m;
    if (calcCase.betaStar)
        texts.betaStar = *calcCase.betaStar;
    texts.fStar = calcCase.fStar;
    texts.L = calcCase.L;
    texts.band = calcCase.band;
    texts.separator = calcCase.separator;
    return texts;
}

CaseOutcome RunCase(const CalcCase& calcCase)
{
    CaseOutcome outcome;
    RunCase(calcCase, outcome);
    return outcome;
}

void RunCase(const CalcCase& calcCase, CaseOutcome& outcome)
{
    OutcomeResults results(outcome);
    if (!RunCase(TextsOf(calcCase), outcome, results))
        outcome.results.reset();
}

bool RunCase(const CaseTexts& texts, CaseOutcome& outcome, ResultTexts& results)
{
    const std::string_view separator = UsableSeparator(texts.separator);
    outcome.messages.clear();
    outcome.notes.clear();
    outcome.mFromChart.clear();
    outcome.failure.reset();
    // A successful run writes all six texts; a failed one writes none.
    TypedTextsHost host(texts, separator, outcome, results);
    TWorkingValues work;
    if (Calculate(work, host, separator))
        return true;
    // The inputs at fault that counted as 0 for not being whole numbers.
    if (!outcome.failure->inputs.notWholeNumbers.Empty()) {
        for (std::string& note : ExplainFailure(*outcome.failure, separator).notes) {
            // A warning's note may have said it already, with what was used.
            if (std::find(outcome.notes.begin(), outcome.notes.end(), note) == outcome.notes.end())
                outcome.notes.push_back(std::move(note));
        }
    }
    return false;
}

}  // namespace vexno
