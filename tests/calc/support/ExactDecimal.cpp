// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/calc/support/ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "calc/Fpu.h"

namespace vexno::testing {
namespace {

// A GCC and Clang extension, hence __extension__ for -Wpedantic.
__extension__ typedef unsigned __int128 u128;

// Non-negative integer of any size, 64-bit limbs, least significant first.
class BigUInt {
public:
    // Zero is held as no limbs at all. Trim keeps that form, and BitLength and Low128 treat an
    // empty vector as 0.
    explicit BigUInt(std::uint64_t value)
    {
        if (value != 0)
            limbs_.push_back(value);
    }

    // The value is multiplied limb by limb from the least significant end. limb × factor + carry
    // is at most (2^64 - 1)^2 + 2^64 - 1, which is below 2^128, so it fits in u128. The final
    // carry becomes a new top limb, and zero stays empty.
    void Multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (auto& limb : limbs_) {
            const u128 product = static_cast<u128>(limb) * factor + carry;
            limb = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }

    // Divides in place and returns the remainder.
    std::uint64_t Divide(std::uint64_t divisor)
    {
        // The division runs from the most significant limb down. The remainder is always below the
        // divisor, which is below 2^64, so (remainder << 64) | limb fits in 128 bits and each
        // quotient limb fits in 64 bits.
        u128 remainder = 0;
        for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
            const u128 current = (remainder << 64) | *limb;
            *limb = static_cast<std::uint64_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint64_t>(remainder);
    }

    // A shift by 64 would be undefined, so whole limbs and the bits within a limb are handled
    // apart. For example, a shift of 70 moves bits by 6 with a carry between limbs, then inserts
    // one zero limb at the low end.
    void ShiftLeft(int bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        const int whole = bits / 64, part = bits % 64;
        if (part != 0) {
            std::uint64_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint64_t next = limb >> (64 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(whole), 0);
    }

    // Shifts right and returns whether any 1 bit fell off.
    bool ShiftRight(int bits)
    {
        // Whether any bit is lost is measured before the limbs move, while the dropped bits are
        // still in place.
        bool lost = AnyBitBelow(bits);
        const std::size_t whole = static_cast<std::size_t>(bits / 64);
        const int part = bits % 64;
        if (whole >= limbs_.size()) {
            limbs_.clear();
            return lost;
        }
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
        if (part != 0) {
            for (std::size_t i = 0; i < limbs_.size(); ++i) {
                // Each limb takes its new high bits from the next higher limb; the top limb is
                // filled with zeros. The part != 0 guard avoids a shift by 64.
                const std::uint64_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (64 - part) : 0;
                limbs_[i] = (limbs_[i] >> part) | high;
            }
        }
        Trim();
        return lost;
    }

    // This returns whether any of the lowest bits positions is set. A partly covered limb is
    // masked, and a count of zero or less gives false.
    bool AnyBitBelow(int bits) const
    {
        for (std::size_t i = 0; i < limbs_.size() && static_cast<int>(i * 64) < bits; ++i) {
            const int inLimb = std::min(64, bits - static_cast<int>(i * 64));
            const std::uint64_t mask = inLimb == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << inLimb) - 1;
            if (limbs_[i] & mask)
                return true;
        }
        return false;
    }

    bool Bit(int index) const
    {
        const std::size_t limb = static_cast<std::size_t>(index / 64);
        return limb < limbs_.size() && ((limbs_[limb] >> (index % 64)) & 1) != 0;
    }

    int BitLength() const
    {
        if (limbs_.empty())
            return 0;
        // Trim keeps the top limb nonzero, so the count of leading zeros is defined. For example,
        // a single limb holding 1 gives 0 + 64 - 63 = 1.
        return static_cast<int>((limbs_.size() - 1) * 64) + (64 - __builtin_clzll(limbs_.back()));
    }

