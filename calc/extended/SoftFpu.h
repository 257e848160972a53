// SPDX-License-Identifier: GPL-3.0-or-later
// The software backend of Extended: SoftFloat80 behind the arithmetic
// operators, with the same sticky error flags as the x87 unit's status word.
// Included through calc/Fpu.h.
#pragma once

#include <cfloat>
#include <compare>
#include <cstdint>

#include "calc/extended/FlagErrors.h"
#include "calc/extended/SoftFloat80.h"

#define VEXNO_WIDE_LONG_DOUBLE (LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384)

namespace vexno {

// An Extended value. Arithmetic, comparisons and conversions follow the x87
// unit in its settled state, raising its error flags (softfloat::Flags).
class SoftExtended {
public:
    constexpr SoftExtended() = default;  // +0
    constexpr explicit SoftExtended(SoftFloat80 bits) : bits_(bits) {}
    // Integers convert exactly, as fild does.
    constexpr SoftExtended(int value) : bits_(softfloat::FromInt64(value)) {}
    constexpr SoftExtended(long value) : bits_(softfloat::FromInt64(value)) {}
    constexpr SoftExtended(long long value) : bits_(softfloat::FromInt64(value)) {}
    // Where long double holds every Extended value (x86-64, and the 128-bit
    // format of arm64), values of that type convert: exactly, or rounded to
    // nearest with ties to even from a wider format. For tests and tools
    // that work out expected values in long double; the calculation itself
    // never uses it.
#if VEXNO_WIDE_LONG_DOUBLE
    SoftExtended(long double value);
    explicit operator long double() const;
#endif
    // Rounded to nearest, ties to even, as fstp to a double does.
    explicit operator double() const;

    constexpr SoftFloat80 bits() const
    {
        return bits_;
    }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b)
    {
        return SoftExtended(softfloat::Add(a.bits_, b.bits_));
    }
    friend SoftExtended operator-(SoftExtended a, SoftExtended b)
    {
        return SoftExtended(softfloat::Sub(a.bits_, b.bits_));
    }
    friend SoftExtended operator*(SoftExtended a, SoftExtended b)
    {
        return SoftExtended(softfloat::Mul(a.bits_, b.bits_));
    }
    friend SoftExtended operator/(SoftExtended a, SoftExtended b)
    {
        return SoftExtended(softfloat::Div(a.bits_, b.bits_));
    }
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return SoftExtended(softfloat::Negate(a.bits_));
    }
    SoftExtended& operator+=(SoftExtended b)
    {
        return *this = *this + b;
    }
    SoftExtended& operator-=(SoftExtended b)
    {
        return *this = *this - b;
    }
    SoftExtended& operator*=(SoftExtended b)
    {
        return *this = *this * b;
    }
    SoftExtended& operator/=(SoftExtended b)
    {
        return *this = *this / b;
    }

    // By value: +0 equals -0, a NaN equals nothing.
    friend bool operator==(SoftExtended a, SoftExtended b)
    {
        return softfloat::Compare(a.bits_, b.bits_) == std::partial_ordering::equivalent;
    }
    friend std::partial_ordering operator<=>(SoftExtended a, SoftExtended b)
    {
        return softfloat::Compare(a.bits_, b.bits_);
    }

private:
    SoftFloat80 bits_{};
};

using Extended = SoftExtended;

// significand * 2^exponent, the significand's top bit set.
constexpr Extended ExtendedConstant(std::uint64_t significand, int exponent)
{
    return Extended(softfloat::FromScaledSignificand(significand, exponent));
}

inline bool IsNaN(Extended x)
{
    return softfloat::IsNaN(x.bits());
}

inline bool IsInfinity(Extended x)
{
    return softfloat::IsInfinity(x.bits());
}

inline constexpr Extended kExtendedInfinity = Extended(softfloat::FromBits(0x7FFF, std::uint64_t{1} << 63));

// The fields of an Extended value: 64-bit significand with explicit integer
// bit, 15-bit exponent field biased by 16383, and sign.
struct ExtendedParts {
    std::uint64_t significand;
    int exponentField;
    bool negative;
};

inline ExtendedParts PartsOf(Extended value)
{
    const SoftFloat80 bits = value.bits();
    return {bits.significand, softfloat::ExponentField(bits), softfloat::IsNegative(bits)};
}

inline constexpr int kExtendedBias = 16383;

namespace fpu {

inline constexpr std::uint16_t kInvalid = softfloat::kInvalid;
inline constexpr std::uint16_t kZeroDivide = softfloat::kZeroDivide;
inline constexpr std::uint16_t kOverflow = softfloat::kOverflow;

inline std::uint16_t StatusWord()
{
    return softfloat::Flags();
}

inline void ClearFlags()
{
    softfloat::ClearFlags();
}

// The software's operations happen where they are written.
inline Extended Pin(Extended value)
{
    return value;
}

inline bool ErrorRaised()
{
    return (StatusWord() & (kInvalid | kZeroDivide | kOverflow)) != 0;
}

inline void CheckFlags()
{
    const std::uint16_t status = StatusWord();
    if (status & (kInvalid | kZeroDivide | kOverflow))
        ThrowIfRaised(status);
}

// The operations without their flag test, as the x87 backend's.
struct Unchecked {
    static Extended Add(Extended a, Extended b) { return a + b; }
    static Extended Mul(Extended a, Extended b) { return a * b; }
    static Extended Div(Extended a, Extended b) { return a / b; }
    static Extended Sqrt(Extended x) { return Extended(softfloat::Sqrt(x.bits())); }
    static Extended Pow10(Extended x) { return Extended(softfloat::Pow10(x.bits())); }
    static Extended Log10(Extended x) { return Extended(softfloat::Log10(x.bits())); }
};

// The same operations, each throwing EInvalidOp, EZeroDivide or EOverflow
// for the flag it raised.
struct Checked {
    static Extended Add(Extended a, Extended b) { return Tested(Unchecked::Add(a, b)); }
    static Extended Mul(Extended a, Extended b) { return Tested(Unchecked::Mul(a, b)); }
    static Extended Div(Extended a, Extended b) { return Tested(Unchecked::Div(a, b)); }
    static Extended Sqrt(Extended x) { return Tested(Unchecked::Sqrt(x)); }
    static Extended Pow10(Extended x) { return Tested(Unchecked::Pow10(x)); }
    static Extended Log10(Extended x) { return Tested(Unchecked::Log10(x)); }

private:
    static Extended Tested(Extended result)
    {
        CheckFlags();
        return result;
    }
};

// Rounds to a 64-bit integer, nearest with ties to even, as fistp does.
inline std::int64_t RoundToInt64(Extended x)
{
    return softfloat::ToInt64(x.bits());
}

}  // namespace fpu
}  // namespace vexno
