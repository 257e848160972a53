// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate with random texts in every input.
//
// Input: lines of text, in this order: the decimal separator, then the texts
// of H, h, R, f, P, m, the band line, beta*, f*, L. The band line checks
// button 1..4 for each digit '1'..'4' it holds (none, one or several). A
// missing line keeps the window's initial text. The seven spin box texts are
// read as a spin box reads them, so any text may stand in any input.
//
// Each input runs three times: with a well-behaved window on a fresh working
// record, with a window that leaves x87 error flags raised after every call
// on a record full of leftovers (the outcome must not change), and, when no
// band is checked, on a record whose band constant a previous run left behind.
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>

#include "calc/Calculate.h"
#include "calc/Exceptions.h"
#include "calc/FailureExplanation.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumbers.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;

// Runs each fuzz input through Calculate under a recording window and checks the result against a
// model of the rules. ReadCase turns the input lines into a Case. RecordingHost answers
// Calculate's reads from that Case and logs every read, message, write and failure. Run captures
// that log as an Outcome, and CheckRun compares it with the expected call order and with Predict's
// model. Predict mirrors each step in long double arithmetic against the six-byte real limits. The
// entry point then repeats the run with raised flags and leftover values, and with a kept band
// constant, and requires the same outcome.
constexpr CalcInput kValueInputs[] = {CalcInput::H, CalcInput::h,     CalcInput::R, CalcInput::f,
                                      CalcInput::P, CalcInput::fStar, CalcInput::L};

// The inputs as the window would hold them.
struct Case {
    std::string separator = ".";
    std::string H = Initial(CalcInput::H), h = Initial(CalcInput::h), R = Initial(CalcInput::R),
                f = Initial(CalcInput::f), P = Initial(CalcInput::P);
    // Left unset, both optional texts take their initial text from the separator in use, which is
    // only known once the host resolves it.
    std::optional<std::string> m;  // unset: the initial text with this separator
    // Starts as the single initial band; a band line in the input replaces the whole set, even
    // when that line holds no usable digit.
    std::set<int> bands{InitialInputs::band};
    std::optional<std::string> betaStar;  // unset: the initial text with this separator
    std::string fStar = Initial(CalcInput::fStar), L = Initial(CalcInput::L);

    static std::string Initial(CalcInput input) { return std::string(QuantityOf(input).initialText); }

    // Any input that is not one of the first six falls through to L, so m and beta* must never be
    // asked for here.
    const std::string& ValueText(CalcInput input) const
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
};

// For example ",\n100\n" gives separator "," and H "100", and keeps every later initial text. A
// band line "31x3" checks buttons 1 and 3, and an empty eighth line checks none.
Case ReadCase(std::string_view input)
{
    Case c;
    const std::vector<std::string_view> lines = Lines(input);
    // Generic over the field type, so an optional field becomes set as soon as its line exists,
    // even when the line is empty.
    auto line = [&](std::size_t i, auto& field) {
        if (i < lines.size())
            field = std::string(lines[i]);
    };
    line(0, c.separator);
    line(1, c.H);
    line(2, c.h);
    line(3, c.R);
    line(4, c.f);
    line(5, c.P);
    line(6, c.m);
    if (lines.size() > 7) {
        c.bands.clear();
        for (const char digit : lines[7])
            if (digit >= '1' && digit <= '4')
                c.bands.insert(digit - '0');
    }
    line(8, c.betaStar);
    line(9, c.fStar);
    line(10, c.L);
    return c;
}

// Records every call, in order.
class RecordingHost : public CalcHost {
public:
    // Keeps only a reference to the Case, so the Case must outlive the host.
    RecordingHost(const Case& c, bool raiseFlags) : case_(c), raiseFlags_(raiseFlags) {}
    // The separator the case's run reads and writes with.
    std::string_view Separator() const { return UsableSeparator(case_.separator); }

