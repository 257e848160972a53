// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 backend of Extended: long double on the x87 unit, whose errors are
// read from the status flags.
//
// Every exception stays masked. A caller clears the flags once before a run of
// operations. Checked operations read the status word right after each one,
// throwing at the first error, so the flags are clear again for the next one.
// Unchecked operations leave their flags for one ErrorRaised() at the end of
// the run: the flags are sticky, so a clean end proves every operation clean.
// Clearing is slow on some machines (fnclex costs more than the arithmetic),
// hence once per run, not once per operation. The empty asm statements keep
// the compiler from moving the arithmetic out of its place or folding it with
// its neighbours.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/extended/FlagErrors.h"

namespace vexno {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit format with a 64-bit significand");

using Extended = long double;

// significand * 2^exponent, exactly (constants written as the hexadecimal
// literal 0x8000000000000000p-63L would be).
constexpr Extended ExtendedConstant(std::uint64_t significand, int exponent)
{
    Extended value = static_cast<Extended>(significand);
    for (; exponent >= 32; exponent -= 32)
        value *= 0x1p32L;
    for (; exponent <= -32; exponent += 32)
        value *= 0x1p-32L;
    for (; exponent > 0; --exponent)
        value *= 2;
    for (; exponent < 0; ++exponent)
        value /= 2;
    return value;
}

inline bool IsNaN(Extended x)
{
    return std::isnan(x);
}

inline bool IsInfinity(Extended x)
{
    return std::isinf(x);
}

inline constexpr Extended kExtendedInfinity = std::numeric_limits<long double>::infinity();

// The fields of an x87 80-bit value: 64-bit significand with explicit
// integer bit, 15-bit exponent field biased by 16383, and sign.
struct ExtendedParts {
    std::uint64_t significand;
    int exponentField;
    bool negative;
};

// Stores the value into a ten-byte buffer and reads it back as an 8-byte and
// a 2-byte load. Through the long double object itself the compiler reads the
// exponent with a load reaching into the padding, which cannot be served
// from the fstpt that just wrote the bytes and waits for memory.
inline ExtendedParts PartsOf(long double value)
{
    unsigned char raw[10];
    asm("fstpt %0" : "=m"(raw) : "t"(value) : "st");
    ExtendedParts parts{};
    std::memcpy(&parts.significand, raw, 8);
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, raw + 8, 2);
    parts.exponentField = signAndExponent & 0x7FFF;
    parts.negative = (signAndExponent & 0x8000) != 0;
    return parts;
}

inline constexpr int kExtendedBias = 16383;

namespace fpu {

inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;

inline std::uint16_t StatusWord()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

// Clears the error flags left by earlier code. Only the three flags that
// count as errors matter, and reading the status word is much cheaper than
// clearing it, so the clear runs only when one of them is set.
inline void ClearFlags()
{
    if (StatusWord() & (0x01 | 0x04 | 0x08))
        asm volatile("fnclex" ::: "memory");
}

// Makes the value opaque at this point of the instruction stream: the compiler
// can neither fold it nor move arithmetic that uses it before this point.
// It stays on the x87 stack (a round trip through memory stalls the
// 80-bit store forwarding on common processors).
inline long double Pin(long double value)
{
    asm volatile("" : "+t"(value));
    return value;
}

// Whether an error flag is set: invalid, zero divide or overflow.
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

// The operations without their flag test: the flags they raise stay set for
// a later ErrorRaised(). For a run of operations that is checked once at its
// end (and run again checked, operation by operation, when a flag is set).
struct Unchecked {
    static long double Add(long double a, long double b) { return Pin(Pin(a) + Pin(b)); }

    static long double Mul(long double a, long double b) { return Pin(Pin(a) * Pin(b)); }

    static long double Div(long double a, long double b) { return Pin(Pin(a) / Pin(b)); }

    // Correctly rounded square root (fsqrt).
    static long double Sqrt(long double x)
    {
        long double result;
        asm volatile("fsqrt" : "=t"(result) : "0"(Pin(x)));
        return Pin(result);
    }

    // 10^x as 2^(x log2 10), split into 2^frac (f2xm1) and a power of two
    // (fscale); exactly 1 for x = +-0. Overflow raises the overflow flag.
    static long double Pow10(long double x)
    {
        long double result;
        asm volatile(
            "fldl2t\n\t"
            "fmulp\n\t"  // t = x log2 10
            "fld %%st(0)\n\t"
            "frndint\n\t"  // n = t rounded to nearest
            "fxch %%st(1)\n\t"
            "fsub %%st(1), %%st\n\t"  // f = t - n, |f| <= 1/2
            "f2xm1\n\t"
            "fld1\n\t"
            "faddp\n\t"   // 2^f
            "fscale\n\t"  // 2^f * 2^n
            "fstp %%st(1)"
            : "=t"(result)
            : "0"(Pin(x)));
        return Pin(result);
    }

    // log10(x) as log10(2) * log2(x) (fyl2x); zero raises the zero-divide flag,
    // a negative x the invalid flag.
    static long double Log10(long double x)
    {
        long double result;
        asm volatile(
            "fldlg2\n\t"
            "fxch %%st(1)\n\t"
            "fyl2x"
            : "=t"(result)
            : "0"(Pin(x)));
        return Pin(result);
    }
};

// The same operations, each throwing EInvalidOp, EZeroDivide or EOverflow
// for the flag it raised.
struct Checked {
    static long double Add(long double a, long double b) { return Tested(Unchecked::Add(a, b)); }
    static long double Mul(long double a, long double b) { return Tested(Unchecked::Mul(a, b)); }
    static long double Div(long double a, long double b) { return Tested(Unchecked::Div(a, b)); }
    static long double Sqrt(long double x) { return Tested(Unchecked::Sqrt(x)); }
    static long double Pow10(long double x) { return Tested(Unchecked::Pow10(x)); }
    static long double Log10(long double x) { return Tested(Unchecked::Log10(x)); }

private:
    // The operation has run (and pinned its result) before this is entered.
    static long double Tested(long double result)
    {
        CheckFlags();
        return result;
    }
};

// Rounds a finite value below 2^63 in magnitude to an integer under the
// current rounding (nearest, ties to even), with one fistp.
inline std::int64_t RoundToInt64(long double x)
{
    std::int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

}  // namespace fpu
}  // namespace vexno
