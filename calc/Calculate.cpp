// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Calculate.h"

#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/InputNotes.h"
#include "calc/NumberText.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

using fpu::Checked;

// Constants written straight into their six-byte variables.
const Real48 kOne = MakeReal48(0x81, 0x00, 0x00, 0x00, 0x00, 0x00);
const Real48 kHundred = MakeReal48(0x87, 0x00, 0x00, 0x00, 0x00, 0x48);
const Real48 kBandConstants[4] = {
    MakeReal48(0x7F, 0x0E, 0x2D, 0xB2, 0x9D, 0x6F),  // I     0.468
    MakeReal48(0x7F, 0x2F, 0xDD, 0x24, 0x06, 0x41),  // II    0.377
    MakeReal48(0x7F, 0x66, 0x66, 0x66, 0x66, 0x26),  // III   0.325
    MakeReal48(0x7F, 0x93, 0x18, 0x04, 0x56, 0x4E),  // IV,V  0.403
};

// The warnings are marked for the catalogues; hosts translate them as they
// show them, and the JSON layouts keep them as they are.
constexpr const char* kAttention = Translatable("Attention!");

// The formulas' constants, as the compiler rounds their decimal literals.
constexpr Extended k4_12 = ExtendedConstant(0x83D70A3D70A3D70A, -61);
constexpr Extended k2_18 = ExtendedConstant(0x8B851EB851EB851F, -62);
constexpr Extended k0_1 = ExtendedConstant(0xCCCCCCCCCCCCCCCD, -67);
constexpr Extended k0_16 = ExtendedConstant(0xA3D70A3D70A3D70A, -66);
constexpr Extended k0_001 = ExtendedConstant(0x83126E978D4FDF3B, -73);
#if !VEXNO_EXTENDED_SOFT
static_assert(k4_12 == 4.12L && k2_18 == 2.18L && k0_1 == 0.1L && k0_16 == 0.16L && k0_001 == 0.001L);
#endif

Extended Load(const Real48& value)
{
    return LoadReal48(value);
}

// The two ways the formulas run. Trial: no operation is tested on its own;
// the flags stay raised, and are tested once per step, before its store.
// FirstError: each operation and each store is tested, for the operation
// that fails a step and the flags it raised; the checked operations would
// have thrown for them. Both stop after the step of the first error, which
// stores nothing, as when its operation threw. Throwing is what a failed run
// costs most, so neither throws.
struct TrialRun {
    using Ops = fpu::Unchecked;
    bool failed = false;
    bool Failed() const { return failed; }
    void Store(Real48& dest, Extended value)
    {
        if (fpu::ErrorRaised() || !TryStoreReal48(dest, value))
            failed = true;
    }
    void Keep(Extended& dest, Extended value)
    {
        if (fpu::ErrorRaised())
            failed = true;
        else
            dest = value;
    }
};

constexpr std::uint16_t kErrorFlags = fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow;

// The unchecked operations, each followed by a look at the flags until one
// has raised any. The flags are sticky, so the first look that finds one
// finds exactly the flags of the operation that raised it. Per thread, as
// the flags are.
struct FirstErrorOps {
    static inline thread_local std::uint16_t status = 0;

    static Extended Add(Extended a, Extended b) { return Tested(fpu::Unchecked::Add(a, b)); }
    static Extended Mul(Extended a, Extended b) { return Tested(fpu::Unchecked::Mul(a, b)); }
    static Extended Div(Extended a, Extended b) { return Tested(fpu::Unchecked::Div(a, b)); }
    static Extended Sqrt(Extended x) { return Tested(fpu::Unchecked::Sqrt(x)); }
    static Extended Pow10(Extended x) { return Tested(fpu::Unchecked::Pow10(x)); }
    static Extended Log10(Extended x) { return Tested(fpu::Unchecked::Log10(x)); }

private:
    static Extended Tested(Extended result)
    {
        if (status == 0) {
            if (const std::uint16_t now = fpu::StatusWord(); now & kErrorFlags)
                status = now;
        }
        return result;
    }
};

// A step that fails stores nothing, as when its operation threw.
struct FirstErrorRun {
    using Ops = FirstErrorOps;
    FirstErrorRun() { Ops::status = 0; }
    static bool Failed() { return Ops::status != 0; }
    static void Store(Real48& dest, Extended value)
    {
        if (!Failed() && !TryStoreReal48(dest, value))
            Ops::status = fpu::kOverflow;
    }
    static void Keep(Extended& dest, Extended value)
    {
        if (!Failed())
            dest = value;
    }
};

