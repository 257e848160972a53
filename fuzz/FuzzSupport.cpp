// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "calc/Calculate.h"
#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Real48.h"

namespace vexno::fuzz {
namespace {

// Counts failed build checks so that SettleAndCheckBuild prints every difference before aborting
// once at the end.
int buildProblems = 0;

void Expect(bool ok, const std::string& what)
{
    if (ok)
        return;
    std::fprintf(stderr, "vexno-fuzz: this build computes differently: %s\n", what.c_str());
    ++buildProblems;
}

// Converts through StoreReal48 so that checks can compare the six stored bytes using Real48's
// equality.
Real48 Stored(long double value)
{
    Real48 result;
    StoreReal48(result, value);
    return result;
}

// The class name of the error the operation raises, "" if none.
std::string ErrorOf(const std::function<void()>& operation)
{
    // Flags are cleared first so that an earlier operation's flags cannot be reported for this
    // one, and again after a caught error so that they do not carry into the next check.
    fpu::ClearFlags();
    try {
        operation();
    } catch (const Exception& error) {
        fpu::ClearFlags();
        return std::string(FailureClassName(error.Class()));
    }
    return "";
}

// The window's initial inputs with m 0.63 and beta* 0.1.
class InitialHost : public CalcHost {
public:
    // Spin inputs take their values from InitialInputs; every text input other than m reads as
    // 0.1.
    std::int32_t ReadValue(CalcInput input) override { return InitialInputs::SpinValue(input); }
    std::string ReadText(CalcInput input) override { return input == CalcInput::m ? "0.63" : "0.1"; }
    // Only the button InitialInputs::band reads as checked.
    bool IsBandChecked(int button) override { return button == InitialInputs::band; }
    // Messages and failures are only counted; the start-up run expects both counts to stay 0.
    void ShowMessage(std::string_view, std::string_view, MessageButtons) override { ++messages; }
    void WriteResult(CalcResult result, std::string_view text) override
    {
        // Each result's text goes into the slot indexed by its CalcResult value, so all texts can
        // be compared at once with an expected TCalcResults.
        texts[static_cast<std::size_t>(result)] = text;
    }
    void Fail(CalcFailure) override { ++failures; }

