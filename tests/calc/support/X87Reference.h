// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 unit itself as the reference for the software Extended arithmetic:
// each operation on bit patterns, run by the unit in its settled state, with
// the error flags it raised. Only on x86-64.
#pragma once

#include <cstdint>
#include <cstring>

#include "calc/extended/SoftFloat80.h"

namespace vexno::x87 {

struct Outcome {
    SoftFloat80 value;
    std::uint16_t flags;  // invalid, zero divide, overflow, as softfloat's
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline long double ToLongDouble(SoftFloat80 x)
{
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, &x.significand, 8);
    std::memcpy(raw + 8, &x.signExponent, 2);
    long double value;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

inline SoftFloat80 FromLongDouble(long double value)
{
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &value, sizeof value);
    SoftFloat80 x;
    std::memcpy(&x.significand, raw, 8);
    std::memcpy(&x.signExponent, raw + 8, 2);
    return x;
}

// Settles the unit (64-bit significand, nearest, all exceptions masked).
inline void Settle()
{
    const std::uint16_t word = 0x037F;
    asm volatile("fldcw %0" : : "m"(word));
}

// Runs body with the flags cleared and returns its result with the flags.
template <class Body>
Outcome Run(Body body)
{
    asm volatile("fnclex" ::: "memory");
    const long double result = body();
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return {FromLongDouble(result), static_cast<std::uint16_t>(status & 0x0D)};
}

// Each operation as one instruction on its operands' bits; the operands go
// through memory so that the compiler can neither fold nor reorder them.
#define VEXNO_X87_BINARY(name, instruction)                                                \
    inline Outcome name(SoftFloat80 a, SoftFloat80 b)                                      \
    {                                                                                      \
        const long double x = ToLongDouble(a), y = ToLongDouble(b);                        \
        return Run([&] {                                                                   \
            long double r;                                                                 \
            asm volatile("fldt %2\n\tfldt %1\n\t" instruction : "=t"(r) : "m"(x), "m"(y)); \
            return r;                                                                      \
        });                                                                                \
    }
// st0 = a, st1 = b; each pops to leave the result in st0.
VEXNO_X87_BINARY(Add, "faddp")
VEXNO_X87_BINARY(Sub, "fsubp")  // st0 - st1: AT&T swaps the names of fsubp and fsubrp
VEXNO_X87_BINARY(Mul, "fmulp")
VEXNO_X87_BINARY(Div, "fdivp")  // likewise
VEXNO_X87_BINARY(Scale, "fscale\n\tfstp %%st(1)")
#undef VEXNO_X87_BINARY

#define VEXNO_X87_UNARY(name, instruction)                              \
    inline Outcome name(SoftFloat80 a)                                  \
    {                                                                   \
        const long double x = ToLongDouble(a);                          \
        return Run([&] {                                                \
            long double r;                                              \
            asm volatile("fldt %1\n\t" instruction : "=t"(r) : "m"(x)); \
            return r;                                                   \
        });                                                             \
    }
VEXNO_X87_UNARY(Sqrt, "fsqrt")
VEXNO_X87_UNARY(RoundToIntegral, "frndint")
VEXNO_X87_UNARY(TwoToXMinusOne, "f2xm1")
VEXNO_X87_UNARY(Log10, "fldlg2\n\tfxch %%st(1)\n\tfyl2x")
VEXNO_X87_UNARY(Pow10,
                "fldl2t\n\tfmulp\n\tfld %%st(0)\n\tfrndint\n\tfxch %%st(1)\n\tfsub %%st(1), %%st\n\t"
                "f2xm1\n\tfld1\n\tfaddp\n\tfscale\n\tfstp %%st(1)")
#undef VEXNO_X87_UNARY

// fistp to 64 bits.
inline std::int64_t ToInt64(SoftFloat80 a, std::uint16_t& flags)
{
    const long double x = ToLongDouble(a);
    std::int64_t result;
    asm volatile("fnclex\n\tfldt %1\n\tfistpll %0" : "=m"(result) : "m"(x) : "memory");
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    flags = status & 0x0D;
    return result;
}

}  // namespace vexno::x87