    std::int32_t ReadValue(CalcInput input) override
    {
        calls.push_back("value " + std::string(InputLabel(input)));
        // Parses the text the way a spin box does, so any text may yield some integer and the read
        // itself never fails.
        const std::int32_t value = ReadSpinEditValue(case_.ValueText(input));
        // Raises the flags after the answer is computed, so they are left up when control returns
        // to Calculate.
        Leave();
        return value;
    }
    std::string ReadText(CalcInput input) override
    {
        calls.push_back("text " + std::string(InputLabel(input)));
        const std::string_view separator = Separator();
        const auto& text = input == CalcInput::m ? case_.m : case_.betaStar;
        Leave();
        // The fallback text is built with the separator in use, so the initial m and beta* always
        // match the separator Calculate parses with.
        return text.value_or(input == CalcInput::m ? InitialInputs::mText(separator)
                                                   : InitialInputs::betaStarText(separator));
    }
    bool IsBandChecked(int button) override
    {
        calls.push_back("band " + std::to_string(button));
        Leave();
        return case_.bands.count(button) > 0;
    }
    void ShowMessage(std::string_view text, std::string_view caption, MessageButtons buttons) override
    {
        calls.push_back("message " + std::string(text) + " | " + std::string(caption) +
                        (buttons == MessageButtons::Ok ? " | OK" : " | OK Cancel"));
        Leave();
    }
    void WriteResult(CalcResult result, std::string_view text) override
    {
        // Stores the result kind as an int so Outcome can compare writes without depending on the
        // enum.
        writes.emplace_back(static_cast<int>(result), std::string(text));
        Leave();
    }
    void Fail(CalcFailure failure) override
    {
        failures.push_back(std::move(failure));
        Leave();
    }

    std::vector<std::string> calls;  // reads and messages
    std::vector<std::pair<int, std::string>> writes;
    std::vector<CalcFailure> failures;

private:
    // Called at the end of every callback, so a messy host leaves the flags raised after each of
    // its calls.
    void Leave()
    {
        if (raiseFlags_)
            RaiseFpuFlags();
    }

    const Case& case_;
    bool raiseFlags_;
};

// One run's outcome, comparable between runs.
struct Outcome {
    bool returned = false;
    std::vector<std::string> calls;
    std::vector<std::pair<int, std::string>> writes;
    // Each failure adds "step class message;", so two failures give two segments and none gives an
    // empty string.
    std::string failure;  // "step class message", or empty

    bool operator==(const Outcome&) const = default;
    std::string Describe() const
    {
        std::string text = returned ? "returned true" : "returned false";
        for (const auto& call : calls)
            text += "\n  " + call;
        for (const auto& [result, written] : writes)
            text += "\n  write " + std::to_string(result) + " " + written;
        if (!failure.empty())
            text += "\n  fail " + failure;
        return text;
    }
};

Outcome Run(RecordingHost& host, TWorkingValues& work)
{
    // Clears before the run so it starts from clean flags, and clears after so raised flags cannot
    // spill into the next run.
    fpu::ClearFlags();
    Outcome outcome;
    outcome.returned = Calculate(work, host, host.Separator());
    fpu::ClearFlags();
    // Copies the host's logs, so a later change to the host cannot alter a stored Outcome.
    outcome.calls = host.calls;
    outcome.writes = host.writes;
    for (const CalcFailure& failure : host.failures)
        outcome.failure += std::to_string(failure.step) + " " + std::string(FailureClassName(failure.errorClass)) +
                           " " + failure.message + ";";
    return outcome;
}

// Leftovers of earlier runs, made from the input's bytes.
void FillWithLeftovers(TWorkingValues& work, std::string_view input)
{
    // Folds each input byte into the state, so the same input always yields the same leftovers and
    // different inputs usually differ.
    std::uint64_t state = 0x9E3779B97F4A7C15ULL ^ input.size();
    for (const char c : input)
        state = (state ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Returns the top byte of each step, which is more varied than the low bits of this kind
        // of generator.
        return static_cast<std::uint8_t>(state >> 56);
    };
    for (Real48* member :
         {&work.H, &work.h, &work.lambda, &work.hm1, &work.R, &work.Ea, &work.m, &work.P, &work.beta, &work.betaStar,
          &work.f, &work.fStar, &work.A, &work.Kb, &work.G, &work.GdB, &work.L, &work.k})
        for (std::uint8_t& byte : member->bytes)
            byte = next();
    // r is a long double, not a six-byte real, so it gets one byte scaled by 1000 and ranges from
    // 0 to 255000.
    work.r = static_cast<long double>(next()) * 1000.0L;
}

