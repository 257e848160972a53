// SPDX-License-Identifier: GPL-3.0-or-later
// Writing Extended values in general format, and rounding them to integers.
//
// Input: 10 bytes of an x87 Extended pattern (denormals, pseudo-denormals,
// unnormals, NaNs and infinities included), then optionally the decimal
// separator (one character; digits and 'E'/'e' are taken as '.' since a text
// written with them cannot be read back unambiguously).
#include <cctype>
#include <cmath>
#include <cstring>

#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumbers.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;

// Nearest integer with ties to even, worked out on the bits; nullopt where
// the result does not fit 32 bits or the pattern is no number.
std::optional<std::int32_t> ExpectRounding(long double value)
{
    // The field and significand are read from the stored bytes, so the checks below can also sort
    // patterns that are not ordinary numbers.
    const int field = ExponentField(value);
    const std::uint64_t significand = Significand(value);
    // Field 0 holds zeros, denormals and pseudo-denormals, all far below 0.5, so either sign
    // rounds to 0 without looking at the significand.
    if (field == 0)
        return 0;  // at most 2^-16381
    // The top field (infinities, NaNs) and any other pattern with bit 63, the explicit integer
    // bit, clear are expected to raise EInvalidOp, which CheckRounding matches against nullopt.
    if (field == 0x7FFF || (significand >> 63) == 0)
        return std::nullopt;
    const int exponent = field - 16383;  // value = significand / 2^63 * 2^exponent
    // With exponent 32 or more the magnitude is at least 2^32, beyond 32 bits in either sign;
    // exponent 31 stays here because -2^31 still fits.
    if (exponent >= 32)
        return std::nullopt;
    std::int64_t magnitude;
    // Below 2^-1 the value is under 0.5 and rounds to 0.
    if (exponent < -1) {
        magnitude = 0;
    } else if (exponent == -1) {
        magnitude = significand > (std::uint64_t{1} << 63) ? 1 : 0;  // exactly 0.5 goes to 0
    } else {
        // Bits below position 63-exponent form the fraction. For 2.5 (exponent 1, significand
        // 0xA000000000000000), fractionBits is 62, whole is 2 and fraction equals half (2^61), so
        // the even 2 is kept. Exponent is 0..31 here, so every shift is in range.
        const int fractionBits = 63 - exponent;
        const std::uint64_t whole = significand >> fractionBits;
        const std::uint64_t fraction = significand & ((std::uint64_t{1} << fractionBits) - 1);
        const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
        magnitude = static_cast<std::int64_t>(whole);
        if (fraction > half || (fraction == half && (whole & 1)))
            ++magnitude;
    }
    // The magnitude is rounded first and the sign applied afterwards, so ties are symmetric: -2.5
    // gives -2 just as 2.5 gives 2.
    const std::int64_t rounded = SignBit(value) ? -magnitude : magnitude;
    // 2147483647.5 is a tie with an odd whole part, so it rounds to 2147483648 and is rejected
    // here.
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

void CheckRounding(long double value)
{
    const std::optional<std::int32_t> expected = ExpectRounding(value);
    std::optional<std::int32_t> rounded;
    std::string error;
    // Flags are cleared around the call so that neither stale flags nor those left by a raised
    // EInvalidOp reach the formatting checks that follow.
    fpu::ClearFlags();
    try {
        rounded = RoundToInteger(value);
    } catch (const EInvalidOp& e) {
        error = e.what();
    }
    fpu::ClearFlags();
    const std::string details = "value " + DescribeExtended(value) + "\nexpected " +
                                (expected ? std::to_string(*expected) : std::string("EInvalidOp")) + "\ngot " +
                                (rounded ? std::to_string(*rounded) : "EInvalidOp " + Show(error));
    // Two nullopts compare equal, so an expected failure is matched by a caught EInvalidOp; a
    // value on one side and a failure on the other is a violation.
    FUZZ_CHECK(rounded == expected, "RoundToInteger rounds to nearest, ties to even, within 32 bits", details);
    if (!rounded)
        FUZZ_CHECK(error == "Invalid floating point operation", "EInvalidOp carries its message", details);
    else
        FUZZ_CHECK(FormatInteger(*rounded) == std::to_string(*rounded), "FormatInteger writes plain decimal", details);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs shorter than one Extended pattern are skipped; all bytes after the tenth form the
    // separator text.
    if (size < 10)
        return 0;
    ExtendedBytes bytes;
    std::memcpy(bytes.data(), data, 10);
    const long double value = ExtendedFromBytes(bytes);

    std::string separator(reinterpret_cast<const char*>(data) + 10, size - 10);
    separator = UsableSeparator(separator);
    // The test runs on what UsableSeparator returned, so the replacement applies to whatever it
    // made of the input bytes.
    if (separator.size() == 1 &&
        (std::isdigit(static_cast<unsigned char>(separator[0])) || separator == "E" || separator == "e"))
        separator = ".";

    CheckRounding(value);

    fpu::ClearFlags();
    const std::string text = FormatGeneral(value, separator);
    // The in-place writer into a GeneralText buffer must give exactly the text that the returning
    // FormatGeneral gives.
    GeneralText inPlace;
    FormatGeneralText(value, separator, inPlace);
    FUZZ_CHECK(inPlace.view() == text, "both ways of formatting write the same text", Show(text));
    std::string details = "value " + DescribeExtended(value) + " separator " + Show(separator) + "\ntext " + Show(text);

    const int field = ExponentField(value);
    const std::uint64_t significand = Significand(value);
    // Field 0 is tested first because denormals have the integer bit clear and would otherwise
    // fall into the NAN case below.
    if (field == 0) {
        FUZZ_CHECK(text == "0", "zeros and denormals (pseudo-denormals too) are written as 0", details);
        return 0;
    }
    // Only the top field with the integer bit alone (significand 0x8000000000000000) is an
    // infinity; this must come before the broader test below, which would take it as NAN.
    if (field == 0x7FFF && significand == (std::uint64_t{1} << 63)) {
        FUZZ_CHECK(text == "INF", "infinities are written as INF", details);
        return 0;
    }
    if (field == 0x7FFF || (significand >> 63) == 0) {
        FUZZ_CHECK(text == "NAN", "NaNs and patterns without the integer bit are written as NAN", details);
        return 0;
    }

    std::string why;
    const std::optional<WrittenNumber> read = ReadGeneralText(text, separator, why);
    // Violation never returns, so read is dereferenced only after this check holds.
    FUZZ_CHECK(read.has_value(), "the text has the general format's shape", details + "\nwrong: " + why);
    FUZZ_CHECK(read->negative == SignBit(value), "the text has the value's sign", details);

    const ExpectedDigits expected = ExpectDigits(value);
    // ExpectDigits gives a rounded-down and a rounded-up digit string, each with its exponent; the
    // text passes if it matches either pair, and the report lists the second pair only when it
    // differs.
    const bool asDown = read->digits == expected.down && read->exponent == expected.downExponent;
    const bool asUp = read->digits == expected.up && read->exponent == expected.upExponent;
    FUZZ_CHECK(
        asDown || asUp, "the text shows the value rounded to 15 significant digits",
        details + "\nexpected digits " + expected.down + " x10^" + std::to_string(expected.downExponent) +
            (expected.up != expected.down ? " or " + expected.up + " x10^" + std::to_string(expected.upExponent) : ""));

    long double reread = 0.0L;
    try {
        // Violation is noreturn, so reread is used below only when parsing succeeded.
        reread = ParseDecimal(text, separator);
    } catch (const EConvertError&) {
        Violation("every text FormatGeneral writes reads back", details);
    }
    // A value just above the smallest normal one can be written with digits
    // whose value is a denormal, which is written as 0.
    if (ExponentField(reread) == 0 && field == 1)
        return 0;
    // Formatting must be stable: the value read back from the text must format to the very same
    // text.
    const std::string again = FormatGeneral(reread, separator);
    FUZZ_CHECK(again == text, "the text read back formats to the same text",
               details + "\nread back " + DescribeExtended(reread) + "\nformats as " + Show(again));
    return 0;
}
