// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/FailureExplanation.h"

#include "calc/Exceptions.h"
#include "calc/InputNotes.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

using In = CalcInput;

// An input the run has not read yet (empty optional) is neither negative nor zero, so only inputs
// the run reached are blamed.
bool IsNegative(const std::optional<std::int32_t>& value)
{
    return value && *value < 0;
}

bool IsZero(const std::optional<std::int32_t>& value)
{
    return value && *value == 0;
}

FailureExplanation Say(std::string sentence, std::vector<In> inputs)
{
    return FailureExplanation{std::move(sentence), std::move(inputs)};
}

// Overflow means the text parsed but its value is too large for the store; any other class is
// explained as a text that is not a number written with the given separator.
FailureExplanation ExplainNumberText(In input, FailureClass errorClass, std::string_view separator)
{
    const std::string label(InputLabel(input));
    if (errorClass == FailureClass::Overflow)
        return Say(Substitute(Translated("%1 is too large: its size must stay below 1.7E38."), {label}), {input});
    return Say(Substitute(Translated("%1 must be a number written with your locale's decimal separator '%2'."),
                          {label, separator}),
               {input});
}

// True when the text reads as a number whose six-byte value is zero.
bool StoresAsZero(const std::optional<std::string>& text, std::string_view separator)
{
    // An unread text is never blamed as a zero.
    if (!text)
        return false;
    try {
        Real48 stored;
        // Parses and stores the way a run does, so a value like 1E-50 that rounds to zero in the
        // six-byte store counts as 0; the code takes a zero first byte as a stored zero.
        StoreReal48(stored, ParseDecimal(*text, separator));
        return stored.bytes[0] == 0;
    } catch (const Exception&) {
        // A text that does not parse, or overflows, is a different failure and not a zero.
        return false;
    }
}

// True when beta* x L is negative: the feeder term then raises the signal.
bool FeederAmplifies(const TCalcInputs& in, std::string_view separator)
{
    // Without both beta* and L read, no amplification is claimed.
    if (!in.betaStarText || !in.L)
        return false;
    try {
        const Extended betaStar = ParseDecimal(*in.betaStarText, separator);
        // Comparing signs instead of multiplying avoids any overflow in the check; a 0 on either
        // side is not amplifying, e.g. beta* -0.5 with L 20 gives true.
        return (betaStar < 0 && *in.L > 0) || (betaStar > 0 && *in.L < 0);
    } catch (const Exception&) {
        return false;
    }
}

FailureExplanation ExplainSmallField(const TCalcInputs& in, std::string_view separator)
{
    // Ea came out as zero: name the inputs that are zero, else the ones that shrink it.
    std::vector<In> zeros;
    // Zeros are collected in the order h, P, m, which is also the order they are named in.
    if (IsZero(in.h))
        zeros.push_back(In::h);
    if (IsZero(in.P))
        zeros.push_back(In::P);
    if (StoresAsZero(in.mText, separator))
        zeros.push_back(In::m);
    if (zeros.empty())
        return Say(
            Translated(
                "The field intensity Ea is too small to work with: a tiny m, h or P or a huge R makes it vanish."),
            {In::m, In::h, In::P, In::R});

    // One sentence for each number of inputs named, so that a translation
    // can join the names as its language does.
    const char* pattern = zeros.size() == 1   ? Translated("%1 must not be 0.")
                          : zeros.size() == 2 ? Translated("%1 and %2 must not be 0.")
                                              : Translated("%1, %2 and %3 must not be 0.");
    // There are at most three zeros, so the array never overruns; the pattern picked by count uses
    // as many placeholders as there are names, and the slots left empty go unused.
    std::string_view names[3];
    for (std::size_t i = 0; i < zeros.size() && i < 3; ++i)
        names[i] = InputLabel(zeros[i]);
    return Say(Substitute(pattern, {names[0], names[1], names[2]}), zeros);
}