// The band constants, as the nearest Extended values of 0.468, 0.377, 0.325
// and 0.403 stored as six-byte reals.
Real48 BandConstant(int button)
{
    static const char* const kTexts[] = {"0.468", "0.377", "0.325", "0.403"};
    // Parses the text to the nearest long double and keeps the stored bytes, so Predict and the
    // kept-band run use the same constant. The button must be 1 to 4.
    return ExpectStore(std::strtold(kTexts[button - 1], nullptr)).bytes;
}

// ---- What the rules predict -------------------------------------------------

constexpr long double kTop = 0x1p127L - 0x1p86L;        // stores from here up overflow
// Values whose magnitude falls below this limit are taken as stored as zero, not as an error.
constexpr long double kBottom = 0x1p-128L - 0x1p-169L;  // stores below this give zero
// A value within one part in a billion of a limit counts as near, because the model and Calculate
// may round to opposite sides.
constexpr long double kMargin = 1e-9L;                  // relative; the model rounds differently

// A prediction: failure at a step with a class, success, or unknown when a
// value lies too close to a limit for the model to tell.
struct Prediction {
    int step = 0;  // 0 for success
    FailureClass errorClass = FailureClass::ConvertError;
    bool unknown = false;
    // Records only the first near step, because later ones cannot move the point where certainty
    // ends.
    int unknownFrom = 0;  // the first step with a value near a limit
    // For success:
    long double r = 0, hm1 = 0, Ea = 0, rootRatio = 0, ROverR = 0, gainDb = 0;
};

enum class Side { Below, Near, Above };

// For example, a magnitude of kTop times 1.0000000001 is Near rather than Above, because it lies
// inside the margin.
Side Compare(long double magnitude, long double limit)
{
    if (magnitude < limit * (1 - kMargin))
        return Side::Below;
    if (magnitude > limit * (1 + kMargin))
        return Side::Above;
    return Side::Near;
}

// Works on base-10 logarithms with an absolute margin of 1e-8, so it can place values like 10^5000
// that no long double could hold.
Side CompareLog(long double log10Magnitude, long double limit)
{
    const long double log10Limit = std::log10(limit);
    if (log10Magnitude < log10Limit - 1e-8L)
        return Side::Below;
    if (log10Magnitude > log10Limit + 1e-8L)
        return Side::Above;
    return Side::Near;
}

// A stored text value: nullopt with the error class when step 6 or 8 fails.
std::optional<long double> StoredText(const std::string& text, std::string_view separator, FailureClass& errorClass)
{
    long double value;
    try {
        value = ParseDecimal(text, separator);
    } catch (const EConvertError&) {
        errorClass = FailureClass::ConvertError;
        return std::nullopt;
    }
    const ExpectedStore stored = ExpectStore(value);
    if (stored.kind == ExpectedStore::Overflow) {
        errorClass = FailureClass::Overflow;
        return std::nullopt;
    }
    // A store that underflows yields zero here instead of failing, as in the six-byte format.
    return stored.kind == ExpectedStore::Zero ? 0.0L : stored.value;
}