// The class of error a checked operation throws for the flags it raised,
// and that error's text.
FailureClass MathErrorClass(std::uint16_t status)
{
    if (status & fpu::kInvalid)
        return FailureClass::InvalidOp;
    if (status & fpu::kZeroDivide)
        return FailureClass::ZeroDivide;
    return FailureClass::Overflow;
}

std::string_view MathErrorMessage(FailureClass failureClass)
{
    switch (failureClass) {
    case FailureClass::InvalidOp: return kInvalidOpMessage;
    case FailureClass::ZeroDivide: return kZeroDivideMessage;
    default: return kOverflowMessage;
    }
}

// The last text read into one of the decimal inputs on this thread, and
// the six bytes it gave. A batch's lines mostly repeat m and beta*, and
// reading a text costs a tenth of a run.
struct StoredDecimal {
    std::string text, separator;
    Real48 stored;
    bool valid = false;
};

// Reads a decimal text into its six-byte variable, as ParseDecimal and
// StoreReal48 would, but returns false with the failure they would throw:
// in a batch, texts that are not numbers or do not fit are common, and a
// throw costs many times what the rest of the run does.
bool StoreDecimal(Real48& dest,
                  std::string_view text,
                  std::string_view separator,
                  StoredDecimal& last,
                  FailureClass& failure)
{
    if (last.valid && text == last.text && separator == last.separator) {
        dest = last.stored;
        return true;
    }
    const std::optional<Extended> value = TryParseDecimal(text, separator);
    if (!value) {
        failure = FailureClass::ConvertError;
        return false;
    }
    if (!TryStoreReal48(dest, *value)) {
        failure = FailureClass::Overflow;
        return false;
    }
    last.text.assign(text);
    last.separator.assign(separator);
    last.stored = dest;
    last.valid = true;
    return true;
}

thread_local StoredDecimal lastM, lastBetaStar;

// A spin box's value, noting its text when that is not a whole number.
std::int32_t ReadSpin(CalcHost& host, CalcInput input, TCalcInputs& in)
{
    const std::int32_t value = host.ReadValue(input);
    if (value == 0) {
        std::optional<std::string> text = host.ReadSpinText(input);
        if (text && !IsWholeNumberText(*text))
            in.notWholeNumbers.Set(input, std::move(*text));
    }
    return value;
}

// The note for a warning about an input that was not a whole number.
std::string WarningNote(const TCalcInputs& in, CalcInput input, std::string_view symbol, std::string_view usedInstead)
{
    const std::string* text = in.notWholeNumbers.Find(input);
    return text ? NotWholeNumberNote(symbol, *text, usedInstead) : std::string();
}

// Step 11, the radio horizon r from the stored heights.
template <class Ops>
Extended RadioHorizon(const Real48& H, const Real48& h)
{
    const Extended rootH = Ops::Sqrt(Load(H));
    const Extended rooth = Ops::Sqrt(Load(h));
    return Ops::Mul(Ops::Add(rooth, rootH), k4_12);
}

// Steps 23 and 24, the two ratios the m chart is read with.
Extended RootHOverH(const TWorkingValues& w)
{
    return Checked::Sqrt(Checked::Div(Load(w.h), Load(w.H)));
}

Extended ROverR(const TWorkingValues& w)
{
    return Checked::Div(Load(w.R), w.r);
}

