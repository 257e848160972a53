// SPDX-License-Identifier: GPL-3.0-or-later
// What the arithmetic and the transcendental functions of SoftFloat80 share:
// the unpacked form of a value, the one rounding step, and the treatment of
// NaNs and of the encodings the x87 unit rejects.
#pragma once

#include <bit>
#include <cstdint>

#include "calc/extended/SoftFloat80Value.h"

namespace vexno::softfloat::detail {

// GCC and Clang have it on every 64-bit target (and on wasm32).
__extension__ typedef unsigned __int128 UInt128;

inline constexpr int kBias = 16383;
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
// The value an invalid operation gives: the negative quiet NaN "indefinite".
inline constexpr SoftFloat80 kIndefinite = FromBits(0xFFFF, 0xC000000000000000);

enum class Kind { Zero, Finite, Infinity, NaN, Unsupported };

// A finite value is significand * 2^(exponent - 63) with the significand's top
// bit set, denormals (and pseudo-denormals) included.
struct Unpacked {
    Kind kind;
    bool negative;
    int exponent;
    std::uint64_t significand;
};

inline Unpacked Unpack(SoftFloat80 x)
{
    const int field = ExponentField(x);
    const bool negative = IsNegative(x);
    const std::uint64_t significand = x.significand;
    if (field == 0x7FFF) {
        if ((significand & kIntegerBit) == 0)
            return {Kind::Unsupported, negative, 0, significand};
        return {(significand << 1) == 0 ? Kind::Infinity : Kind::NaN, negative, 0, significand};
    }
    if (field == 0) {
        if (significand == 0)
            return {Kind::Zero, negative, 0, 0};
        const int shift = std::countl_zero(significand);
        return {Kind::Finite, negative, 1 - kBias - shift, significand << shift};
    }
    if ((significand & kIntegerBit) == 0)
        return {Kind::Unsupported, negative, 0, significand};
    return {Kind::Finite, negative, field - kBias, significand};
}

constexpr SoftFloat80 Zero(bool negative)
{
    return FromBits(negative ? 0x8000 : 0, 0);
}

constexpr SoftFloat80 Infinity(bool negative)
{
    return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit);
}

inline int CountLeadingZeros(UInt128 m)
{
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

// m shifted right by count, any bit shifted out kept in the lowest bit.
inline UInt128 ShiftRightJamming(UInt128 m, int count)
{
    if (count <= 0)
        return m;
    if (count >= 128)
        return m != 0 ? 1 : 0;
    return (m >> count) | ((m << (128 - count)) != 0 ? 1 : 0);
}

// Rounds the nonzero value m * 2^(exponent - 127), plus something less than
// one unit of m's last place when sticky, to the nearest Extended value (ties
// to even). Too large gives an infinity and the overflow flag; too small a
// denormal or zero, rounded once on the denormal grid.
SoftFloat80 RoundAndPack(bool negative, int exponent, UInt128 m, bool sticky);

// The result of an operation with a NaN operand: the invalid flag for a
// signalling one, and the quiet NaN the x87 unit gives (the quiet operand,
// else the one with the larger significand).
SoftFloat80 PropagateNaN(SoftFloat80 a, SoftFloat80 b);
SoftFloat80 PropagateNaN(SoftFloat80 a);

// The invalid flag and the indefinite.
SoftFloat80 InvalidResult();

}  // namespace vexno::softfloat::detail