// The v array follows kValueInputs: H, h, R, f, P, f*, L. The steps and classes returned mirror
// Calculate's numbering, with 0 meaning success.
Prediction Predict(const std::int32_t v[7],
                   const std::string& mText,
                   const std::string& betaText,
                   const std::set<int>& bands,
                   std::string_view separator)
{
    Prediction p;
    auto near = [&](int step) {
        if (!p.unknown)
            p.unknownFrom = step;
        p.unknown = true;
    };
    auto fail = [&](int step, FailureClass errorClass) {
        p.step = step;
        p.errorClass = errorClass;
        // Returns a copy of p, so success values computed before the failing step come along,
        // along with any near marks.
        return p;
    };
    const long double H = v[0], h = v[1], fStar = v[5], L = v[6];
    // The model uses R 1 for R below 1 and f 100 for f below 1, matching the step 3 and 4 warnings
    // CheckRun expects.
    const long double R = v[2] < 1 ? 1 : v[2];
    const long double f = v[3] < 1 ? 100 : v[3];
    const long double P = v[4] * 0.001L;

    FailureClass errorClass = FailureClass::ConvertError;
    const std::optional<long double> m = StoredText(mText, separator, errorClass);
    if (!m)
        return fail(6, errorClass);
    // The set is sorted, so rbegin is the highest checked button: with 1 and 3 checked, Kb comes
    // from 0.325.
    const long double Kb = bands.empty() ? 0.0L : Real48Value(BandConstant(*bands.rbegin()));
    const std::optional<long double> betaStar = StoredText(betaText, separator, errorClass);
    if (!betaStar)
        return fail(8, errorClass);

    // The square roots of negative H or h are the invalid operation at step 11.
    if (H < 0 || h < 0)
        return fail(11, FailureClass::InvalidOp);
    // r is computed before the H == 0 test, since sqrt(0) is defined and only the division at step
    // 13 fails.
    p.r = 4.12L * (std::sqrt(H) + std::sqrt(h));
    const long double lambda = 300.0L / f;
    if (H == 0)
        return fail(13, FailureClass::ZeroDivide);
    p.hm1 = lambda * R * 1000.0L / (4.0L * H);
    if (P < 0)
        return fail(14, FailureClass::InvalidOp);
    p.rootRatio = std::sqrt(h / H);
    p.ROverR = R / p.r;

    // m is the stored value, so an m that underflowed to zero makes Ea zero and ends the run at
    // step 15.
    p.Ea = 2.18L * *m * H * h * std::sqrt(P) / (R * R * lambda);
    Side side = Compare(std::fabs(p.Ea), kTop);
    if (side == Side::Above)
        return fail(14, FailureClass::Overflow);
    if (side == Side::Near)
        near(14);
    side = Compare(std::fabs(p.Ea), kBottom);
    if (p.Ea == 0 || side == Side::Below)
        return fail(15, Kb == 0 ? FailureClass::InvalidOp : FailureClass::ZeroDivide);
    if (side == Side::Near)
        near(15);

    // A k that would underflow in storage becomes zero, which later makes q zero and fails at step
    // 18 or 19.
    long double k = Kb / p.Ea;
    side = Compare(std::fabs(k), kBottom);
    if (side == Side::Below)
        k = 0;
    if (side == Side::Near)
        near(15);

    if (fStar == 0)
        return fail(16, FailureClass::ZeroDivide);
    if (fStar < 0)
        return fail(16, FailureClass::InvalidOp);
    const long double beta = std::sqrt(f / fStar) * *betaStar;
    side = Compare(std::fabs(beta), kTop);
    if (side == Side::Above)
        return fail(16, FailureClass::Overflow);
    if (side == Side::Near)
        near(16);

    // A = 10^x, handled by its logarithm x, which can be far beyond the range.
    const long double x = -beta * L * 0.1L;
    bool aIsZero = false;
    side = CompareLog(x, kTop);
    if (side == Side::Above)
        return fail(17, FailureClass::Overflow);
    if (side == Side::Near)
        near(17);
    side = CompareLog(x, kBottom);
    if (side == Side::Below)
        aIsZero = true;
    if (side == Side::Near)
        near(17);

    // q stays in plain long double; only its logarithm is compared with the limits below.
    const long double q = k / (lambda * 0.16L);
    // When A is zero, G = q^2 / A divides zero by zero if q is zero and divides by zero otherwise.
    if (aIsZero)
        return fail(18, q == 0 ? FailureClass::InvalidOp : FailureClass::ZeroDivide);
    if (q == 0)
        return fail(19, FailureClass::ZeroDivide);
    // log10 G = 2 log10|q| - x, so G = q^2 / A without forming A itself.
    const long double log10G = 2.0L * std::log10(std::fabs(q)) - x;
    side = CompareLog(log10G, kTop);
    if (side == Side::Above)
        return fail(18, FailureClass::Overflow);
    if (side == Side::Near)
        near(18);
    side = CompareLog(log10G, kBottom);
    if (side == Side::Below)
        return fail(19, FailureClass::ZeroDivide);
    if (side == Side::Near)
        near(19);
    // The gain in decibels is 20 log10 G, taken straight from the logarithm.
    p.gainDb = 20.0L * log10G;
    return p;
}