// Steps 11 to 19, from the step given on. Both ways run the very same
// operations in the same order on the same values.
template <class Run>
void RunFormulas(TWorkingValues& w, int& step, Run& run, int from = steps::kRadioHorizon)
{
    using Ops = typename Run::Ops;
    switch (from) {
    case steps::kRadioHorizon:  // kept in Extended
        step = steps::kRadioHorizon;
        run.Keep(w.r, RadioHorizon<Ops>(w.H, w.h));
        if (run.Failed())
            return;
        [[fallthrough]];
    case steps::kWavelength:
        step = steps::kWavelength;
        run.Store(w.lambda, Ops::Div(Extended(300), Load(w.f)));
        if (run.Failed())
            return;
        [[fallthrough]];
    case steps::kHm1:
        step = steps::kHm1;
        run.Store(w.hm1, Ops::Div(Ops::Mul(Ops::Mul(Load(w.lambda), Load(w.R)), Extended(1000)),
                                  Ops::Mul(Load(w.H), Extended(4))));
        if (run.Failed())
            return;
        [[fallthrough]];
    case steps::kFieldIntensity: {
        step = steps::kFieldIntensity;
        const Extended product = Ops::Mul(Ops::Mul(Ops::Mul(Load(w.m), k2_18), Load(w.H)), Load(w.h));
        const Extended numerator = Ops::Mul(product, Ops::Sqrt(Load(w.P)));
        const Extended denominator = Ops::Mul(Ops::Mul(Load(w.R), Load(w.R)), Load(w.lambda));
        run.Store(w.Ea, Ops::Div(numerator, denominator));
        if (run.Failed())
            return;
        [[fallthrough]];
    }
    case steps::kBandOverField:
        step = steps::kBandOverField;
        run.Store(w.k, Ops::Div(Load(w.Kb), Load(w.Ea)));
        if (run.Failed())
            return;
        [[fallthrough]];
    case steps::kBeta:
        step = steps::kBeta;
        run.Store(w.beta, Ops::Mul(Ops::Sqrt(Ops::Div(Load(w.f), Load(w.fStar))), Load(w.betaStar)));
        if (run.Failed())
            return;
        [[fallthrough]];
    case steps::kFeederFactor: {
        step = steps::kFeederFactor;
        const Extended exponent = Ops::Mul(Ops::Mul(Ops::Mul(Load(w.beta), Extended(-1)), Load(w.L)), k0_1);
        run.Store(w.A, Ops::Pow10(exponent));
        if (run.Failed())
            return;
        [[fallthrough]];
    }
    case steps::kGain: {
        step = steps::kGain;
        const Extended q = Ops::Div(Load(w.k), Ops::Mul(Load(w.lambda), k0_16));
        run.Store(w.G, Ops::Div(Ops::Mul(q, q), Load(w.A)));
        if (run.Failed())
            return;
        [[fallthrough]];
    }
    case steps::kGainDb:
        step = steps::kGainDb;
        run.Store(w.GdB, Ops::Mul(Ops::Log10(Load(w.G)), Extended(20)));
        break;
    default: break;
    }
}

}  // namespace

void NotWholeNumberTexts::Set(CalcInput input, std::string text)
{
    for (auto& [kept, keptText] : texts_) {
        if (kept == input) {
            keptText = std::move(text);
            return;
        }
    }
    texts_.emplace_back(input, std::move(text));
}

const std::string* NotWholeNumberTexts::Find(CalcInput input) const
{
    for (const auto& [kept, text] : texts_)
        if (kept == input)
            return &text;
    return nullptr;
}

ChartRatios ChartRatiosOf(const TWorkingValues& w)
{
    return {RootHOverH(w), ROverR(w)};
}

std::optional<ChartRatios> ChartRatiosFor(std::int32_t H, std::int32_t h, std::int32_t R)
{
    // Steps 1 to 3 and 11 as a run takes them, then steps 23 and 24.
    TWorkingValues w;
    StoreWholeNumber(w.H, H);
    StoreWholeNumber(w.h, h);
    StoreWholeNumber(w.R, R);
    if (Load(w.R) < Extended(1))
        w.R = kOne;
    fpu::ClearFlags();
    try {
        w.r = RadioHorizon<Checked>(w.H, w.h);
        return ChartRatiosOf(w);
    } catch (const Exception&) {
        fpu::ClearFlags();
        return std::nullopt;
    }
}

