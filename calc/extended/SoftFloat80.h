// SPDX-License-Identifier: GPL-3.0-or-later
// Extended (80-bit) arithmetic in plain C++, for processors without an x87
// unit: the same bits and the same error flags as the x87 unit in its settled
// state (64-bit significand, round to nearest with ties to even, every
// exception masked).
#pragma once

#include <compare>
#include <cstdint>

#include "calc/extended/SoftFloat80Value.h"

namespace vexno {
namespace softfloat {

SoftFloat80 Add(SoftFloat80 a, SoftFloat80 b);
SoftFloat80 Sub(SoftFloat80 a, SoftFloat80 b);
SoftFloat80 Mul(SoftFloat80 a, SoftFloat80 b);
SoftFloat80 Div(SoftFloat80 a, SoftFloat80 b);
SoftFloat80 Sqrt(SoftFloat80 x);

// frndint: the nearest integral value, ties to even; the sign of zero kept.
SoftFloat80 RoundToIntegral(SoftFloat80 x);
// fscale: x * 2^(scale truncated toward zero).
SoftFloat80 Scale(SoftFloat80 x, SoftFloat80 scale);
// f2xm1: 2^x - 1 for |x| <= 1, rounded once from a 120-bit approximation.
SoftFloat80 TwoToXMinusOne(SoftFloat80 x);
// fyl2x: y * log2(x), rounded once from a 120-bit approximation.
SoftFloat80 YLog2X(SoftFloat80 y, SoftFloat80 x);

// fild: exact.
constexpr SoftFloat80 FromInt64(std::int64_t value)
{
    if (value == 0)
        return FromBits(0, 0);
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (63 - shift + 16383)), magnitude << shift);
}
// fistp (64 bits): nearest, ties to even. NaNs, infinities and values that do
// not fit raise the invalid flag and give the integer indefinite, INT64_MIN.
std::int64_t ToInt64(SoftFloat80 x);

// fucomi: unordered when either is a NaN (no flag for quiet NaNs).
std::partial_ordering Compare(SoftFloat80 a, SoftFloat80 b);

// The x87 constants, rounded to nearest as fldl2t and fldlg2 load them.
inline constexpr SoftFloat80 kLog2Of10 = FromBits(0x4000, 0xD49A784BCD1B8AFE);
inline constexpr SoftFloat80 kLog10Of2 = FromBits(0x3FFD, 0x9A209A84FBCFF799);
inline constexpr SoftFloat80 kOne = FromBits(0x3FFF, 0x8000000000000000);

// 10^x as the x87 sequence computes it: t = x * log2(10) (fldl2t, fmul),
// n = round(t), 2^(t - n) by f2xm1 plus one, scaled by 2^n (fscale).
SoftFloat80 Pow10(SoftFloat80 x);
// log10(x) as log10(2) * log2(x) (fldlg2, fyl2x).
SoftFloat80 Log10(SoftFloat80 x);

}  // namespace softfloat
}  // namespace vexno