// The integer a value rounds to, or nullopt when it lies too close to a half.
std::optional<long long> ClearRounding(long double value)
{
    // floor keeps negative values right: -2.7 gives below -3 and fraction 0.3, so it rounds to -3.
    const long double below = std::floor(value);
    const long double fraction = value - below;
    // For example 12.4999999 lies within 1e-6 of a half and gives nullopt, while 12.3 gives 12.
    if (std::fabs(fraction - 0.5L) < 1e-6L)
        return std::nullopt;
    return static_cast<long long>(fraction < 0.5L ? below : below + 1);
}

bool Close(long double actual, long double expected)
{
    // Relative to the expected value, so an expected zero demands an exact zero.
    return std::fabs(actual - expected) <= std::fabs(expected) * kMargin;
}

// ---- Checks -------------------------------------------------------------------

const std::set<int> kFailingSteps = {6, 8, 11, 13, 14, 15, 16, 17, 18, 19};

std::string ExpectedMessage(FailureClass errorClass, const std::string& text)
{
    switch (errorClass) {
    case FailureClass::InvalidOp: return "Invalid floating point operation";
    case FailureClass::ZeroDivide: return "Floating point division by zero";
    case FailureClass::Overflow: return "Floating point overflow";
    // Only the conversion message quotes the failing text, wrapped in single quotes.
    case FailureClass::ConvertError: return "'" + text + "' is not a valid floating point value";
    case FailureClass::OutsideChart: break;
    }
    // Any class not listed above yields this text, which no message can match.
    return "(no such class)";
}

