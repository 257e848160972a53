// Extended (x87 80-bit) arithmetic whose errors are read from the status
// flags right after each operation.
//
// Every exception stays masked; an operation clears the flags, runs, and its
// result is pinned in memory before the status word is read. The empty asm
// statements keep the compiler from moving the arithmetic out of that window
// or folding it with its neighbours.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace vexno {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit format with a 64-bit significand");

namespace fpu {

inline constexpr std::uint16_t kInvalid = 0x01;
inline constexpr std::uint16_t kZeroDivide = 0x04;
inline constexpr std::uint16_t kOverflow = 0x08;

inline void ClearFlags()
{
    asm volatile("fnclex" ::: "memory");
}

inline std::uint16_t StatusWord()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status;
}

// Forces the value through memory at this point of the instruction stream.
inline long double Pin(long double value)
{
    asm volatile("" : "+m"(value));
    return value;
}

// Throws EInvalidOp, EZeroDivide or EOverflow for the first flag raised.
void ThrowIfRaised(std::uint16_t status);

inline void CheckFlags()
{
    const std::uint16_t status = StatusWord();
    if (status & (kInvalid | kZeroDivide | kOverflow)) ThrowIfRaised(status);
}

inline long double Add(long double a, long double b)
{
    ClearFlags();
    const long double result = Pin(Pin(a) + Pin(b));
    CheckFlags();
    return result;
}

inline long double Mul(long double a, long double b)
{
    ClearFlags();
    const long double result = Pin(Pin(a) * Pin(b));
    CheckFlags();
    return result;
}

inline long double Div(long double a, long double b)
{
    ClearFlags();
    const long double result = Pin(Pin(a) / Pin(b));
    CheckFlags();
    return result;
}

// Correctly rounded square root (fsqrt).
inline long double Sqrt(long double x)
{
    ClearFlags();
    long double result;
    asm volatile("fsqrt" : "=t"(result) : "0"(Pin(x)));
    result = Pin(result);
    CheckFlags();
    return result;
}

// 10^x; exactly 1 for x = +-0. Overflow raises EOverflow.
long double Pow10(long double x);

// log10(x); zero raises EZeroDivide, a negative x EInvalidOp.
long double Log10(long double x);

// Rounds to an integral value under the current rounding (nearest, ties to even).
inline long double RoundIntegral(long double x)
{
    long double result;
    asm volatile("frndint" : "=t"(result) : "0"(x));
    return result;
}

}  // namespace fpu

// Puts the x87 unit into the settled state (64-bit significand, round to
// nearest, every exception masked: errors come from the flags) and checks it.
// Returns an empty string on success, otherwise what is wrong.
std::string CheckFloatingPointEnvironment();

}  // namespace vexno
