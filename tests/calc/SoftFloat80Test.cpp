// SPDX-License-Identifier: GPL-3.0-or-later
// The software Extended arithmetic against the x87 unit: the same bits and
// the same error flags for every operation on its hard cases (ties, denormal
// operands and results, the edges of overflow, zeros of both signs, NaNs and
// rejected encodings) and on random operands. f2xm1 and fyl2x are not
// correctly rounded by the unit, so for them and 10^x and log10 the two may
// differ by one unit in the last place; SoftTranscendentalAccuracyTest
// measures the software against exact values.
#include <cstdint>
#include <functional>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/extended/SoftFloat80.h"
#include "tests/calc/support/X87Reference.h"

namespace vexno {

// Google Test finds this printer by argument-dependent lookup. Failures then show the raw
// encoding: four hex digits of sign and exponent, a colon, then sixteen hex digits of significand.
// For example, 1 prints as 3fff:8000000000000000. std::dec puts the stream back in decimal
// afterwards.
void PrintTo(const SoftFloat80& x, std::ostream* out)
{
    *out << std::hex << std::setfill('0') << std::setw(4) << x.signExponent << ':' << std::setw(16) << x.significand
         << std::dec;
}

namespace x87 {
// This printer sits in namespace x87 so that lookup finds it for Outcome. It prints the value as
// above, then the flags, in decimal because the value printer restored the base.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    vexno::PrintTo(outcome.value, out);
    *out << " flags " << outcome.flags;
}
}  // namespace x87