void CheckRun(const Case& c, const RecordingHost& host, bool returned, const std::string& details)
{
    const std::string separator(UsableSeparator(c.separator));
    const std::string mText = c.m.value_or(InitialInputs::mText(separator));
    const std::string betaText = c.betaStar.value_or(InitialInputs::betaStarText(separator));
    std::int32_t values[7];
    for (int i = 0; i < 7; ++i)
        values[i] = ReadIntegerText(c.ValueText(kValueInputs[i])).value_or(0);

    // Exactly one of: six writes, one failure.
    const bool wrote = !host.writes.empty();
    // wrote != !failed holds only when exactly one of the two is true.
    FUZZ_CHECK(wrote != !host.failures.empty(), "a run writes results or fails, never both and never neither", details);
    FUZZ_CHECK(host.failures.size() <= 1, "a run fails at most once", details);
    FUZZ_CHECK(returned == wrote, "Calculate returns true exactly when it wrote the results", details);
    if (wrote) {
        FUZZ_CHECK(host.writes.size() == 6, "a run writes six results", details);
        for (int i = 0; i < 6; ++i)
            FUZZ_CHECK(host.writes[static_cast<std::size_t>(i)].first == i, "the results come in their order", details);
    }
    // A successful run counts as step 25, so every reach() test below passes and all reads are
    // expected.
    const int step = wrote ? 25 : host.failures[0].step;

    // The reads, and the two warnings, step by step up to the failing step.
    std::vector<std::string> expectedCalls;
    // For example, a failure at step 8 expects the five value reads, the m text, four band reads
    // and the beta* text, but no f* or L.
    auto reach = [&](int s) { return step >= s; };
    if (reach(1))
        expectedCalls.push_back("value H");
    if (reach(2))
        expectedCalls.push_back("value h");
    if (reach(3)) {
        expectedCalls.push_back("value R");
        if (values[2] <= 0)
            expectedCalls.push_back("message R must be >0! | Attention! | OK Cancel");
    }
    if (reach(4)) {
        expectedCalls.push_back("value f");
        if (values[3] <= 0)
            expectedCalls.push_back("message f must be >0! | Attention! | OK");
    }
    if (reach(5))
        expectedCalls.push_back("value P");
    if (reach(6))
        expectedCalls.push_back("text m");
    if (reach(7))
        for (int button = 1; button <= 4; ++button)
            expectedCalls.push_back("band " + std::to_string(button));
    if (reach(8))
        expectedCalls.push_back("text beta*");
    if (reach(9))
        expectedCalls.push_back("value f*");
    if (reach(10))
        expectedCalls.push_back("value L");
    FUZZ_CHECK(host.calls == expectedCalls,
               "each input is read at its own step, the warnings come with R and f, and nothing is read after the "
               "failing step",
               details);

    const Prediction predicted = Predict(values, mText, betaText, c.bands, separator);
    const std::string predictedText = "predicted " +
                                      (predicted.step == 0 ? std::string("success")
                                                           : "failure at step " + std::to_string(predicted.step) + " " +
                                                                 std::string(FailureClassName(predicted.errorClass))) +
                                      (predicted.unknown ? " (a value lies near a limit)" : "");

    if (!wrote) {
        const CalcFailure& failure = host.failures[0];
        FUZZ_CHECK(kFailingSteps.count(failure.step) == 1, "a run fails only at a step that can fail", details);
        // Only steps 6 and 8 can raise a conversion error, so any other step's text is not used by
        // the message check.
        const std::string& text = failure.step == 6 ? mText : betaText;
        // A conversion message for a text containing a NUL may differ when that case is tolerated.
        FUZZ_CHECK(failure.message == ExpectedMessage(failure.errorClass, text) ||
                       (Tolerated("nul-in-message") && failure.errorClass == FailureClass::ConvertError &&
                        text.find('\0') != std::string::npos),
                   "the error is one of the four classes with its exact message", details);
        FUZZ_CHECK(failure.errorClass != FailureClass::ConvertError || failure.step == 6 || failure.step == 8,
                   "only the m and beta* texts raise EConvertError", details);

        const TCalcInputs& in = failure.inputs;
        const std::optional<std::int32_t>* read[7] = {&in.H, &in.h, &in.R, &in.f, &in.P, &in.fStar, &in.L};
        // The step at which each value is read, in kValueInputs order; f* and L come after the
        // band and beta* steps.
        const int readAt[7] = {1, 2, 3, 4, 5, 9, 10};
        for (int i = 0; i < 7; ++i)
            FUZZ_CHECK(read[i]->has_value() == (step >= readAt[i]) && (!read[i]->has_value() || **read[i] == values[i]),
                       "the failure carries the inputs read so far", details);
        FUZZ_CHECK(in.mText.has_value() == (step >= 6) && (!in.mText || *in.mText == mText),
                   "the failure carries the m text once read", details);
        FUZZ_CHECK(in.betaStarText.has_value() == (step >= 8) && (!in.betaStarText || *in.betaStarText == betaText),
                   "the failure carries the beta* text once read", details);
        // Like Predict, the carried band is the highest checked button, or 0 when none is checked.
        const int band = c.bands.empty() ? 0 : *c.bands.rbegin();
        FUZZ_CHECK(in.band.has_value() == (step >= 7) && (!in.band || *in.band == band),
                   "the failure carries the last checked band", details);

        const FailureExplanation explanation = ExplainFailure(failure, separator);
        FUZZ_CHECK(!explanation.sentence.empty() && explanation.sentence.back() == '.',
                   "a failure is explained in a sentence", details + "\nexplained " + Show(explanation.sentence));
    }

    const bool sure = !predicted.unknown;
    if (!wrote) {
        const CalcFailure& failure = host.failures[0];
        // Up to the first value near a limit the model is sure; a failure
        // it puts at an earlier step must happen exactly there.
        const bool agrees = failure.step == predicted.step && failure.errorClass == predicted.errorClass;
        // When a value lies near a limit, the failure may come at any step from the first near
        // step up to the predicted failing step, or later when success was predicted.
        FUZZ_CHECK(agrees || (!sure && failure.step >= predicted.unknownFrom &&
                              (predicted.step == 0 || failure.step <= predicted.step)),
                   "a run fails where the rules say it fails", details + "\n" + predictedText);
        return;
    }
    // A success is accepted against a predicted failure only when the model was unsure.
    FUZZ_CHECK(predicted.step == 0 || !sure, "a run succeeds where the rules say it does",
               details + "\n" + predictedText);
    if (predicted.step != 0)
        return;

    // With a digit or 'E' as separator the texts cannot be read back.
    if (separator.size() == 1 &&
        (std::isdigit(static_cast<unsigned char>(separator[0])) || separator == "E" || separator == "e"))
        return;
    // The texts against the formulas in plain Extended arithmetic.
    const auto& texts = host.writes;
    auto number = [&](int i) { return ParseDecimal(texts[static_cast<std::size_t>(i)].second, separator); };
    auto general = [&](int i) {
        return FormatGeneral(number(i), separator) == texts[static_cast<std::size_t>(i)].second;
    };
    // Results 1 to 4 are general-format texts and must round-trip; results 0 and 5 are integers
    // checked against rounding.
    for (int i = 1; i <= 4; ++i)
        FUZZ_CHECK(general(i), "a general result text reads back to the same text", details);
    // Skipped when r lies too close to a half, since the two roundings may then differ.
    if (const auto r = ClearRounding(predicted.r))
        FUZZ_CHECK(texts[0].second == std::to_string(*r), "r is 4.12 (sqrt H + sqrt h), rounded",
                   details + "\nr = " + std::to_string(static_cast<double>(predicted.r)));
    FUZZ_CHECK(Close(number(1), predicted.hm1), "hm1 is 1000 lambda R / (4 H)", details);
    FUZZ_CHECK(Close(number(3), predicted.rootRatio), "the third ratio is sqrt(h/H)", details);
    FUZZ_CHECK(Close(number(4), predicted.ROverR), "R/r is R over the horizon", details);
    // Past a near limit, Ea and the gain may have been stored differently, so only the earlier
    // results are compared.
    if (!sure)
        return;
    FUZZ_CHECK(Close(number(2), predicted.Ea), "Ea is 2.18 m H h sqrt P / (R^2 lambda)", details);
    if (const auto gain = ClearRounding(predicted.gainDb))
        FUZZ_CHECK(texts[5].second == std::to_string(*gain), "the gain is 20 log10 G, rounded",
                   details + "\ngain = " + std::to_string(static_cast<double>(predicted.gainDb)));
}

