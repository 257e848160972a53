// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/ReferenceNumbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/FuzzSupport.h"

namespace vexno::fuzz {
namespace {

// Accepts only the ASCII digits, without regard to locale.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns 0..15 for a hexadecimal digit in either case, and -1 for any other character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Counts consecutive digits starting at from. The count is 0 when from is at or past the end.
std::size_t DigitRun(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return end - from;
}

// For example, "007" gives "7". Both "000" and "" give an empty view.
std::string_view WithoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

}  // namespace

// Classifies the value by its x87 fields first, then rounds the magnitude to 40 bits and checks
// the six-byte exponent range.
ExpectedStore ExpectStore(long double value)
{
    ExpectedStore expected;
    const int field = ExponentField(value);
    if (field == 0)
        return expected;  // zeros, denormals, pseudo-denormals: far below 2^-128
    // A non-zero exponent field with the explicit top significand bit clear is an unnormal.
    if (field == 0x7FFF || (Significand(value) >> 63) == 0) {
        // Infinities, NaNs and unnormals are no numbers a store can take.
        expected.kind = ExpectedStore::Overflow;
        return expected;
    }

    int binaryExponent = 0;
    // frexp gives half in [0.5, 1). For example, 3 gives 0.75 with binaryExponent 2.
    const long double half = std::frexp(std::fabs(value), &binaryExponent);  // |value| = half * 2^binaryExponent
    // Scaling by a power of two is exact. For the value 3 the result is 0.75 * 2^40 = 3 * 2^38.
    const long double scaled = std::ldexp(half, 40);                         // 2^39 <= scaled < 2^40, exact
    long double kept = std::floor(scaled);
    // The fraction dropped by floor is of the magnitude, so rounding up at one half rounds away
    // from zero.
    if (scaled - kept >= 0.5L)
        kept += 1.0L;                   // ties away from zero
    // For the value 3: exponent 1 and kept / 2^39 = 1.5, and 1.5 * 2^1 = 3.
    int exponent = binaryExponent - 1;  // |value| ~ kept / 2^39 * 2^exponent
    // Rounding up a significand of all ones carries out to 2^40. It is renormalised to 2^39 in the
    // next binade.
    if (kept == 0x1p40L) {
        kept = 0x1p39L;
        ++exponent;
    }
    // The stored exponent byte exponent + 129 must be 1..255. An exponent of -129 or less gives
    // zero, so the smallest non-zero magnitude is 2^-128.
    if (exponent + 129 <= 0)
        return expected;
    // An exponent of 127 would need byte 256, so any magnitude that rounds to 2^127 or above
    // overflows.
    if (exponent + 129 >= 256) {
        expected.kind = ExpectedStore::Overflow;
        return expected;
    }

    expected.kind = ExpectedStore::Bytes;
    // For the value 3 the exponent byte is 1 + 129 = 130.
    expected.bytes.bytes[0] = static_cast<std::uint8_t>(exponent + 129);
    // Removing the hidden bit leaves 39 fraction bits, stored low byte first in bytes 1..5. For 3
    // the fraction is 2^38, giving 82 00 00 00 00 40.
    std::uint64_t fraction = static_cast<std::uint64_t>(kept) - (std::uint64_t{1} << 39);
    for (int i = 1; i <= 5; ++i) {
        expected.bytes.bytes[i] = static_cast<std::uint8_t>(fraction % 256);
        fraction /= 256;
    }
    if (SignBit(value))
        expected.bytes.bytes[5] |= 0x80;
    // The expected loaded value is rebuilt exactly from the rounded significand.
    expected.value = std::ldexp(kept, exponent - 39);
    if (SignBit(value))
        expected.value = -expected.value;
    return expected;
}

// Undoes ExpectStore's byte layout. For 82 00 00 00 00 40 the result is ldexp(2^39 + 2^38, 130 -
// 168), which is 3.
long double Real48Value(const Real48& value)
{
    const auto& b = value.bytes;
    if (b[0] == 0)
        return 0.0L;
    long double significand = 0x1p39L;  // the hidden leading one
    long double place = 1.0L;
    for (int i = 1; i <= 5; ++i) {
        // The sign bit of byte 5 is masked off, because it belongs to the sign and not to the
        // fraction.
        significand += (i == 5 ? (b[i] & 0x7F) : b[i]) * place;
        place *= 256.0L;
    }
    // 129 removes the exponent bias and 39 turns the 40-bit integer significand into 1.xxx.
    const long double magnitude = std::ldexp(significand, b[0] - 129 - 39);
    return (b[5] & 0x80) ? -magnitude : magnitude;
}

std::optional<std::int32_t> ReadIntegerText(std::string_view text)
{
    // Only leading spaces are skipped; trailing spaces and other whitespace make the text invalid.
    // An empty text or one of spaces only is rejected.
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    // text is non-empty here, since a non-space character was found.
    if (text[0] == '$') {
        const std::string_view digits = text.substr(1);
        if (digits.empty())
            return std::nullopt;
        for (const char c : digits)
            if (HexDigit(c) < 0)
                return std::nullopt;
        // Leading zeros may be any in number. More than eight significant hex digits do not fit 32
        // bits, so "$000000001" reads as 1 while "$100000000" is rejected.
        const std::string_view significant = WithoutLeadingZeros(digits);
        if (significant.size() > 8)
            return std::nullopt;
        std::uint32_t value = 0;
        for (const char c : significant)
            value = value * 16 + static_cast<std::uint32_t>(HexDigit(c));
        // For example, "$FFFFFFFF" gives -1.
        return static_cast<std::int32_t>(value);  // two's complement from $80000000 on
    }

    bool negative = false;
    // At most one sign is taken, so "+-5" fails the digit check that follows.
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // The rest must be digits only: "-" alone, "- 5" and "5 " are rejected.
    if (text.empty() || DigitRun(text, 0) != text.size())
        return std::nullopt;
    const std::string_view significant = WithoutLeadingZeros(text);
    // Ten significant digits keep the long long far from overflow. The range check then decides:
    // "2147483648" is rejected and "-2147483648" is accepted.
    if (significant.size() > 10)
        return std::nullopt;
    long long magnitude = 0;
    for (const char c : significant)
        magnitude = magnitude * 10 + (c - '0');
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Reads the text left to right, at most once each: spaces, sign, digits, separator with digits,
// exponent, spaces. The whole text must be consumed.
std::optional<DecimalSyntax> ReadDecimalSyntax(std::string_view text, std::string_view separator)
{
    DecimalSyntax syntax;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        syntax.negative = text[i++] == '-';

    const std::size_t integerDigits = DigitRun(text, i);
    syntax.digits = text.substr(i, integerDigits);
    i += integerDigits;
    bool sawSeparator = false;
    // With an empty separator no fraction part is read.
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        sawSeparator = true;
        i += separator.size();
        const std::size_t fraction = DigitRun(text, i);
        // Integer and fraction digits are joined. For example, "12.50" gives digits "1250" and
        // fractionDigits 2.
        syntax.digits += text.substr(i, fraction);
        syntax.fractionDigits = static_cast<long long>(fraction);
        i += fraction;
    }
    // Integer digits, a separator, or both must be present.
    if (integerDigits == 0 && !sawSeparator)
        return std::nullopt;

    // The exponent's digits may be missing, and then the exponent is 0; "1E" reads as 1.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t run = DigitRun(text, i);
        const std::string_view significant = WithoutLeadingZeros(text.substr(i, run));
        i += run;
        // Reading stops at the first digit after which the exponent is 500
        // or more; the run is read to its end only if every shorter prefix
        // stays below 500.
        if (significant.size() > 4)
            return std::nullopt;
        // For example, "E499" and "E4999" are accepted because their prefixes "49" and "499" are
        // below 500. "E5000" is rejected because its prefix "500" is not.
        if (significant.size() >= 2 && std::stoi(std::string(significant.substr(0, significant.size() - 1))) >= 500)
            return std::nullopt;
        // At most four digits remain, so stoi cannot overflow.
        syntax.exponent = significant.empty() ? 0 : std::stoi(std::string(significant));
        if (negativeExponent)
            syntax.exponent = -syntax.exponent;
    }
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Anything but trailing spaces after the number rejects it.
    if (i != text.size())
        return std::nullopt;

