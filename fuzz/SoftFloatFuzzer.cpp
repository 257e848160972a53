// SPDX-License-Identifier: GPL-3.0-or-later
// The software Extended arithmetic against the x87 unit, operation by
// operation.
//
// Input: a byte choosing the operation, then the two operands' ten-byte
// patterns (missing bytes are zero). Every operation but f2xm1, 10^x and
// log10 must give the unit's bits and error flags exactly; those three the
// unit does not round correctly, so they must raise its flags and come
// within one unit in the last place of its result.
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/extended/SoftFloat80.h"
#include "fuzz/FuzzSupport.h"
#include "tests/calc/support/X87Reference.h"

namespace {

using namespace vexno;

// Writes the 16-bit sign and exponent as four hex digits, a colon, then the 64-bit significand as
// sixteen hex digits.
std::string Describe(SoftFloat80 x)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4)
        text += kHex[(x.signExponent >> shift) & 0xF];
    text += ':';
    for (int shift = 60; shift >= 0; shift -= 4)
        text += kHex[(x.significand >> shift) & 0xF];
    return text;
}

std::string Describe(const x87::Outcome& outcome)
{
    return Describe(outcome.value) + " flags " + std::to_string(outcome.flags);
}

// Pairs the soft result with the soft flags gathered since ClearFlags. The argument is evaluated
// first, so the operation's own flags are included.
x87::Outcome SoftOutcome(SoftFloat80 value)
{
    return {value, softfloat::Flags()};
}

// The two values are neighbours (or equal) in the Extended order.
bool WithinOneUlp(SoftFloat80 a, SoftFloat80 b)
{
    if (a == b)
        return true;
    // Values of different signs, or a NaN that is not identical to the other value, never count as
    // neighbours.
    if (softfloat::IsNegative(a) != softfloat::IsNegative(b) || softfloat::IsNaN(a) || softfloat::IsNaN(b))
        return false;
    // Normal patterns of one sign are ordered as the integers exponent:significand.
    const auto key = [](SoftFloat80 x) {
        // The exponent field sits above the 63 fraction bits, so the largest significand at one
        // exponent and the smallest at the next differ by exactly 1.
        return (static_cast<unsigned __int128>(softfloat::ExponentField(x)) << 63) | (x.significand & ~(1ULL << 63));
    };
    const auto ka = key(a), kb = key(b);
    // The absolute difference avoids unsigned wrap-around whichever key is larger.
    return (ka > kb ? ka - kb : kb - ka) <= 1;
}

// The first five enumerators index the operation tables in the arithmetic case, so their order
// must match those tables. kOperationCount is the modulus for the selector byte.
enum Operation : std::uint8_t {
    Add,
    Sub,
    Mul,
    Div,
    Scale,
    Sqrt,
    RoundToIntegral,
    ToInt64,
    FromInt64,
    Compare,
    TwoToXMinusOne,
    Pow10,
    Log10,
    kOperationCount
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    x87::Settle();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no selector byte and is skipped.
    if (size < 1)
        return 0;
    std::uint8_t raw[20] = {};
    // Up to 20 operand bytes are taken after the selector and zero-padded. Extra bytes are
    // ignored.
    std::memcpy(raw, data + 1, size - 1 < sizeof raw ? size - 1 : sizeof raw);
    SoftFloat80 a, b;
    // a comes from bytes 0..9 and b from 10..19, each as significand then sign and exponent, in
    // native byte order.
    std::memcpy(&a.significand, raw, 8);
    std::memcpy(&a.signExponent, raw + 8, 2);
    std::memcpy(&b.significand, raw + 10, 8);
    std::memcpy(&b.signExponent, raw + 18, 2);
    // There are 13 operations, so a selector byte of 14 picks Sub.
    const auto operation = static_cast<Operation>(data[0] % kOperationCount);
    const std::string operands = "a " + Describe(a) + "\nb " + Describe(b);