bool Calculate(TWorkingValues& w, CalcHost& host, std::string_view separator)
{
    separator = UsableSeparator(separator);
    TCalcInputs in;
    int step = 0;
    // The six texts, kept in fixed buffers until all are made.
    struct {
        GeneralText r, hm1, Ea, rootHOverH, ROverR, gain;
    } texts;
    // A failed run hands the host its step, error and the inputs read so far.
    const auto fail = [&](FailureClass failureClass, std::string message) {
        fpu::ClearFlags();
        host.Fail(CalcFailure{step, failureClass, std::move(message), std::move(in)});
        return false;
    };
    const auto failToStoreDecimal = [&](FailureClass failureClass, std::string_view text) {
        return fail(failureClass, failureClass == FailureClass::ConvertError ? NotAFloatMessage(text)
                                                                             : std::string(kOverflowMessage));
    };
    try {
        step = steps::kReadH;
        in.H = ReadSpin(host, CalcInput::H, in);
        StoreWholeNumber(w.H, *in.H);

        step = steps::kReadh;
        in.h = ReadSpin(host, CalcInput::h, in);
        StoreWholeNumber(w.h, *in.h);

        step = steps::kReadR;
        in.R = ReadSpin(host, CalcInput::R, in);
        StoreWholeNumber(w.R, *in.R);
        if (Load(w.R) < Extended(1)) {
            host.ShowMessageWithNote(Translatable("R must be >0!"), kAttention, MessageButtons::OkCancel,
                                     WarningNote(in, CalcInput::R, "R", kRUsedInstead));
            w.R = kOne;
        }

        step = steps::kReadf;
        in.f = ReadSpin(host, CalcInput::f, in);
        StoreWholeNumber(w.f, *in.f);
        if (Load(w.f) < Extended(1)) {
            host.ShowMessageWithNote(Translatable("f must be >0!"), kAttention, MessageButtons::Ok,
                                     WarningNote(in, CalcInput::f, "f", kFUsedInstead));
            w.f = kHundred;
        }

        step = steps::kReadP;  // watts to kilowatts, by the Extended 0.001
        in.P = ReadSpin(host, CalcInput::P, in);
        fpu::ClearFlags();  // whatever the host ran may have left flags behind
        StoreReal48(w.P, Checked::Mul(*in.P, k0_001));

        step = steps::kReadm;
        in.mText = host.ReadText(CalcInput::m);
        if (FailureClass failure{}; !StoreDecimal(w.m, *in.mText, separator, lastM, failure))
            return failToStoreDecimal(failure, *in.mText);

        step = steps::kReadBand;  // the last checked button wins; none keeps the previous Kb
        in.band = 0;
        for (int button = 1; button <= 4; ++button) {
            if (host.IsBandChecked(button)) {
                w.Kb = kBandConstants[button - 1];
                in.band = button;
            }
        }

        step = steps::kReadBetaStar;
        in.betaStarText = host.ReadText(CalcInput::betaStar);
        if (FailureClass failure{}; !StoreDecimal(w.betaStar, *in.betaStarText, separator, lastBetaStar, failure))
            return failToStoreDecimal(failure, *in.betaStarText);

        step = steps::kReadFStar;
        in.fStar = ReadSpin(host, CalcInput::fStar, in);
        StoreWholeNumber(w.fStar, *in.fStar);

        step = steps::kReadL;
        in.L = ReadSpin(host, CalcInput::L, in);
        StoreWholeNumber(w.L, *in.L);

        // Steps 11 to 19: the formulas. No foreign code runs between their
        // operations, so the flags are cleared once here.
        fpu::ClearFlags();
        TrialRun trial;
        RunFormulas(w, step, trial);
        if (trial.Failed()) {
            // The steps before this one ran clean and stored what they
            // store, and this one stored nothing: run it again, each
            // operation tested, for the operation that failed it and its
            // flags.
            fpu::ClearFlags();
            FirstErrorRun checked;
            RunFormulas(w, step, checked, step);
            if (checked.Failed()) {
                const FailureClass failureClass = MathErrorClass(FirstErrorOps::status);
                return fail(failureClass, std::string(MathErrorMessage(failureClass)));
            }
        }

        // Steps 20 to 25 cannot fail: H and h are at least 1 and r is positive.
        step = steps::kTextR;
        FormatIntegerText(RoundToInteger(w.r), texts.r);
        step = steps::kTextHm1;
        FormatGeneralText(Load(w.hm1), separator, texts.hm1);
        step = steps::kTextEa;
        FormatGeneralText(Load(w.Ea), separator, texts.Ea);
        step = steps::kTextRootHOverH;
        FormatGeneralText(RootHOverH(w), separator, texts.rootHOverH);
        step = steps::kTextROverR;
        FormatGeneralText(ROverR(w), separator, texts.ROverR);
        step = steps::kTextGain;
        FormatIntegerText(RoundToInteger(Load(w.GdB)), texts.gain);
    } catch (const Exception& error) {
        return fail(error.Class(), error.Message());
    }
    host.WriteResult(CalcResult::r, texts.r.view());
    host.WriteResult(CalcResult::hm1, texts.hm1.view());
    host.WriteResult(CalcResult::Ea, texts.Ea.view());
    host.WriteResult(CalcResult::rootHOverH, texts.rootHOverH.view());
    host.WriteResult(CalcResult::ROverR, texts.ROverR.view());
    host.WriteResult(CalcResult::gain, texts.gain.view());
    return true;
}

}  // namespace vexno