    TCalcResults texts;
    int messages = 0;
    int failures = 0;
};

}  // namespace

std::string DescribeReal48(const Real48& value)
{
    std::string text;
    // Four chars hold two hex digits, the space and the terminating NUL; every byte, the last one
    // too, is followed by a space.
    char part[4];
    for (const std::uint8_t byte : value.bytes) {
        std::snprintf(part, sizeof part, "%02X ", byte);
        text += part;
    }
    return text;
}

void SettleAndCheckBuild()
{
    // A bad floating-point environment aborts at once, since none of the checks below would mean
    // anything in it.
    if (const std::string problem = CheckFloatingPointEnvironment(); !problem.empty()) {
        std::fprintf(stderr, "vexno-fuzz: cannot calculate here: %s\n", problem.c_str());
        std::abort();
    }

    const Real48 sixTenths = MakeReal48(0x80, 0x9A, 0x99, 0x99, 0x99, 0x19);
    // The expected text shows the stored value's difference from 0.6 in its last digits, so this
    // checks LoadReal48 and 15-digit formatting together.
    Expect(FormatGeneral(LoadReal48(sixTenths), ".") == "0.600000000000364",
           "six-byte 0.6 formats as 0.600000000000364");
    Expect(Stored(fpu::Checked::Div(300.0L, 500.0L)) == sixTenths, "300/500 stores as 80 9A 99 99 99 19");

    const struct {
        const char* text;
        Real48 bytes;
    } stores[] = {
        {"0.1", MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
        {"0.63", MakeReal48(0x80, 0x7B, 0x14, 0xAE, 0x47, 0x21)},
        {"-1", MakeReal48(0x81, 0x00, 0x00, 0x00, 0x00, 0x80)},
        {"1E38", MakeReal48(0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16)},
        {"1.7E38", MakeReal48(0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F)},
        {"3E-39", MakeReal48(0x01, 0xFF, 0x27, 0x1E, 0xAB, 0x02)},
        {"2.9E-39", Real48{}},
    };
    for (const auto& store : stores) {
        // Each text is parsed with '.' and then stored; a difference prints both the expected and
        // the produced bytes.
        const Real48 bytes = Stored(ParseDecimal(store.text, "."));
        Expect(bytes == store.bytes, std::string(store.text) + " stores as " + DescribeReal48(store.bytes) + "(got " +
                                         DescribeReal48(bytes) + ")");
    }
    // 1.71E38 must overflow the six-byte store, while 1.7E38 above stores.
    Expect(ErrorOf([] { Stored(ParseDecimal("1.71E38", ".")); }) == "EOverflow", "1.71E38 does not store");

    // Texts paired with their general-format output: 15 significant digits, a tie such as
    // 999999999999999.5 carrying up to 1E15, and small or large values switching to exponent form,
    // as 0.00001 becomes 1E-5.
    const struct {
        const char* text;
        const char* formatted;
    } formats[] = {
        {"1E100", "1E100"},
        {"0.00001", "1E-5"},
        {"-1.5E-7", "-1.5E-7"},
        {"999999999999999.5", "1E15"},
        {"1000000000000005", "1.00000000000001E15"},
        {"123456789012344.5", "123456789012345"},
        {"123456789012345678", "1.23456789012346E17"},
        {"1E4932", "1E4932"},
    };
    for (const auto& format : formats) {
        const std::string text = FormatGeneral(ParseDecimal(format.text, "."), ".");
        Expect(text == format.formatted,
               std::string(format.text) + " formats as " + format.formatted + " (got " + text + ")");
    }
    Expect(FormatGeneral(fpu::Checked::Div(1.0L, 3.0L), ".") == "0.333333333333333",
           "1/3 formats as 0.333333333333333");
    Expect(FormatGeneral(ParseDecimal("123456,789", ","), ",") == "123456,789", "',' separator round trip");
    // 1E4933 lies beyond the Extended range, so parsing must fail with EConvertError.
    Expect(ErrorOf([] { ParseDecimal("1E4933", "."); }) == "EConvertError", "1E4933 is rejected");

    // Ties go to the even neighbour for both signs: 2.5 to 2, -2.5 to -2, 1.5 to 2.
    Expect(RoundToInteger(2.5L) == 2 && RoundToInteger(-2.5L) == -2 && RoundToInteger(1.5L) == 2,
           "rounding to integers goes to the even neighbour");
    Expect(ErrorOf([] { RoundToInteger(2147483647.5L); }) == "EInvalidOp", "2147483647.5 does not round to 32 bits");

    // Each Checked operation must turn its x87 exception into the named error class.
    Expect(ErrorOf([] { fpu::Checked::Div(1.0L, fpu::Pin(0.0L)); }) == "EZeroDivide", "1/0 raises EZeroDivide");
    Expect(ErrorOf([] { fpu::Checked::Div(fpu::Pin(0.0L), fpu::Pin(0.0L)); }) == "EInvalidOp", "0/0 raises EInvalidOp");
    Expect(ErrorOf([] { fpu::Checked::Sqrt(-1.0L); }) == "EInvalidOp", "sqrt(-1) raises EInvalidOp");
    Expect(ErrorOf([] { fpu::Checked::Mul(0x1p16000L, 0x1p16000L); }) == "EOverflow", "2^32000 raises EOverflow");
    Expect(ErrorOf([] { fpu::Checked::Add(0x1p16383L, 0x1p16383L); }) == "EOverflow", "2^16384 raises EOverflow");
    Expect(ErrorOf([] { fpu::Checked::Log10(0.0L); }) == "EZeroDivide", "log10(0) raises EZeroDivide");
    Expect(ErrorOf([] { fpu::Checked::Log10(-1.0L); }) == "EInvalidOp", "log10(-1) raises EInvalidOp");
    Expect(ErrorOf([] { fpu::Checked::Pow10(5000.0L); }) == "EOverflow", "10^5000 raises EOverflow");
    fpu::ClearFlags();
    // Both zeros must give exactly 1, with no rounding error from the power routine.
    Expect(fpu::Checked::Pow10(0.0L) == 1.0L && fpu::Checked::Pow10(-0.0L) == 1.0L, "10^0 is exactly 1");
    Expect(Stored(fpu::Checked::Pow10(-1.0L)) == MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C), "10^-1 stores as 0.1");
    Expect(fpu::Checked::Log10(1000.0L) - 3.0L < 0x1p-60L, "log10(1000) is 3 within a unit in the last place");

    InitialHost host;
    TWorkingValues work;
    // Runs the whole calculation on the initial inputs; all six texts must match, and the host
    // must receive no message and no failure.
    const bool done = Calculate(work, host, ".");
    const TCalcResults expected = {
        "100", "0.333333333333485", "23032.6182022393", "0.149071198499986", "0.00995748332713374", "-143"};
    Expect(done && host.failures == 0 && host.messages == 0 && host.texts == expected,
           "the initial inputs give 100, 0.333333333333485, 23032.6182022393, 0.149071198499986, "
           "0.00995748332713374, -143");
    // Besides the texts, two working values are compared as stored six-byte patterns.
    Expect(work.Ea == MakeReal48(0x8F, 0x01, 0x85, 0x3C, 0xF1, 0x33), "Ea stores as 8F 01 85 3C F1 33");
    Expect(work.GdB == MakeReal48(0x88, 0x8A, 0xA1, 0x3A, 0xDD, 0x8E), "GdB stores as 88 8A A1 3A DD 8E");

    // Aborts only after every check has printed its difference.
    if (buildProblems > 0)
        std::abort();
    // Leaves the x87 flags clear for the first fuzz input.
    fpu::ClearFlags();
}

[[noreturn]] void Violation(std::string_view property, std::string_view details)
{
    // A string_view need not be NUL-terminated, so each one is printed with an explicit length
    // through %.*s.
    std::fprintf(stderr, "\n==== PROPERTY BROKEN: %.*s\n%.*s\n\n", static_cast<int>(property.size()), property.data(),
                 static_cast<int>(details.size()), details.data());
    std::abort();
}

bool Tolerated(std::string_view faultName)
{
    // When the variable is unset, no fault is tolerated.
    const char* list = std::getenv("VEXNO_FUZZ_TOLERATE");
    if (list == nullptr)
        return false;
    std::string_view names(list);
    while (!names.empty()) {
        const std::size_t comma = names.find(',');
        // substr with npos takes the rest, so the last name needs no trailing comma; names must
        // match exactly, so with "a,bc" only "a" and "bc" are tolerated, not "b".
        if (names.substr(0, comma) == faultName)
            return true;
        if (comma == std::string_view::npos)
            break;
        names.remove_prefix(comma + 1);
    }
    return false;
}

std::string Show(std::string_view text)
{
    // Long texts keep their head and tail; the middle is counted.
    constexpr std::size_t kHead = 160, kTail = 60;
    // Only texts over 260 bytes are cut, so at least 41 bytes are elided; for 300 bytes, the first
    // 160 and last 60 are shown and 80 are counted. The pieces are short enough not to be cut
    // again.
    if (text.size() > kHead + kTail + 40)
        return Show(text.substr(0, kHead)) + " ... (" + std::to_string(text.size() - kHead - kTail) + " bytes) ... " +
               Show(text.substr(text.size() - kTail));
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Backslash and quote are escaped as well, so every backslash in the output starts an
        // escape standing for one byte.
        if (byte >= 0x20 && byte < 0x7F && c != '\\' && c != '"') {
            shown += c;
        } else {
            char escape[8];
            // Eight chars fit the four-character escape and its NUL.
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        }
    }
    return shown + "\"";
}