namespace {

using softfloat::FromBits;

// This is the explicit integer bit of the 64-bit significand. It is set in every normal value and
// clear in zeros, denormals and unnormals.
constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// Operands every operation is tried on, pairwise for the binary ones.
const std::vector<SoftFloat80> kHardOperands = {
    FromBits(0x0000, 0),                   // +0
    FromBits(0x8000, 0),                   // -0
    FromBits(0x3FFF, kTop),                // 1
    FromBits(0xBFFF, kTop),                // -1
    FromBits(0x3FFF, kTop | 1),            // 1 + ulp
    FromBits(0x3FFE, ~std::uint64_t{0}),   // 1 - ulp/2
    FromBits(0x3FFF, ~std::uint64_t{0}),   // 2 - ulp
    FromBits(0x4000, kTop),                // 2
    FromBits(0x3FBF, kTop),                // 2^-64: 1 + this is a tie
    FromBits(0x3FC0, kTop),                // 2^-63
    FromBits(0x3FBF, kTop | 1),            // just above the tie
    FromBits(0x4000, 0xC000000000000000),  // 3
    FromBits(0x4001, 0xC800000000000000),  // 25: an exact root
    FromBits(0x3FFD, 0xCCCCCCCCCCCCCCCD),  // 0.1
    FromBits(0x7FFE, ~std::uint64_t{0}),   // the largest finite
    FromBits(0xFFFE, ~std::uint64_t{0}),   // its negative
    FromBits(0x7FFE, kTop),                // 2^16383
    FromBits(0x0001, kTop),                // the smallest normal
    FromBits(0x0001, kTop | 1),            // one above it
    FromBits(0x0000, 1),                   // the smallest denormal
    FromBits(0x8000, 0x4000000000000000),  // a negative denormal
    FromBits(0x0000, ~std::uint64_t{0}),   // a pseudo-denormal
    FromBits(0x0000, 0x7FFFFFFFFFFFFFFF),  // the largest denormal
    FromBits(0x3FC0, 0x8000000000000003),  // tiny, for sums with ties
    FromBits(0x43FE, kTop),                // 2^63
    FromBits(0xC3FD, 0xFFFFFFFFFFFFFFFF),  // -(2^63 - 1)
    FromBits(0x4003, 0xA000000000000000),  // 10
    FromBits(0x400C, 0x9A20000000000000),  // 4932: where 10^x overflows
    FromBits(0xC00C, 0x9A2A000000000000),  // -4949: where 10^x underflows
    FromBits(0x3FFE, kTop),                // 0.5
    FromBits(0xBFFE, kTop),                // -0.5
    FromBits(0x7FFF, kTop),                // +inf
    FromBits(0xFFFF, kTop),                // -inf
    FromBits(0x7FFF, 0xC000000000000001),  // quiet NaN
    FromBits(0xFFFF, 0xC000000000000000),  // the indefinite
    FromBits(0x7FFF, 0xA000000000000000),  // signalling NaN
    FromBits(0xFFFF, 0x8000000000000001),  // another signalling NaN
    FromBits(0x3FFF, 0x4000000000000000),  // unnormal
    FromBits(0x7FFF, 0x0000000000000000),  // pseudo-infinity
};

using SoftBinary = SoftFloat80 (*)(SoftFloat80, SoftFloat80);
using HardBinary = x87::Outcome (*)(SoftFloat80, SoftFloat80);
using SoftUnary = SoftFloat80 (*)(SoftFloat80);
using HardUnary = x87::Outcome (*)(SoftFloat80);

// Each row pairs a name, used only in failure messages, with the software operation and the x87
// reference for the same operation, so one loop can run both on the same operands.
struct BinaryRow {
    const char* name;
    SoftBinary soft;
    HardBinary hard;
};
// This is the one-operand counterpart of BinaryRow, run the same way on single operands.
struct UnaryRow {
    const char* name;
    SoftUnary soft;
    HardUnary hard;
};

// The software's flags are cleared before the operation and read right after it. The returned
// Outcome therefore holds only the flags this one call raised, in the same shape as the x87
// reference's result, and EXPECT_EQ compares both value and flags. Without the clear, flags left
// by an earlier call would show up as spurious differences.
x87::Outcome Soft(const std::function<SoftFloat80()>& operation)
{
    softfloat::ClearFlags();
    const SoftFloat80 value = operation();
    return {value, softfloat::Flags()};
}

// These five operations are checked on the hard operands and on the random ones.
const BinaryRow kBinary[] = {
    {"add", softfloat::Add, x87::Add}, {"sub", softfloat::Sub, x87::Sub},       {"mul", softfloat::Mul, x87::Mul},
    {"div", softfloat::Div, x87::Div}, {"scale", softfloat::Scale, x87::Scale},
};
// Only operations whose results are compared bit for bit are listed here. The transcendentals are
// compared later with a one-ulp tolerance.
const UnaryRow kExactUnary[] = {
    {"sqrt", softfloat::Sqrt, x87::Sqrt},
    {"frndint", softfloat::RoundToIntegral, x87::RoundToIntegral},
};

// Random operands around 1 and across the whole range, a few of them
// denormal, NaN or infinite.
SoftFloat80 RandomOperand(std::mt19937_64& random)
{
    // One draw chooses the case, the exponent or shift, and the sign. A second draw gives the
    // significand, with the integer bit forced on so the value starts out normal.
    const std::uint64_t bits = random();
    SoftFloat80 x{random() | kTop, 0};
    // Cases 0 to 2 each take one draw in eight; the rest take five. Case 0 takes any 16-bit
    // pattern, so any exponent field, including 0 and 0x7FFF. Case 1 clears the exponent and
    // shifts the significand right by 0 to 63 bits, giving denormals, or a pseudo-denormal when
    // the shift is 0. Case 2 gives infinities and NaNs. The default adds 0 to 79 to 0x3FFF - 40,
    // so the unbiased exponent runs from -40 to 39; an offset of 40 gives a value in [1, 2).
    switch (bits % 8) {
    case 0: x.signExponent = static_cast<std::uint16_t>(bits >> 16); break;
    case 1: x.signExponent = 0, x.significand >>= (bits >> 8) % 64; break;
    case 2: x.signExponent = 0x7FFF; break;
    default: x.signExponent = static_cast<std::uint16_t>(0x3FFF - 40 + (bits >> 8) % 80); break;
    }
    // Bit 32 of the draw makes the operand negative half the time. Because it is ORed in, a case-0
    // pattern that already had the sign bit stays negative.
    if ((bits >> 32) & 1)
        x.signExponent |= 0x8000;
    return x;
}

// Every ordered pair of the 39 hard operands is tried for each of the 5 operations: 7605
// comparisons. EXPECT rather than ASSERT reports all mismatches, not just the first.
TEST(SoftFloat80, BinaryOperationsMatchTheUnitOnHardCases)
{
    x87::Settle();
    for (const BinaryRow& row : kBinary)
        for (const SoftFloat80 a : kHardOperands)
            for (const SoftFloat80 b : kHardOperands)
                EXPECT_EQ(Soft([&] { return row.soft(a, b); }), row.hard(a, b))
                    << row.name << ' ' << ::testing::PrintToString(a) << ' ' << ::testing::PrintToString(b);
}

TEST(SoftFloat80, UnaryOperationsMatchTheUnitOnHardCases)
{
    x87::Settle();
    for (const UnaryRow& row : kExactUnary)
        for (const SoftFloat80 a : kHardOperands)
            EXPECT_EQ(Soft([&] { return row.soft(a); }), row.hard(a)) << row.name << ' ' << ::testing::PrintToString(a);
}

// The hard operands are extended with integer edges for the conversion to int64. Adding 0.5 to n
// gives a value exactly halfway between two integers when that sum is exact, as for 5 + 0.5 = 5.5.
// For INT64_MAX and INT64_MIN the sum needs more than 64 bits, so it is itself rounded before
// conversion.
TEST(SoftFloat80, RoundingToIntegersMatchesTheUnit)
{
    x87::Settle();
    std::vector<SoftFloat80> operands = kHardOperands;
    for (const std::int64_t n : {INT64_MIN, INT64_MAX, std::int64_t{-3}, std::int64_t{5}}) {
        operands.push_back(softfloat::FromInt64(n));
        operands.push_back(softfloat::Add(softfloat::FromInt64(n), FromBits(0x3FFE, kTop)));  // n + 0.5
    }
    operands.push_back(FromBits(0xC3FE, kTop));  // -2^63 fits
    operands.push_back(FromBits(0x43FE, kTop));  // 2^63 does not
    for (const SoftFloat80 a : operands) {
        // x87::ToInt64 fills in its flags through this reference. The software's flags are cleared
        // just before its own conversion so the two sets can be compared directly.
        std::uint16_t flags = 0;
        const std::int64_t expected = x87::ToInt64(a, flags);
        softfloat::ClearFlags();
        EXPECT_EQ(softfloat::ToInt64(a), expected) << ::testing::PrintToString(a);
        EXPECT_EQ(softfloat::Flags(), flags) << ::testing::PrintToString(a);
    }
}

// The fixed seed makes every failure reproducible. ASSERT stops at the first mismatch, so 200000
// iterations cannot flood the output. ToInt64 is tried on a only.
TEST(SoftFloat80, ExactOperationsMatchTheUnitOnRandomOperands)
{
    x87::Settle();
    std::mt19937_64 random(20);
    for (int i = 0; i < 200000; ++i) {
        const SoftFloat80 a = RandomOperand(random), b = RandomOperand(random);
        for (const BinaryRow& row : kBinary)
            ASSERT_EQ(Soft([&] { return row.soft(a, b); }), row.hard(a, b))
                << row.name << ' ' << ::testing::PrintToString(a) << ' ' << ::testing::PrintToString(b);
        for (const UnaryRow& row : kExactUnary)
            ASSERT_EQ(Soft([&] { return row.soft(a); }), row.hard(a)) << row.name << ' ' << ::testing::PrintToString(a);
        std::uint16_t flags = 0;
        const std::int64_t expected = x87::ToInt64(a, flags);
        softfloat::ClearFlags();
        ASSERT_EQ(softfloat::ToInt64(a), expected) << ::testing::PrintToString(a);
        ASSERT_EQ(softfloat::Flags(), flags);
    }
}

// The hand-picked cases come first. A pseudo-denormal equals the smallest normal, since both are
// 2^-16382. -0 equals +0. -1 is below a tiny negative denormal. Infinity is above the largest
// finite value. A NaN is unordered even against zero. Random pairs are then checked against long
// double comparisons of the same values.
TEST(SoftFloat80, ComparisonsOrderAsTheValues)
{
    const SoftFloat80 pseudoDenormal = FromBits(0x0000, kTop), smallestNormal = FromBits(0x0001, kTop);
    EXPECT_EQ(softfloat::Compare(pseudoDenormal, smallestNormal), std::partial_ordering::equivalent);
    EXPECT_EQ(softfloat::Compare(FromBits(0x8000, 0), FromBits(0, 0)), std::partial_ordering::equivalent);
    EXPECT_EQ(softfloat::Compare(FromBits(0xBFFF, kTop), FromBits(0x8000, 1)), std::partial_ordering::less);
    EXPECT_EQ(softfloat::Compare(FromBits(0x7FFF, kTop), FromBits(0x7FFE, ~std::uint64_t{0})),
              std::partial_ordering::greater);
    EXPECT_EQ(softfloat::Compare(FromBits(0x7FFF, 0xC000000000000000), FromBits(0, 0)),
              std::partial_ordering::unordered);
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const SoftFloat80 a = RandomOperand(random), b = RandomOperand(random);
        const long double x = x87::ToLongDouble(a), y = x87::ToLongDouble(b);
        // A NaN on either side fails all three tests and falls through to unordered.
        const std::partial_ordering expected = x < y    ? std::partial_ordering::less
                                               : x > y  ? std::partial_ordering::greater
                                               : x == y ? std::partial_ordering::equivalent
                                                        : std::partial_ordering::unordered;
        if (softfloat::ExponentField(a) != 0x7FFF && (a.significand & kTop) == 0 && softfloat::ExponentField(a) != 0)
            continue;  // unnormals: the compiler's comparison is not the unit's rule
        EXPECT_EQ(softfloat::Compare(a, b), expected)
            << ::testing::PrintToString(a) << ' ' << ::testing::PrintToString(b);
    }
}

