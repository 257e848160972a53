// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/PowersOfTen.h"

namespace vexno {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length in bytes of the UTF-8 sequence starting with lead, 0 if lead is not a lead byte.
std::size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

constexpr std::uint64_t kTenPow17 = 100000000000000000ULL;
constexpr std::uint64_t kTenPow18 = 1000000000000000000ULL;
constexpr std::uint64_t kTenPow15 = 1000000000000000ULL;

// floor(e * log10(2)) for every exponent of an Extended value, by a 40-bit
// fixed-point multiplier (checked against the exact value for all of them).
int FloorLog10OfPowerOfTwo(int e)
{
    constexpr std::int64_t kLog10Of2Times2To40 = 330985980542;
    return static_cast<int>((std::int64_t{e} * kLog10Of2Times2To40) >> 40);
}

// Writes the last eight decimal digits of value, leading zeros included,
// two at a time: two short chains of divisions instead of one long one.
void WriteEightDigits(std::uint32_t value, char* out)
{
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const std::uint32_t high = value / 10000 % 10000, low = value % 10000;
    std::memcpy(out, kPairs + 2 * (high / 100), 2);
    std::memcpy(out + 2, kPairs + 2 * (high % 100), 2);
    std::memcpy(out + 4, kPairs + 2 * (low / 100), 2);
    std::memcpy(out + 6, kPairs + 2 * (low % 100), 2);
}

// 10^j as doubles for |j| <= 290, each within 10^-13 of its value.
constexpr int kMaxDoubleTen = 290;
constexpr std::array<double, 2 * kMaxDoubleTen + 1> kDoubleTens = [] {
    std::array<double, 2 * kMaxDoubleTen + 1> tens{};
    tens[kMaxDoubleTen] = 1;
    for (int j = 1; j <= kMaxDoubleTen; ++j) {
        tens[kMaxDoubleTen + j] = tens[kMaxDoubleTen + j - 1] * 10;
        tens[kMaxDoubleTen - j] = tens[kMaxDoubleTen - j + 1] / 10;
    }
    return tens;
}();

// Whether |v| lies below 10^j by more than the scaling's rounding could
// make up: then |v| * 10^(17 - j), scaled and rounded, is below 10^17 for
// certain. False where that is not sure, and beyond the table.
bool SurelyBelowPowerOfTen(Extended magnitude, int j)
{
    if (j < -kMaxDoubleTen || j > kMaxDoubleTen)
        return false;
    return static_cast<double>(magnitude) < kDoubleTens[static_cast<std::size_t>(j + kMaxDoubleTen)] * (1 - 1e-9);
}

// |v| * 10^(18 - e), rounded to an integer.
std::uint64_t ScaledDigits(Extended magnitude, int e)
{
    return static_cast<std::uint64_t>(fpu::RoundToInt64(ScaleByPowerOfTen(magnitude, 18 - e)));
}

}  // namespace

bool IsOneCharacter(std::string_view text)
{
    if (text.empty())
        return false;
    const std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(text[0]));
    if (length == 0 || length != text.size())
        return false;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return false;
    return true;
}

std::string_view UsableSeparator(std::string_view separator)
{
    return IsUsableSeparator(separator) ? separator : std::string_view(".");
}

namespace {

// Leaves no error flag behind, whichever way a parse ends.
struct FlagsClearedOnExit {
    FlagsClearedOnExit() = default;
    FlagsClearedOnExit(const FlagsClearedOnExit&) = delete;
    FlagsClearedOnExit& operator=(const FlagsClearedOnExit&) = delete;
    ~FlagsClearedOnExit() { fpu::ClearFlags(); }
};

}  // namespace

Extended ParseDecimal(std::string_view text, std::string_view separator)
{
    if (const std::optional<Extended> value = TryParseDecimal(text, separator))
        return *value;
    throw EConvertError::NotAFloat(text);
}

std::optional<Extended> TryParseDecimal(std::string_view text, std::string_view separator)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Errors of the accumulation and the scaling are read together at the end.
    fpu::ClearFlags();
    const FlagsClearedOnExit clearFlagsOnExit;
    Extended accumulator = 0;
    bool consumedNumber = false;
    while (i < size && IsDigit(text[i])) {
        accumulator = accumulator * Extended(10) + (text[i] - '0');
        consumedNumber = true;
        ++i;
    }
    long long fractionDigits = 0;
    if (!separator.empty() && text.substr(i).starts_with(separator)) {
        i += separator.size();
        consumedNumber = true;
        while (i < size && IsDigit(text[i])) {
            accumulator = accumulator * Extended(10) + (text[i] - '0');
            ++fractionDigits;
            ++i;
        }
    }
    if (!consumedNumber)
        return std::nullopt;

    int exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < size && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // Reading stops once the exponent reaches 500; a digit left over makes the text invalid.
        while (i < size && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative)
            exponent = -exponent;
    }
    while (i < size && text[i] == ' ')
        ++i;
    if (i != size)
        return std::nullopt;

    // Past -5120 the scale gives zero whatever the digits, so clamping keeps the int in range.
    const long long scale = std::max<long long>(exponent - fractionDigits, -6000);
    Extended result = fpu::Pin(ScaleByPowerOfTen(accumulator, static_cast<int>(scale)));
    if (negative)
        result = -result;
    if (fpu::StatusWord() & (fpu::kOverflow | fpu::kInvalid))
        return std::nullopt;
    return result;
}

std::string FormatGeneral(Extended value, std::string_view separator)
{
    GeneralText text;
    FormatGeneralText(value, separator, text);
    return std::string(text.view());
}