long double ExtendedFromBytes(const ExtendedBytes& bytes)
{
    // Zeroed first because long double may be wider than the 10 bytes copied, which leaves any
    // padding beyond them defined.
    long double value = 0.0L;
    std::memcpy(&value, bytes.data(), bytes.size());
    return value;
}

ExtendedBytes BytesOf(long double value)
{
    ExtendedBytes bytes{};
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

int ExponentField(long double value)
{
    const ExtendedBytes bytes = BytesOf(value);
    // Bytes 8 and 9 hold sign and exponent in little-endian order; masking to 15 bits drops the
    // sign, which SignBit reads from bit 7 of byte 9.
    return (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
}

std::uint64_t Significand(long double value)
{
    std::uint64_t significand = 0;
    // The low 8 bytes are the significand, with its explicit integer bit at bit 63.
    std::memcpy(&significand, BytesOf(value).data(), 8);
    return significand;
}

bool SignBit(long double value)
{
    return (BytesOf(value)[9] & 0x80) != 0;
}

std::string DescribeExtended(long double value)
{
    char text[96];
    // For 1.0 this gives "+ 3FFF 8000000000000000 (1)": field 3FFF is the bias 16383 for exponent
    // 0, and only the integer bit is set.
    std::snprintf(text, sizeof text, "%c %04X %016llX", SignBit(value) ? '-' : '+', ExponentField(value),
                  static_cast<unsigned long long>(Significand(value)));
    std::string described = text;
    // Only patterns the x87 unit accepts as operands are printed as numbers.
    if (ExponentField(value) == 0 || (Significand(value) >> 63) != 0) {
        std::snprintf(text, sizeof text, " (%.21Lg)", value);
        described += text;
    }
    return described;
}

void RaiseFpuFlags()
{
    const long double zero = fpu::Pin(0.0L);
    const long double big = fpu::Pin(0x1p16000L);
    // 0/0 raises invalid, 1/0 raises zero-divide and (2^16000)^2 raises overflow; the results are
    // discarded, only the flags they leave matter.
    fpu::Pin(zero / zero);
    fpu::Pin(fpu::Pin(1.0L) / zero);
    fpu::Pin(big * big);
}

std::vector<std::string_view> Lines(std::string_view input)
{
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        // substr with npos keeps a last line that has no newline; a trailing newline empties the
        // input and ends the loop, so no empty last line is added, while "a\n\nb" gives "a", ""
        // and "b".
        lines.push_back(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace vexno::fuzz