std::string DescribeCase(const Case& c)
{
    std::string text =
        "separator " + Show(c.separator) + " (in use " + Show(std::string(UsableSeparator(c.separator))) + ")";
    const char* names[7] = {"H", "h", "R", "f", "P", "f*", "L"};
    for (int i = 0; i < 7; ++i)
        text += "\n" + std::string(names[i]) + " " + Show(c.ValueText(kValueInputs[i]));
    // Shows "(initial)" for texts the input never set, since their value depends on the separator.
    text += "\nm " + (c.m ? Show(*c.m) : "(initial)") + "\nbeta* " + (c.betaStar ? Show(*c.betaStar) : "(initial)");
    text += "\nbands";
    for (const int band : c.bands)
        text += " " + std::to_string(band);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Runs once before any input, ahead of every call to the test function.
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Case c = ReadCase(input);

    RecordingHost host(c, false);
    TWorkingValues fresh;
    // The first run uses a default working record and a host that raises no flags, and sets the
    // outcome the later runs must reproduce.
    const Outcome clean = Run(host, fresh);
    const std::string details = DescribeCase(c) + "\noutcome: " + clean.Describe();
    CheckRun(c, host, clean.returned, details);

    RecordingHost messyHost(c, true);
    TWorkingValues leftovers;
    // Every stored real gets bytes derived from the input, so stale values cannot hide behind
    // zeros.
    FillWithLeftovers(leftovers, input);
    if (c.bands.empty())
        leftovers.Kb = Real48{};
    const Outcome messy = Run(messyHost, leftovers);
    FUZZ_CHECK(messy == clean,
               "neither x87 flags left raised by the window nor an earlier run's values change the outcome",
               details + "\nwith leftovers: " + messy.Describe());

    if (c.bands.empty()) {
        // The band constant an earlier run left behind is used as if its button were checked.
        const int button = 1 + static_cast<int>(size % 4);
        RecordingHost keptHost(c, false);
        TWorkingValues previous;
        previous.Kb = BandConstant(button);
        Outcome kept = Run(keptHost, previous);
        Case checked = c;
        checked.bands = {button};
        RecordingHost checkedHost(checked, false);
        TWorkingValues fresh2;
        Outcome withButton = Run(checkedHost, fresh2);
        // The button reads differ, nothing else.
        auto isBandRead = [](const std::string& call) { return call.starts_with("band "); };
        // The band reads answer differently between the two runs, so those lines are dropped and
        // the rest must match.
        std::erase_if(kept.calls, isBandRead);
        std::erase_if(withButton.calls, isBandRead);
        FUZZ_CHECK(kept == withButton, "with no band checked the previous band constant stays",
                   details + "\nkept band " + std::to_string(button) + ": " + kept.Describe() +
                       "\nchecked: " + withButton.Describe());
    }
    return 0;
}