    // Trailing zeros count as significant: "0.0120" gives digits "00120" and 3 significant digits.
    const std::string_view significant = WithoutLeadingZeros(syntax.digits);
    syntax.significantDigits = significant.size();
    return syntax;
}

// Builds an integer-mantissa text whose exponent absorbs the fraction digits, so "12.5E3" becomes
// "125e2". The text has no decimal point, so strtold's locale-dependent point does not matter.
long double NearestExtended(const DecimalSyntax& syntax)
{
    std::string text = syntax.negative ? "-" : "";
    // Empty digits, as from a text that is a bare separator, read as 0.
    text += syntax.digits.empty() ? "0" : syntax.digits;
    text += "e" + std::to_string(syntax.exponent - syntax.fractionDigits);
    return std::strtold(text.c_str(), nullptr);
}

std::optional<WrittenNumber> ReadGeneralText(std::string_view text, std::string_view separator, std::string& why)
{
    WrittenNumber read;
    std::size_t i = 0;
    // A '+' anywhere rejects the text unless the separator itself is "+".
    if (text.find('+') != std::string_view::npos && separator != "+") {
        why = "has a '+'";
        return std::nullopt;
    }
    if (i < text.size() && text[i] == '-') {
        read.negative = true;
        ++i;
    }
    const std::size_t integerDigits = DigitRun(text, i);
    if (integerDigits == 0) {
        why = "does not start with a digit";
        return std::nullopt;
    }
    const std::string_view integerPart = text.substr(i, integerDigits);
    i += integerDigits;
    std::string_view fractionPart;
    bool sawSeparator = false;
    if (text.substr(i, separator.size()) == separator) {
        sawSeparator = true;
        i += separator.size();
        fractionPart = text.substr(i, DigitRun(text, i));
        i += fractionPart.size();
        // For example, "1." and "1.50" are rejected.
        if (fractionPart.empty() || fractionPart.back() == '0') {
            why = "a separator without digits after it, or trailing zeros after it";
            return std::nullopt;
        }
    }

    if (i < text.size() && text[i] == 'E') {
        read.scientific = true;
        ++i;
        // For example, "12E3" and "0.5E3" are rejected.
        if (integerPart.size() != 1 || integerPart[0] == '0') {
            why = "scientific notation needs exactly one non-zero digit before the separator";
            return std::nullopt;
        }
        bool negativeExponent = false;
        if (i < text.size() && text[i] == '-') {
            negativeExponent = true;
            ++i;
        }
        const std::string_view exponentDigits = text.substr(i, DigitRun(text, i));
        i += exponentDigits.size();
        // For example, "1E05" and "1E12345" are rejected.
        if (exponentDigits.empty() || exponentDigits[0] == '0' || exponentDigits.size() > 4) {
            why = "the exponent is empty, has leading zeros or is too long";
            return std::nullopt;
        }
        if (i != text.size()) {
            why = "characters after the exponent";
            return std::nullopt;
        }
        const int written = std::stoi(std::string(exponentDigits));
        read.digits = std::string(integerPart) + std::string(fractionPart);
        // d.ddd E n equals 0.dddd x 10^(n+1). For example, "1.5E20" gives digits "15" and exponent
        // 21.
        read.exponent = (negativeExponent ? -written : written) + 1;
    } else {
        if (i != text.size()) {
            why = "characters after the number";
            return std::nullopt;
        }
        if (integerPart == "0") {
            if (!sawSeparator) {
                if (read.negative) {
                    why = "a signed zero";
                    return std::nullopt;
                }
                return read;  // "0"
            }
            // The fraction is non-empty and ends in a non-zero digit, so find_first_not_of always
            // finds a digit. "0.0012" gives digits "12" and exponent -2.
            const std::size_t zeros = fractionPart.find_first_not_of('0');
            read.digits = fractionPart.substr(zeros);
            read.exponent = -static_cast<int>(zeros);
        } else {
            if (integerPart[0] == '0') {
                why = "leading zero";
                return std::nullopt;
            }
            read.digits = std::string(integerPart) + std::string(fractionPart);
            // For example, "123.45" gives digits "12345" and exponent 3. Without a separator,
            // "1200" keeps only "12".
            read.exponent = static_cast<int>(integerPart.size());
            if (!sawSeparator)
                read.digits.erase(read.digits.find_last_not_of('0') + 1);
        }
    }

    if (read.digits.size() > 15) {
        why = "more than 15 significant digits";
        return std::nullopt;
    }
    // Fixed notation must be used exactly when the exponent is -3..15. "0.0001" (exponent -3) is
    // fixed and "1E-5" (exponent -4) is scientific. "1E14" (exponent 15) is rejected because it
    // must be written in fixed notation.
    const bool fixedRange = read.exponent >= -3 && read.exponent <= 15;
    if (read.scientific == fixedRange) {
        why = read.scientific ? "scientific notation for an exponent of -3..15" : "fixed notation outside -3..15";
        return std::nullopt;
    }
    return read;
}