// Within one unit of the last place of the unit's result, with its flags.
void ExpectWithinOneUlp(const x87::Outcome& soft, const x87::Outcome& hard, const std::string& what)
{
    // The flags must agree exactly even when the values are allowed to differ by one ulp.
    EXPECT_EQ(soft.flags, hard.flags) << what;
    if (soft.value == hard.value)
        return;
    // Results may differ in the exponent field only when they straddle a power of two. In that
    // case one significand is kTop (the bottom of the upper binade) and the other is all ones (the
    // top of the lower binade).
    EXPECT_EQ(soft.value.signExponent == hard.value.signExponent ||
                  (soft.value.significand == kTop && hard.value.significand == ~std::uint64_t{0}) ||
                  (hard.value.significand == kTop && soft.value.significand == ~std::uint64_t{0}),
              true)
        << what;
    const std::uint64_t gap = soft.value.significand > hard.value.significand
                                  ? soft.value.significand - hard.value.significand
                                  : hard.value.significand - soft.value.significand;
    // A gap of 1 means adjacent values in one binade. A gap of 2^63 - 1 is the straddle case: all
    // ones minus kTop. For example, 3fff:8000000000000000 against 3ffe:ffffffffffffffff.
    EXPECT_TRUE(gap <= 1 || gap == ~std::uint64_t{0} >> 1)
        << what << " soft " << ::testing::PrintToString(soft) << " x87 " << ::testing::PrintToString(hard);
}