    // Values wider than two limbs throw instead of being truncated.
    u128 Low128() const
    {
        if (limbs_.size() > 2)
            throw std::logic_error("BigUInt does not fit 128 bits");
        u128 value = 0;
        if (limbs_.size() > 1)
            value = static_cast<u128>(limbs_[1]) << 64;
        if (!limbs_.empty())
            value |= limbs_[0];
        return value;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint64_t> limbs_;
};

// This is 5^27, the largest power of five below 2^64; 5^28 is about 3.7 × 10^19.
constexpr std::uint64_t kFivePow27 = 7450580596923828125ULL;

// The repeated product is only correct while it fits in 64 bits. Callers pass at most 5^26 and
// 10^19.
std::uint64_t PowerOf(std::uint64_t base, int exponent)
{
    std::uint64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

void MultiplyByPowerOfFive(BigUInt& value, int exponent)
{
    for (; exponent >= 27; exponent -= 27)
        value.Multiply(kFivePow27);
    if (exponent > 0)
        value.Multiply(PowerOf(5, exponent));
}

// Divides by 5^exponent; returns whether the division was inexact.
bool DivideByPowerOfFive(BigUInt& value, int exponent)
{
    // floor(floor(n / a) / b) equals floor(n / ab), so dividing in chunks gives the exact
    // quotient. Any nonzero chunk remainder marks the whole division inexact.
    bool inexact = false;
    for (; exponent >= 27; exponent -= 27)
        inexact |= value.Divide(kFivePow27) != 0;
    if (exponent > 0)
        inexact |= value.Divide(PowerOf(5, exponent)) != 0;
    return inexact;
}

// Digits are produced least significant first and then reversed.
std::string ToDecimal(u128 value)
{
    if (value == 0)
        return "0";
    std::string text;
    while (value != 0) {
        text += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    std::reverse(text.begin(), text.end());
    return text;
}

}  // namespace

// Through the core's Extended where long double is another format (the
// 128-bit one of arm64): every Extended value converts exactly both ways.
ExtendedBits BitsOf(long double value)
{
#if VEXNO_EXTENDED_SOFT
    const ExtendedParts parts = PartsOf(Extended(value));
    return ExtendedBits{parts.significand, parts.exponentField, parts.negative};
#endif
    // These are the ten bytes of the 80-bit format in little-endian order: eight bytes of
    // significand, then sign and exponent.
    unsigned char raw[10];
    std::memcpy(raw, &value, 10);
    ExtendedBits bits;
    std::memcpy(&bits.significand, raw, 8);
    const int signAndExponent = raw[8] | (raw[9] << 8);
    bits.exponentField = signAndExponent & 0x7FFF;
    bits.negative = (signAndExponent & 0x8000) != 0;
    return bits;
}

long double FromBits(ExtendedBits bits)
{
#if VEXNO_EXTENDED_SOFT
    return static_cast<long double>(Extended(softfloat::FromBits(
        static_cast<std::uint16_t>((bits.negative ? 0x8000 : 0) | (bits.exponentField & 0x7FFF)), bits.significand)));
#endif
    // Zeroing the buffer leaves any bytes past the ten encoded ones at zero when sizeof(long
    // double) is larger.
    unsigned char raw[16] = {};
    std::memcpy(raw, &bits.significand, 8);
    const int signAndExponent = (bits.negative ? 0x8000 : 0) | (bits.exponentField & 0x7FFF);
    raw[8] = static_cast<unsigned char>(signAndExponent & 0xFF);
    raw[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

// The result is the first count significant digits of |value|, truncated rather than rounded, with
// |value| = 0.digits × 10^exponent. inexact reports whether anything nonzero was cut off. For
// example, 1.5 with count 3 gives M = 0xC000000000000000, e = -63, b = 1, guess = 1, s = 2, Y =
// 150, digits "150", exponent 1.
LeadingDigits ExactLeadingDigits(long double value, int count)
{
    if (count < 1 || count > 36)
        throw std::invalid_argument("count must be 1..36");
    const ExtendedBits bits = BitsOf(value);
    if (bits.significand == 0 || bits.exponentField == 0x7FFF)
        throw std::invalid_argument("zero or not finite");
    // |value| = M x 2^e
    const std::uint64_t M = bits.significand;
    // An exponent field of 0 scales the same way as 1, which is how denormals and pseudo-denormals
    // get their value.
    const int e = (bits.exponentField == 0 ? 1 : bits.exponentField) - 16383 - 63;

    // |value| lies in [2^(b-1), 2^b); its decimal exponent is guess or guess + 1.
    const int b = (64 - __builtin_clzll(M)) + e;
    // |value| is at least 2^(b-1), so (b - 1) × log10 2 bounds its decimal exponent from below.
    // The true digit count is guess or guess + 1.
    const int guess = static_cast<int>(std::floor((b - 1) * 0.30102999566398119521)) + 1;
    const int s = count - guess;  // Y = floor(|value| x 10^s) has count or count + 1 digits

    BigUInt y(M);
    bool inexact = false;
    // For s >= 0, Y = M × 5^s × 2^(e+s). For s < 0, Y = M × 2^(e-t) / 5^t. A left shift is done
    // before the division so no bits are lost early, and a right shift after it, when needed,
    // floors the remaining quotient exactly.
    if (s >= 0) {
        MultiplyByPowerOfFive(y, s);
        const int shift = e + s;
        if (shift >= 0)
            y.ShiftLeft(shift);
        else
            inexact = y.ShiftRight(-shift);
    } else {
        const int t = -s;
        const int shift = e - t;
        if (shift > 0)
            y.ShiftLeft(shift);
        inexact = DivideByPowerOfFive(y, t);
        if (shift < 0)
            inexact |= y.ShiftRight(-shift);
    }
    // Y has at most count + 1 digits, so at most 37. That stays below 2^128, about 3.4 × 10^38,
    // which is why count is capped at 36.
    std::string digits = ToDecimal(y.Low128());
    LeadingDigits result;
    result.exponent = static_cast<int>(digits.size()) - s;
    // When Y has one digit too many, the last digit is dropped and counts toward inexact.
    if (static_cast<int>(digits.size()) > count) {
        inexact |= digits.back() != '0';
        digits.pop_back();
    }
    if (static_cast<int>(digits.size()) != count)
        throw std::logic_error("decimal exponent guessed wrong");
    result.digits = std::move(digits);
    result.inexact = inexact;
    return result;
}

std::string ExactFixedText(long double value, int count)
{
    const LeadingDigits d = ExactLeadingDigits(value, count);
    std::string text = BitsOf(value).negative ? "-" : "";
    if (d.exponent <= 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.exponent), '0');
        text += d.digits;
    } else if (d.exponent >= count) {
        text += d.digits;
        text.append(static_cast<std::size_t>(d.exponent - count), '0');
    } else {
        text += d.digits.substr(0, static_cast<std::size_t>(d.exponent));
        text += '.';
        text += d.digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return text;
}

// The result is digits × 10^power rounded to a 64-bit significand, ties to even. Positive powers
// are exact integer products. For negative powers the numerator is first scaled by 2^(70 + 4t).
// Since 10^t < 2^(4t), the quotient exceeds 2^70 and keeps more bits than the significand needs.
// Division remainders feed sticky, and the division goes in chunks of at most 10^19, which fit 64
// bits.
long double NearestExtended(std::uint64_t digits, int power)
{
    if (power < -40 || power > 40)
        throw std::invalid_argument("power must be -40..40");
    if (digits == 0)
        return 0.0L;
    BigUInt n(digits);
    int binaryExponent = 0;
    bool sticky = false;
    if (power >= 0) {
        for (int i = 0; i < power; ++i)
            n.Multiply(10);
    } else {
        // Enough bits in the quotient to round it: 10^t < 2^(4t).
        const int t = -power;
        binaryExponent = -(70 + 4 * t);
        n.ShiftLeft(-binaryExponent);
        for (int left = t; left > 0; left -= 19)
            sticky |= n.Divide(PowerOf(10, std::min(left, 19))) != 0;
    }
    const int length = n.BitLength();
    std::uint64_t significand;
    if (length <= 64) {
        significand = static_cast<std::uint64_t>(n.Low128());
    } else {
        const int dropped = length - 64;
        // guard is the highest dropped bit, and rest covers the others plus sticky. Rounding up
        // when guard is set and either rest is set or the kept value is odd gives ties to even.
        const bool guard = n.Bit(dropped - 1);
        const bool rest = sticky || n.AnyBitBelow(dropped - 1);
        n.ShiftRight(dropped);
        significand = static_cast<std::uint64_t>(n.Low128());
        binaryExponent += dropped;
        if (guard && (rest || (significand & 1))) {
            // All ones plus one wraps to zero. The value is then 2^64, kept as kTop with the
            // exponent raised by one.
            if (++significand == 0) {
                significand = std::uint64_t{1} << 63;
                ++binaryExponent;
            }
        }
    }
    return std::ldexp(static_cast<long double>(significand), binaryExponent);
}

// The result is the value rounded half up to 15 significant digits, judged from the first 20 exact
// digits. When digits 16 to 20 lie within 49800 to 50200, too near the halfway point, no text is
// given. Decimal exponents from -3 to 15 print plainly; others print one digit, the separator, the
// rest, and E followed by the exponent minus one. For example, 1234.5 gives digits "12345", e = 4,
// and so "1234" + separator + "5".
std::optional<std::string> ReferenceGeneralText(long double value, std::string_view separator)
{
    const ExtendedBits bits = BitsOf(value);
    const LeadingDigits exact = ExactLeadingDigits(value, 20);
    const std::uint64_t digits16to20 = std::stoull(exact.digits.substr(15, 5));
    if (digits16to20 >= 49800 && digits16to20 <= 50200)
        return std::nullopt;

    std::uint64_t kept = std::stoull(exact.digits.substr(0, 15));
    int e = exact.exponent;
    if (exact.digits[15] >= '5')
        ++kept;
    std::string digits = std::to_string(kept);
    // Rounding 15 nines up yields 16 digits. The value is then a power of ten, written as "1" with
    // the exponent raised by one.
    if (digits.size() > 15) {
        digits = "1";
        ++e;
    }
    // Trailing zeros are stripped so that plain output shows no needless decimals.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = bits.negative ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            text += "0";
            text += separator;
            text += std::string(static_cast<std::size_t>(-e), '0') + digits;
        } else if (n <= e) {
            text += digits + std::string(static_cast<std::size_t>(e - n), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(e));
            text += separator;
            text += digits.substr(static_cast<std::size_t>(e));
        }
    } else {
        text += digits[0];
        if (n > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += "E" + std::to_string(e - 1);
    }
    return text;
}

}  // namespace vexno::testing