ExpectedDigits ExpectDigits(long double value)
{
    // glibc prints the exact binary value correctly rounded to 31 digits.
    char text[64];
    // "%.30Le" prints one digit, the point, 30 digits and the decimal exponent, 31 significant
    // digits in all.
    std::snprintf(text, sizeof text, "%.30Le", std::fabs(value));
    // The point after the first digit is skipped, giving 31 contiguous digits.
    std::string digits(1, text[0]);
    digits.append(text + 2, 30);
    // For example, 1234.5 prints as "1.2345…e+03" and gives exponent 4.
    const int exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;  // value = 0.<digits> x 10^exponent

    // Digits 16 to 31 become a fraction of one unit in the 15th place. 0.5 is the exact tie.
    const double rest = std::strtod(("0." + digits.substr(15)).c_str(), nullptr);  // in units of the 15th digit
    std::string down = digits.substr(0, 15);
    std::string up = down;
    int upExponent = exponent;
    int i = 14;
    // The carry turns trailing nines into zeros. Fifteen nines become "1" with the exponent raised
    // by one.
    while (i >= 0 && up[i] == '9')
        up[i--] = '0';
    if (i >= 0) {
        ++up[i];
    } else {
        up = "1";
        ++upExponent;
    }
    auto trim = [](std::string s) {
        s.erase(s.find_last_not_of('0') + 1);
        return s;
    };
    // The working digits are the value scaled to 18 digits with a few
    // roundings, so they can be off by about one in the 18th digit.
    constexpr double kSlack = 0.005;
    ExpectedDigits expected{trim(down), exponent, trim(up), upExponent};
    // A rest clearly below one half allows only rounding down; one clearly above allows only
    // rounding up.
    if (rest < 0.5 - kSlack) {
        expected.up = expected.down;
        expected.upExponent = expected.downExponent;
    } else if (rest > 0.5 + kSlack) {
        expected.down = expected.up;
        expected.downExponent = expected.upExponent;
    }
    return expected;
}

}  // namespace vexno::fuzz