FailureExplanation ExplainWithoutNotes(const CalcFailure& failure, std::string_view separator)
{
    const TCalcInputs& in = failure.inputs;
    const FailureClass error = failure.errorClass;

    // The chart's point comes from H, h and R: a note follows for each of
    // them that was not a whole number and counted as 0.
    if (error == FailureClass::OutsideChart)
        return Say(Translated("The m chart gives no m for these heights and this distance: give m as a number."),
                   {In::m, In::H, In::h, In::R});
    switch (failure.step) {
    case steps::kReadm: return ExplainNumberText(In::m, error, separator);
    case steps::kReadBetaStar: return ExplainNumberText(In::betaStar, error, separator);
    case steps::kRadioHorizon: {
        std::vector<In> negatives;
        if (IsNegative(in.H))
            negatives.push_back(In::H);
        if (IsNegative(in.h))
            negatives.push_back(In::h);
        // With both or neither of the read values negative, the sentence names H and h together.
        if (negatives.size() == 1)
            return Say(Substitute(Translated("%1 must not be negative."), {InputLabel(negatives[0])}), negatives);
        return Say(Translated("H and h must not be negative."), {In::H, In::h});
    }
    case steps::kHm1: return Say(Translated("H must not be 0."), {In::H});
    case steps::kFieldIntensity:
        // An invalid operation at this step is put down to a negative P; any other class to a
        // field too large.
        if (error == FailureClass::InvalidOp)
            return Say(Translated("P must not be negative."), {In::P});
        return Say(Translated("The field intensity Ea is too large: lower m, H, h or P."),
                   {In::m, In::H, In::h, In::P});
    case steps::kBandOverField:
        // band holds 0 when no button was checked; then an invalid operation names the band with
        // the inputs that can be 0, otherwise the cause is an Ea of zero.
        if (in.band == 0 && error == FailureClass::InvalidOp)
            return Say(Translated("Choose a band, and h, P and m must not be 0."), {In::band, In::h, In::P, In::m});
        return ExplainSmallField(in, separator);
    case steps::kBeta:
        // Division by zero means f* is 0, an invalid operation means f* is below 0, and anything
        // else is an overflow from beta*.
        if (error == FailureClass::ZeroDivide)
            return Say(Translated("f* must not be 0."), {In::fStar});
        if (error == FailureClass::InvalidOp)
            return Say(Translated("f* must be above 0."), {In::fStar});
        return Say(Translated("beta* is too large for this f and f*."), {In::betaStar, In::f, In::fStar});
    case steps::kFeederFactor:
        return Say(Translated("The feeder figures beta* x L are too far below 0: the feeder would amplify beyond any "
                              "computable value."),
                   {In::betaStar, In::L});
    case steps::kGain:
        if (error == FailureClass::ZeroDivide || error == FailureClass::InvalidOp)
            return Say(Translated("The feeder loss beta* x L is too large."), {In::betaStar, In::L});
        return Say(Translated("The required gain is too large to compute: the field intensity Ea is far too small for "
                              "this feeder."),
                   {In::m, In::h, In::P, In::betaStar, In::L});
    case steps::kGainDb:
        // Checked in this order: a missing band first, then a feeder that amplifies, and only then
        // an Ea that is far too large.
        if (in.band == 0)
            return Say(Translated("Choose a band."), {In::band});
        if (FeederAmplifies(in, separator))
            return Say(
                Translated("The required gain is too small to compute: beta* x L below 0 makes the feeder amplify far "
                           "too much."),
                {In::betaStar, In::L});
        return Say(Translated("The required gain is too small to compute: the field intensity Ea is far too large."),
                   {In::m, In::H, In::h, In::P});
    // Any step not listed gets a general sentence with its number and no inputs, so nothing gets
    // the focus and no notes follow.
    default:
        return Say(Substitute(Translated("The calculation failed at step %1."), {std::to_string(failure.step)}), {});
    }
}

}  // namespace

FailureExplanation ExplainFailure(const CalcFailure& failure, std::string_view separator)
{
    // Notes follow the order of the explanation's inputs, and an input gets one only when its text
    // was recorded as not a whole number.
    FailureExplanation explanation = ExplainWithoutNotes(failure, separator);
    for (const In input : explanation.inputs) {
        const std::string* text = failure.inputs.notWholeNumbers.Find(input);
        if (!text)
            continue;
        // R and f below 1 are not used as 0 but replaced, as their warnings said.
        const std::string_view usedInstead = input == In::R   ? kRUsedInstead
                                             : input == In::f ? kFUsedInstead
                                                              : std::string_view();
        explanation.notes.push_back(NotWholeNumberNote(InputLabel(input), *text, usedInstead));
    }
    return explanation;
}

}  // namespace vexno
