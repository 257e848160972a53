// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended/SoftFpu.h"

#include <cmath>
#include <limits>

namespace vexno {

#if VEXNO_WIDE_LONG_DOUBLE

SoftExtended::SoftExtended(long double value)
{
    using softfloat::FromBits;
    const std::uint16_t sign = std::signbit(value) ? 0x8000 : 0;
    if (std::isnan(value)) {
        bits_ = FromBits(sign | 0x7FFF, 0xC000000000000000);
        return;
    }
    if (std::isinf(value)) {
        bits_ = FromBits(sign | 0x7FFF, std::uint64_t{1} << 63);
        return;
    }
    if (value == 0) {
        bits_ = FromBits(sign, 0);
        return;
    }
    // |value| = fraction 2^exponent, fraction in [1/2, 1): its leading 64
    // bits, rounded to nearest, are the significand; below the normal range
    // fewer of them.
    int exponent;
    const long double fraction = std::frexp(std::fabs(value), &exponent);
    int field = exponent - 1 + 16383;
    int bits = 64;
    if (field < 1) {
        bits -= 1 - field;
        field = 0;
    }
    if (bits <= 0) {
        bits_ = FromBits(sign, 0);  // below half the smallest denormal or at it
        return;
    }
    const long double scaled = std::nearbyint(std::ldexp(fraction, bits));
    std::uint64_t significand = scaled >= 0x1p64L ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(scaled);
    if (scaled >= 0x1p64L)
        ++field;
    if (field == 0 && (significand >> 63) != 0)
        field = 1;
    if (field >= 0x7FFF) {
        bits_ = FromBits(sign | 0x7FFF, std::uint64_t{1} << 63);
        return;
    }
    bits_ = FromBits(static_cast<std::uint16_t>(sign | field), significand);
}

SoftExtended::operator long double() const
{
    const int field = softfloat::ExponentField(bits_);
    long double magnitude;
    if (field == 0x7FFF)
        magnitude = (bits_.significand << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                                  : std::numeric_limits<long double>::quiet_NaN();
    else
        magnitude = std::ldexp(static_cast<long double>(bits_.significand), (field == 0 ? 1 : field) - 16383 - 63);
    return softfloat::IsNegative(bits_) ? -magnitude : magnitude;
}

#endif

SoftExtended::operator double() const
{
    const int field = softfloat::ExponentField(bits_);
    const bool negative = softfloat::IsNegative(bits_);
    double magnitude;
    if (field == 0x7FFF) {
        magnitude = (bits_.significand << 1) == 0 ? std::numeric_limits<double>::infinity()
                                                  : std::numeric_limits<double>::quiet_NaN();
    } else {
        // The two halves are exact and their sum rounds once, to nearest:
        // the significand rounded to 53 bits. Scaling by a power of two is
        // exact above the denormals of double.
        const double high = static_cast<double>(bits_.significand >> 32) * 0x1p32;
        const double low = static_cast<double>(bits_.significand & 0xFFFFFFFF);
        magnitude = std::ldexp(high + low, (field == 0 ? 1 : field) - 16383 - 63);
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace vexno