// The 39 hard operands plus 20000 random ones (seed 10) are run through 10^x and log10, NaNs and
// infinities included.
TEST(SoftFloat80, TranscendentalsAreWithinOneUlpOfTheUnit)
{
    x87::Settle();
    std::vector<SoftFloat80> operands = kHardOperands;
    std::mt19937_64 random(10);
    for (int i = 0; i < 20000; ++i)
        operands.push_back(RandomOperand(random));
    for (const SoftFloat80 a : operands) {
        const std::string what = ::testing::PrintToString(a);
        ExpectWithinOneUlp(Soft([&] { return softfloat::Pow10(a); }), x87::Pow10(a), "10^x of " + what);
        ExpectWithinOneUlp(Soft([&] { return softfloat::Log10(a); }), x87::Log10(a), "log10 of " + what);
        // f2xm1 is defined for |x| <= 1 only.
        const bool inDomain = softfloat::ExponentField(a) < 0x3FFF ||
                              (softfloat::ExponentField(a) == 0x3FFF && a.significand == kTop) ||
                              softfloat::ExponentField(a) == 0x7FFF;
        // Infinities are dropped from f2xm1 here, but NaNs, whose exponent field is also 0x7FFF,
        // still reach it. An exponent field below 0x3FFF means a magnitude below 1.
        if (inDomain && !softfloat::IsInfinity(a))
            ExpectWithinOneUlp(Soft([&] { return softfloat::TwoToXMinusOne(a); }), x87::TwoToXMinusOne(a),
                               "f2xm1 of " + what);
    }
}

// These are the cases whose results are not ordinary rounded values: zeros, negative arguments to
// log10, infinities, 10^x at 4932 and at ±2^16383, and log10 of 1, which is exactly 0. Here the
// two must agree bit for bit, flags included.
TEST(SoftFloat80, TranscendentalErrorsMatchTheUnit)
{
    x87::Settle();
    const SoftFloat80 cases[] = {
        FromBits(0, 0),         FromBits(0x8000, 0),    FromBits(0xBFFF, kTop),
        FromBits(0xFFFF, kTop), FromBits(0x7FFF, kTop), FromBits(0x400C, 0x9A20000000000000),
        FromBits(0x7FFE, kTop), FromBits(0xFFFE, kTop), FromBits(0x3FFF, kTop),
    };
    for (const SoftFloat80 a : cases) {
        EXPECT_EQ(Soft([&] { return softfloat::Pow10(a); }), x87::Pow10(a)) << "10^x " << ::testing::PrintToString(a);
        EXPECT_EQ(Soft([&] { return softfloat::Log10(a); }), x87::Log10(a)) << "log10 " << ::testing::PrintToString(a);
    }
}

}  // namespace
}  // namespace vexno
