// SPDX-License-Identifier: GPL-3.0-or-later
// The software Extended value: its bit pattern, the fields read from it,
// and the sticky error flags of the arithmetic (calc/extended/SoftFloat80.h).
//
// A value is stored as the x87 unit stores it: a 64-bit significand with an
// explicit integer bit and a 16-bit word of sign and exponent (biased by
// 16383). Denormal results come out as the unit makes them with underflow
// masked: rounded once on the denormal grid. Encodings the unit rejects
// (unnormals, pseudo-infinities, pseudo-NaNs) raise the invalid flag.
//
// Only the three error flags are kept (invalid, zero divide, overflow), in
// the x87 status word's bit positions; underflow, denormal and inexact are
// never raised. The flags are sticky and belong to the calling thread.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace vexno {

struct SoftFloat80 {
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;  // bit 15 sign, bits 0..14 biased exponent

    friend bool operator==(const SoftFloat80&, const SoftFloat80&) = default;  // the same bits
};

namespace softfloat {

inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;

// The calling thread's sticky error flags.
std::uint16_t Flags();
void ClearFlags();
void RaiseFlags(std::uint16_t flags);

constexpr SoftFloat80 FromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return SoftFloat80{significand, signExponent};
}

// The value significand * 2^exponent, where the significand's top bit is set
// (as the hexadecimal constants 0x8000000000000000p-63L are written); the
// value must be a normal Extended number.
constexpr SoftFloat80 FromScaledSignificand(std::uint64_t significand, int exponent, bool negative = false)
{
    return SoftFloat80{significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + 63 + 16383))};
}

constexpr bool IsNegative(SoftFloat80 x)
{
    return (x.signExponent & 0x8000) != 0;
}
constexpr int ExponentField(SoftFloat80 x)
{
    return x.signExponent & 0x7FFF;
}
constexpr bool IsNaN(SoftFloat80 x)
{
    return ExponentField(x) == 0x7FFF && (x.significand << 1) != 0;
}
constexpr bool IsInfinity(SoftFloat80 x)
{
    return ExponentField(x) == 0x7FFF && x.significand == (std::uint64_t{1} << 63);
}
constexpr bool IsZero(SoftFloat80 x)
{
    return ExponentField(x) == 0 && x.significand == 0;
}

// fchs: flips the sign, whatever the value (no flags).
constexpr SoftFloat80 Negate(SoftFloat80 x)
{
    return SoftFloat80{x.significand, static_cast<std::uint16_t>(x.signExponent ^ 0x8000)};
}
// fabs
constexpr SoftFloat80 Abs(SoftFloat80 x)
{
    return SoftFloat80{x.significand, static_cast<std::uint16_t>(x.signExponent & 0x7FFF)};
}

}  // namespace softfloat
}  // namespace vexno
