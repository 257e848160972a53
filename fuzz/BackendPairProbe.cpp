// SPDX-License-Identifier: GPL-3.0-or-later
// The core's side of fuzz/BackendPair.h, compiled once for each backend.
#include <cstring>

#include "calc/Calculate.h"
#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "calc/Real48.h"
#include "fuzz/BackendPair.h"

#if VEXNO_EXTENDED_SOFT
// The suffix makes this one source define either the Soft or the X87 functions declared in
// BackendPair.h, depending on the build.
#define VEXNO_PROBE(name) name##Soft
#else
#define VEXNO_PROBE(name) name##X87
#endif

namespace backendpair {
namespace {

using namespace vexno;

// Lays the value out as ten bytes. Bytes 0 to 7 hold the significand, lowest byte first. Bytes 8
// and 9 hold the exponent field with the sign in bit 15. For example, exponentField 0x3FFF with
// negative set gives 0xBFFF, so byte 8 is 0xFF and byte 9 is 0xBF.
std::array<std::uint8_t, 10> BitsOf(Extended value)
{
    const ExtendedParts parts = PartsOf(value);
    std::array<std::uint8_t, 10> bits{};
    for (int i = 0; i < 8; ++i)
        bits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(parts.significand >> (8 * i));
    const auto signAndExponent = static_cast<std::uint16_t>(parts.exponentField | (parts.negative ? 0x8000 : 0));
    bits[8] = static_cast<std::uint8_t>(signAndExponent);
    bits[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
    return bits;
}

// Reads the layout that BitsOf writes. The x87 build copies the ten bytes into a zeroed long
// double, and the software build fills its two fields from the same bytes.
Extended FromBits(const std::array<std::uint8_t, 10>& bits)
{
#if VEXNO_EXTENDED_SOFT
    SoftFloat80 x;
    std::memcpy(&x.significand, bits.data(), 8);
    std::memcpy(&x.signExponent, bits.data() + 8, 2);
    return Extended(x);
#else
    long double value = 0;
    std::memcpy(&value, bits.data(), 10);
    return value;
#endif
}

// Serves the job's texts as the window's inputs and collects every result text, warning and
// failure into the outcome.
class JobHost : public CalcHost {
public:
    JobHost(const CalculateJob& job, CalculateOutcome& outcome) : job_(job), outcome_(outcome) {}
    std::int32_t ReadValue(CalcInput input) override
    {
        // kOrder follows the order of spinTexts (H, h, R, f, P, f*, L). An input not listed reads
        // as 0.
        static constexpr CalcInput kOrder[] = {CalcInput::H, CalcInput::h,     CalcInput::R, CalcInput::f,
                                               CalcInput::P, CalcInput::fStar, CalcInput::L};
        for (std::size_t i = 0; i < 7; ++i)
            if (kOrder[i] == input)
                return ReadSpinEditValue(job_.spinTexts[i]);
        return 0;
    }
    // Any text input other than m reads the beta* text.
    std::string ReadText(CalcInput input) override { return input == CalcInput::m ? job_.m : job_.betaStar; }
    // Band buttons are numbered 1 to 4 and map to bands[0] to bands[3].
    bool IsBandChecked(int button) override { return job_.bands[static_cast<std::size_t>(button - 1)]; }
    void ShowMessage(std::string_view text, std::string_view, MessageButtons) override
    {
        outcome_.messages.emplace_back(text);
    }
    void WriteResult(CalcResult, std::string_view text) override { outcome_.texts.emplace_back(text); }
    // A later call overwrites an earlier one, so only the last failure remains.
    void Fail(CalcFailure failure) override
    {
        outcome_.failedStep = failure.step;
        outcome_.errorClass = std::string(FailureClassName(failure.errorClass));
        outcome_.message = std::move(failure.message);
    }

private:
    const CalculateJob& job_;
    CalculateOutcome& outcome_;
};

}  // namespace

CalculateOutcome VEXNO_PROBE(Calculate)(const CalculateJob& job)
{
    CalculateOutcome outcome;
    JobHost host(job, outcome);
    TWorkingValues work;
    Calculate(work, host, UsableSeparator(job.separator));
    // Every working value is appended in a fixed order, six bytes each, followed by r's ten bytes.
    // A difference in any intermediate value therefore breaks the equality, even after a failed
    // run.
    for (const Real48* value :
         {&work.H, &work.h, &work.lambda, &work.hm1, &work.R, &work.Ea, &work.m, &work.P, &work.beta, &work.betaStar,
          &work.f, &work.fStar, &work.A, &work.Kb, &work.G, &work.GdB, &work.L, &work.k})
        outcome.record.insert(outcome.record.end(), value->bytes.begin(), value->bytes.end());
    const auto r = BitsOf(work.r);
    outcome.record.insert(outcome.record.end(), r.begin(), r.end());
    return outcome;
}

ParseOutcome VEXNO_PROBE(Parse)(const std::string& text, const std::string& separator)
{
    ParseOutcome outcome;
    // On a parse error, bits stays all zero and error holds the class name and the message.
    try {
        outcome.bits = BitsOf(ParseDecimal(text, UsableSeparator(separator)));
    } catch (const Exception& error) {
        outcome.error = std::string(FailureClassName(error.Class())) + ": " + error.Message();
    }
    return outcome;
}

PatternOutcome VEXNO_PROBE(Pattern)(const std::array<std::uint8_t, 10>& bits, const std::string& separator)
{
    PatternOutcome outcome;
    const Extended value = FromBits(bits);
    // Flags are cleared here and again before the store, so neither stage starts with flags raised
    // by the call before it.
    fpu::ClearFlags();
    outcome.text = FormatGeneral(value, UsableSeparator(separator));
    try {
        outcome.rounded = std::to_string(RoundToInteger(value));
    } catch (const Exception& error) {
        // Only the class name is kept, so the two backends are compared on the kind of error
        // alone.
        outcome.rounded = std::string(FailureClassName(error.Class()));
    }
    fpu::ClearFlags();
    Real48 stored;
    // The stored bytes are kept and loaded back even when the store fails, so both backends'
    // partial results are compared too.
    outcome.storeFailed = !TryStoreReal48(stored, value);
    outcome.stored = stored.bytes;
    outcome.loaded = BitsOf(LoadReal48(stored));
    return outcome;
}

}  // namespace backendpair