void FormatGeneralText(Extended value, std::string_view separator, GeneralText& text)
{
    text.Clear();
    const ExtendedParts parts = PartsOf(value);
    if (parts.exponentField == 0) {  // zeros and denormals
        text.Append("0");
        return;
    }
    if (parts.exponentField == 0x7FFF) {
        const bool infinity = parts.significand == (std::uint64_t{1} << 63);
        text.Append(infinity ? "INF" : "NAN");
        return;
    }
    if ((parts.significand >> 63) == 0) {  // unnormal: the x87 unit rejects it
        text.Append("NAN");
        return;
    }
    // Only a one-character separator bounds the text's length.
    if (!IsOneCharacter(separator))
        separator = ".";

    const Extended magnitude = parts.negative ? -value : value;
    // 10^k <= 2^e2 <= |v| < 10^(k+2), so the decimal exponent is k+1 or k+2.
    const int binaryExponent = parts.exponentField - kExtendedBias;
    const int k = FloorLog10OfPowerOfTwo(binaryExponent);
    // Scaled for k+2, the digits are below 10^17 when the exponent is k+1.
    // Most values are plainly below 10^(k+1): those are scaled once, for k+1.
    int decimalExponent = k + 2;
    std::uint64_t digits = 0;
    if (!SurelyBelowPowerOfTen(magnitude, k + 1))
        digits = ScaledDigits(magnitude, decimalExponent);
    if (digits < kTenPow17) {
        decimalExponent = k + 1;
        digits = ScaledDigits(magnitude, decimalExponent);
    }
    if (digits >= kTenPow18) {
        // Rounded up past 18 digits: divide by ten, nearest, ties to even.
        const std::uint64_t remainder = digits % 10;
        digits /= 10;
        if (remainder > 5 || (remainder == 5 && (digits & 1)))
            ++digits;
        ++decimalExponent;
    }

    // Cut to 15 digits; the 16th digit alone decides, ties away from zero.
    std::uint64_t kept = digits / 1000;
    if ((digits / 100) % 10 >= 5)
        ++kept;
    if (kept >= kTenPow15) {
        kept /= 10;
        ++decimalExponent;
    }
    // kept < 10^15: its seven high digits after a '0', then eight low ones.
    char digitBuffer[16];
    WriteEightDigits(static_cast<std::uint32_t>(kept / 100000000), digitBuffer);
    WriteEightDigits(static_cast<std::uint32_t>(kept % 100000000), digitBuffer + 8);
    const char* const digitText = digitBuffer + 1;
    int digitCount = 15;
    while (digitCount > 1 && digitText[digitCount - 1] == '0')
        --digitCount;
    const std::string_view significant(digitText, static_cast<std::size_t>(digitCount));

    if (parts.negative)
        text.Append("-");
    const int e = decimalExponent;
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text.Append("0").Append(separator).AppendZeros(-e).Append(significant);
        } else if (digitCount <= e) {
            text.Append(significant).AppendZeros(e - digitCount);
        } else {
            text.Append(significant.substr(0, static_cast<std::size_t>(e)))
                .Append(separator)
                .Append(significant.substr(static_cast<std::size_t>(e)));
        }
    } else {
        text.Append(significant.substr(0, 1));
        if (digitCount > 1)
            text.Append(separator).Append(significant.substr(1));
        text.Append(e - 1 < 0 ? "E-" : "E");
        const int shown = e - 1 < 0 ? 1 - e : e - 1;
        char exponentText[8];
        const auto [end, error] = std::to_chars(exponentText, exponentText + sizeof exponentText, shown);
        text.Append(std::string_view(exponentText, static_cast<std::size_t>(end - exponentText)));
    }
}

std::int32_t RoundToInteger(Extended value)
{
    if (IsNaN(value) || IsInfinity(value))
        throw EInvalidOp();
    // Beyond 2^62 the 64-bit rounding itself could not hold the value.
    constexpr Extended kTwoTo62 = ExtendedConstant(0x8000000000000000, -1);
    if (value < -kTwoTo62 || value > kTwoTo62)
        throw EInvalidOp();
    const std::int64_t rounded = fpu::RoundToInt64(value);
    if (rounded < INT32_MIN || rounded > INT32_MAX)
        throw EInvalidOp();
    return static_cast<std::int32_t>(rounded);
}

std::string FormatInteger(std::int32_t value)
{
    return std::to_string(value);
}

void FormatIntegerText(std::int32_t value, GeneralText& text)
{
    char digits[12];  // "-2147483648"
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.Clear();
    text.Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

namespace {

// Reads the text into value and returns true, or returns false. (An
// optional would be put together in memory and read back whole, which the
// processor cannot forward from the two smaller stores; a spin box's value
// is read on every run.)
bool ReadInteger(std::string_view text, std::int32_t& value)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    if (i == size)
        return false;

    if (text[i] == '$') {
        ++i;
        if (i == size)
            return false;
        std::uint64_t hexValue = 0;
        for (; i < size; ++i) {
            const char c = text[i];
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else
                return false;
            hexValue = hexValue * 16 + static_cast<std::uint64_t>(digit);
            if (hexValue > 0xFFFFFFFFULL)
                return false;
        }
        // From $80000000 on the value is two's complement.
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(hexValue));
        return true;
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == size)
        return false;
    std::int64_t magnitude = 0;
    for (; i < size; ++i) {
        if (!IsDigit(text[i]))
            return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > 2147483648LL)
            return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > 2147483647LL)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

}  // namespace

std::int32_t ParseInteger(std::string_view text)
{
    std::int32_t value;
    if (!ReadInteger(text, value))
        throw EConvertError::NotAnInteger(text);
    return value;
}

std::int32_t ReadSpinEditValue(std::string_view text, std::int32_t minValue)
{
    std::int32_t value;
    return ReadInteger(text, value) ? value : minValue;
}

}  // namespace vexno