    // Clearing first makes Flags() report only this input's operation.
    softfloat::ClearFlags();
    switch (operation) {
    case Add:
    case Sub:
    case Mul:
    case Div:
    case Scale: {
        using Soft = SoftFloat80 (*)(SoftFloat80, SoftFloat80);
        using Hard = x87::Outcome (*)(SoftFloat80, SoftFloat80);
        // The three tables are indexed by the operation value 0..4 and must stay in the enum's
        // order.
        static const Soft kSoft[] = {softfloat::Add, softfloat::Sub, softfloat::Mul, softfloat::Div, softfloat::Scale};
        static const Hard kHard[] = {x87::Add, x87::Sub, x87::Mul, x87::Div, x87::Scale};
        static const char* const kNames[] = {"add", "sub", "mul", "div", "fscale"};
        // soft is initialised before hard, so its flags are taken before the unit's operation
        // runs.
        const x87::Outcome soft = SoftOutcome(kSoft[operation](a, b)), hard = kHard[operation](a, b);
        FUZZ_CHECK(soft == hard, std::string(kNames[operation]) + " gives the unit's bits and flags",
                   operands + "\nsoft " + Describe(soft) + "\nx87 " + Describe(hard));
        break;
    }
    case Sqrt:
    case RoundToIntegral: {
        const bool root = operation == Sqrt;
        // Both operations take only a.
        const x87::Outcome soft = SoftOutcome(root ? softfloat::Sqrt(a) : softfloat::RoundToIntegral(a));
        const x87::Outcome hard = root ? x87::Sqrt(a) : x87::RoundToIntegral(a);
        FUZZ_CHECK(soft == hard, root ? "fsqrt gives the unit's bits and flags" : "frndint gives the unit's bits",
                   operands + "\nsoft " + Describe(soft) + "\nx87 " + Describe(hard));
        break;
    }
    case ToInt64: {
        std::uint16_t flags = 0;
        // The unit's flags come back through the flags argument.
        const std::int64_t hard = x87::ToInt64(a, flags);
        const std::int64_t soft = softfloat::ToInt64(a);
        FUZZ_CHECK(soft == hard && softfloat::Flags() == flags, "fistp gives the unit's integer and flags",
                   operands + "\nsoft " + std::to_string(soft) + "\nx87 " + std::to_string(hard));
        break;
    }
    case FromInt64: {
        std::int64_t n;
        // The integer is the first eight operand bytes, the same bytes as a's significand.
        std::memcpy(&n, raw, 8);
        // Every 64-bit integer fits the 64-bit significand of long double, so this conversion is
        // exact.
        const long double hard = static_cast<long double>(n);
        FUZZ_CHECK(softfloat::FromInt64(n) == x87::FromLongDouble(hard), "fild gives the unit's bits",
                   std::to_string(n));
        break;
    }
    case Compare: {
        const long double x = x87::ToLongDouble(a), y = x87::ToLongDouble(b);
        // Operands with a non-zero exponent field and a clear top significand bit are skipped. The
        // same test runs on a and on b.
        const bool unsupported = [](SoftFloat80 v) {
            const int field = softfloat::ExponentField(v);
            return field != 0 && (v.significand >> 63) == 0;
        }(a) || [](SoftFloat80 v) {
            const int field = softfloat::ExponentField(v);
            return field != 0 && (v.significand >> 63) == 0;
        }(b);
        if (unsupported)
            break;
        // The native long double comparison gives the expected order, and a NaN makes it
        // unordered.
        const std::partial_ordering expected = x < y    ? std::partial_ordering::less
                                               : x > y  ? std::partial_ordering::greater
                                               : x == y ? std::partial_ordering::equivalent
                                                        : std::partial_ordering::unordered;
        FUZZ_CHECK(softfloat::Compare(a, b) == expected, "comparisons order as the unit does", operands);
        break;
    }
    case TwoToXMinusOne:
    case Pow10:
    case Log10: {
        // f2xm1 is defined for |x| <= 1 only.
        if (operation == TwoToXMinusOne &&
            (softfloat::ExponentField(a) > 0x3FFF ||
             (softfloat::ExponentField(a) == 0x3FFF && a.significand != (1ULL << 63))) &&
            softfloat::ExponentField(a) != 0x7FFF)
            break;
        // Infinities pass the range test above through the 0x7FFF exception, but are skipped here;
        // NaNs are still tested.
        if (operation == TwoToXMinusOne && softfloat::IsInfinity(a))
            break;
        // The soft value and its flags are taken before the unit runs the operation.
        const x87::Outcome soft = SoftOutcome(operation == Pow10   ? softfloat::Pow10(a)
                                              : operation == Log10 ? softfloat::Log10(a)
                                                                   : softfloat::TwoToXMinusOne(a));
        const x87::Outcome hard = operation == Pow10   ? x87::Pow10(a)
                                  : operation == Log10 ? x87::Log10(a)
                                                       : x87::TwoToXMinusOne(a);
        const char* name = operation == Pow10 ? "10^x" : operation == Log10 ? "log10" : "f2xm1";
        // For these three operations the flags must match exactly, but the value may differ by one
        // unit in the last place.
        FUZZ_CHECK(soft.flags == hard.flags && WithinOneUlp(soft.value, hard.value),
                   std::string(name) + " raises the unit's flags and is within one ulp of its result",
                   operands + "\nsoft " + Describe(soft) + "\nx87 " + Describe(hard));
        break;
    }
    // The modulo makes this case unreachable. It is listed so that every enumerator has a case.
    case kOperationCount: break;
    }
    return 0;
}
