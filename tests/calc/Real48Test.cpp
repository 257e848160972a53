// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte real: layout, exact loads, rounding and range of stores.
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/Real48.h"
#include "tests/calc/support/ExactDecimal.h"
#include "tests/calc/support/Printers.h"

namespace vexno {

namespace {

using testing::ExactFixedText;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
// All six bytes are zero. Per the rows below, a store writes this for zero, for negative zero and
// for magnitudes below the range.
const Real48 kZero = MakeReal48(0, 0, 0, 0, 0, 0);

// The destination is filled with 0xAA first, so any byte the store fails to write shows up as a
// mismatch with the expected bytes.
Real48 Stored(Extended value)
{
    Real48 result = MakeReal48(0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA);  // not a store's result
    StoreReal48(result, value);
    return result;
}

// Counts digits from the first non-zero one on, skipping the sign and the point. Zeros after that
// point count, so "100" gives 3 and "0.5" gives 1.
int SignificantDigits(const std::string& text)
{
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (leading && c == '0')
            continue;
        leading = false;
        ++count;
    }
    return count;
}

// Each value is the Extended nearest to the decimal; the exact stored value
// is given by its leading digits.
struct EncodingRow {
    friend void PrintTo(const EncodingRow& row, std::ostream* out) { *out << row.decimal; }
    const char* decimal;
    long double nearest;
    Real48 bytes;
    const char* exactDigits;  // "" for zero
};

class Real48Encoding : public ::testing::TestWithParam<EncodingRow> {};

TEST_P(Real48Encoding, StoreGivesTheBytes)
{
    EXPECT_EQ(Stored(GetParam().nearest), GetParam().bytes);
}

TEST_P(Real48Encoding, LoadGivesTheExactStoredValue)
{
    const EncodingRow& row = GetParam();
    const long double loaded = static_cast<long double>(LoadReal48(row.bytes));
    // An empty digit string marks the zero row, whose load must give positive zero.
    if (*row.exactDigits == '\0') {
        EXPECT_EQ(loaded, 0.0L);
        EXPECT_FALSE(std::signbit(loaded));
        return;
    }
    // The digit count comes from the row's own text, so each row decides how much of the loaded
    // value's exact expansion it pins down.
    EXPECT_EQ(ExactFixedText(loaded, SignificantDigits(row.exactDigits)), row.exactDigits);
    // A loaded value already fits in 40 bits, so storing it needs no rounding and must give the
    // same bytes back.
    EXPECT_EQ(Stored(loaded), row.bytes) << "a loaded value stores back unchanged";
}

// Read through the layout checked by the property test below. Exponent byte 0x81 is 129, which
// gives 2^0 with an empty fraction, so 1.0. The row for -1.0 differs only by 0x80 in the last
// byte, the sign bit. The long rows show that the Extended nearest a decimal lands visibly off
// that decimal once cut to 40 bits.
INSTANTIATE_TEST_SUITE_P(
    Table,
    Real48Encoding,
    ::testing::Values(EncodingRow{"0", 0.0L, kZero, ""},
                      EncodingRow{"1.0", 1.0L, MakeReal48(0x81, 0, 0, 0, 0, 0), "1"},
                      EncodingRow{"-1.0", -1.0L, MakeReal48(0x81, 0, 0, 0, 0, 0x80), "-1"},
                      EncodingRow{"0.5", 0.5L, MakeReal48(0x80, 0, 0, 0, 0, 0), "0.5"},
                      EncodingRow{"2.0", 2.0L, MakeReal48(0x82, 0, 0, 0, 0, 0), "2"},
                      EncodingRow{"100.0", 100.0L, MakeReal48(0x87, 0, 0, 0, 0, 0x48), "100"},
                      EncodingRow{"0.468", 0x1.df3b645a1cac0832p-2L, MakeReal48(0x7F, 0x0E, 0x2D, 0xB2, 0x9D, 0x6F),
                                  "0.46799999999984720489"},
                      EncodingRow{"0.377", 0x1.820c49ba5e353f7cp-2L, MakeReal48(0x7F, 0x2F, 0xDD, 0x24, 0x06, 0x41),
                                  "0.37699999999995270627"},
                      EncodingRow{"0.325", 0x1.4cccccccccccccccp-2L, MakeReal48(0x7F, 0x66, 0x66, 0x66, 0x66, 0x26),
                                  "0.32499999999981810105"},
                      EncodingRow{"0.403", 0x1.9cac083126e978d4p-2L, MakeReal48(0x7F, 0x93, 0x18, 0x04, 0x56, 0x4E),
                                  "0.40299999999979263520"},
                      EncodingRow{"0.6", 0x1.3333333333333334p-1L, MakeReal48(0x80, 0x9A, 0x99, 0x99, 0x99, 0x19),
                                  "0.60000000000036379788"},
                      EncodingRow{"0.1", 0x1.999999999999999ap-4L, MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C),
                                  "0.10000000000002273736"},
                      EncodingRow{"0.63", 0x1.428f5c28f5c28f5cp-1L, MakeReal48(0x80, 0x7B, 0x14, 0xAE, 0x47, 0x21),
                                  "0.63000000000010913936"}),
    [](const auto& row) {
        // Gtest names allow only letters, digits and underscores. So '.' becomes '_', '-' becomes
        // 'm', and a leading 'v' is added: "-1.0" gives vm1_0.
        std::string name = row.param.decimal;
        for (char& c : name)
            if (c == '.')
                c = '_';
            else if (c == '-')
                c = 'm';
        return "v" + name;
    });

// Stores at the rounding and range edges. No bytes means EOverflow.
struct StoreRow {
    friend void PrintTo(const StoreRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    long double value;
    std::optional<Real48> bytes;
};

class Real48Store : public ::testing::TestWithParam<StoreRow> {};

TEST_P(Real48Store, RoundsAndChecksTheRange)
{
    const StoreRow& row = GetParam();
    if (row.bytes) {
        EXPECT_EQ(Stored(row.value), *row.bytes);
    } else {
        // An arbitrary non-zero pattern. After the throw the destination is compared with it to
        // show that no byte was written.
        const Real48 before = MakeReal48(0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC);
        Real48 dest = before;
        try {
            StoreReal48(dest, row.value);
            ADD_FAILURE() << "no EOverflow";
        } catch (const EOverflow& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow");
        }
        EXPECT_EQ(dest, before) << "a failed store leaves the destination unchanged";
    }
}

// Exponent byte 0xFF, every fraction bit set and the sign clear give (1 + (2^39-1)/2^39) * 2^126 =
// 2^127 - 2^87.
const Real48 kLargest = MakeReal48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F);
// Exponent byte 1 with no fraction gives 2^-128. This is the smallest non-zero magnitude, because
// exponent byte 0 always means zero.
const Real48 kSmallest = MakeReal48(0x01, 0, 0, 0, 0, 0);

// Forty significant bits give a step of 2^-39 in [1,2), so 2^-40 is half a step. At the top, 2^127
// - 2^86 lies halfway between the largest value and 2^127, and because ties go away from zero it
// overflows. At the bottom, half a step below 2^-128 is 2^-169. Values from 2^-128 - 2^-169 upward
// round to the smallest value, and anything smaller stores as zero bytes.
INSTANTIATE_TEST_SUITE_P(
    Edges,
    Real48Store,
    ::testing::Values(
        // A tie goes away from zero, not to even.
        StoreRow{"OnePlusHalfStep", 1.0L + 0x1p-40L, MakeReal48(0x81, 0x01, 0, 0, 0, 0)},
        StoreRow{"MinusOnePlusHalfStep", -(1.0L + 0x1p-40L), MakeReal48(0x81, 0x01, 0, 0, 0, 0x80)},
        StoreRow{"OddTie", 1.0L + 0x1p-39L + 0x1p-40L, MakeReal48(0x81, 0x02, 0, 0, 0, 0)},
        // Only the highest dropped bit counts.
        StoreRow{"JustBelowHalfStep", 1.0L + 0x1p-40L - 0x1p-63L, MakeReal48(0x81, 0, 0, 0, 0, 0)},
        StoreRow{"JustAboveHalfStep", 1.0L + 0x1p-40L + 0x1p-63L, MakeReal48(0x81, 0x01, 0, 0, 0, 0)},
        // All 40 bits 1 and rounding up: carry into the exponent.
        StoreRow{"CarryIntoExponent", 2.0L - 0x1p-40L, MakeReal48(0x82, 0, 0, 0, 0, 0)},
        StoreRow{"NegativeCarryIntoExponent", -(2.0L - 0x1p-40L), MakeReal48(0x82, 0, 0, 0, 0, 0x80)},
        // The top of the range.
        StoreRow{"Largest", 0x1p127L - 0x1p87L, kLargest},
        StoreRow{"NegativeLargest", -(0x1p127L - 0x1p87L), MakeReal48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)},
        StoreRow{"BelowOverflowLimit", 0x1p127L - 0x1p86L - 0x1p63L, kLargest},
        StoreRow{"OverflowLimit", 0x1p127L - 0x1p86L, std::nullopt},
        StoreRow{"NegativeOverflowLimit", -(0x1p127L - 0x1p86L), std::nullopt},
        StoreRow{"TwoTo127", 0x1p127L, std::nullopt},
        StoreRow{"LargestExtended", std::numeric_limits<long double>::max(), std::nullopt},
        StoreRow{"PlusInfinity", kInf, std::nullopt},
        StoreRow{"MinusInfinity", -kInf, std::nullopt},
        StoreRow{"NaN", kNaN, std::nullopt},
        StoreRow{"NegativeNaN", -kNaN, std::nullopt},
        // The bottom of the range: no error, zero below it, and no sign on zero.
        StoreRow{"Smallest", 0x1p-128L, kSmallest},
        StoreRow{"NegativeSmallest", -0x1p-128L, MakeReal48(0x01, 0, 0, 0, 0, 0x80)},
        StoreRow{"UnderflowLimit", 0x1p-128L - 0x1p-169L, kSmallest},
        StoreRow{"BelowUnderflowLimit", 0x1p-128L - 0x1p-169L - 0x1p-192L, kZero},
        StoreRow{"NegativeBelowUnderflowLimit", -(0x1p-128L - 0x1p-169L - 0x1p-192L), kZero},
        StoreRow{"SmallestNormalExtended", std::numeric_limits<long double>::min(), kZero},
        StoreRow{"ExtendedDenormal", std::numeric_limits<long double>::denorm_min(), kZero},
        StoreRow{"NegativeExtendedDenormal", -std::numeric_limits<long double>::denorm_min() * 3, kZero},
        StoreRow{"NegativeZero", -0.0L, kZero},
        // The Extended values nearest to decimals near the limits.
        StoreRow{"Dec1E38", 0x1.2ced32a16a1b11e8p+126L, MakeReal48(0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16)},
        StoreRow{"Dec1_7E38", 0x1.ff933c78cdfad1a4p+126L, MakeReal48(0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F)},
        StoreRow{"Dec1_71E38", 0x1.014acdd95e8f76fep+127L, std::nullopt},
        StoreRow{"Dec3Em39", 0x1.05563c4ffe222934p-128L, MakeReal48(0x01, 0xFF, 0x27, 0x1E, 0xAB, 0x02)},
        StoreRow{"Dec2_9Em39", 0x1.f940527884ecb60ep-129L, kZero}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Real48Load, ZeroExponentByteLoadsAsPlusZeroWhateverTheOtherBytes)
{
    // The patterns are a full fraction, a sign bit alone, a single fraction bit, and nothing at
    // all. Whatever the other bytes hold, the zero exponent byte alone makes the value zero.
    for (const Real48& pattern : {MakeReal48(0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF), MakeReal48(0, 0, 0, 0, 0, 0x80),
                                  MakeReal48(0, 1, 0, 0, 0, 0), kZero}) {
        const long double loaded = static_cast<long double>(LoadReal48(pattern));
        EXPECT_EQ(loaded, 0.0L);
        EXPECT_FALSE(std::signbit(loaded));
    }
}

TEST(Real48Load, RangeEnds)
{
    // Exact equality holds because every 40-bit value can be represented exactly in Extended.
    EXPECT_EQ(LoadReal48(kLargest), 0x1p127L - 0x1p87L);
    EXPECT_EQ(LoadReal48(MakeReal48(0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)), -(0x1p127L - 0x1p87L));
    EXPECT_EQ(LoadReal48(kSmallest), 0x1p-128L);
    // FormatGeneral shows both range ends with 15 significant digits.
    EXPECT_EQ(FormatGeneral(LoadReal48(kLargest), "."), "1.70141183460314E38");
    EXPECT_EQ(FormatGeneral(LoadReal48(kSmallest), "."), "2.93873587705572E-39");
}

TEST(Real48Load, NegativeZeroStoresAsZeroBytesAndLoadsAsPlusZero)
{
    // Negative zero has nowhere to keep its sign: it stores as kZero and loads back as +0.
    const long double loaded = static_cast<long double>(LoadReal48(Stored(-0.0L)));
    EXPECT_EQ(loaded, 0.0L);
    EXPECT_FALSE(std::signbit(loaded));
}

// Every pattern with a non-zero exponent byte is (-1)^s (1 + f/2^39) 2^(e-129)
// and stores back to the same six bytes.
TEST(Real48Property, EveryPatternLoadsExactlyAndStoresBack)
{
    // The fixed seed keeps the 100000 patterns the same on every run.
    std::mt19937_64 random(48);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        Real48 pattern;
        for (int b = 0; b < 6; ++b)
            pattern.bytes[b] = static_cast<std::uint8_t>(bits >> (8 * b));
        // Exponent byte 0 means zero whatever the other bytes hold, so it is raised to 1 to keep
        // the formula valid.
        if (pattern.bytes[0] == 0)
            pattern.bytes[0] = 1;
        std::uint64_t fraction = 0;
        // Bytes 5 down to 1 form the fraction, with byte 1 as its lowest byte. The mask then drops
        // bit 7 of byte 5, which is the sign.
        for (int b = 5; b >= 1; --b)
            fraction = (fraction << 8) | pattern.bytes[b];
        fraction &= (std::uint64_t{1} << 39) - 1;
        // (2^39 + f) * 2^(e-168) equals (1 + f/2^39) * 2^(e-129). For example, exponent byte 0x81
        // with f = 0 gives 2^39 * 2^-39 = 1.
        const long double magnitude =
            std::ldexp(static_cast<long double>((std::uint64_t{1} << 39) | fraction), pattern.bytes[0] - 129 - 39);
        const long double expected = (pattern.bytes[5] & 0x80) ? -magnitude : magnitude;
        ASSERT_EQ(LoadReal48(pattern), expected) << ::testing::PrintToString(pattern);
        ASSERT_EQ(Stored(LoadReal48(pattern)), pattern);
    }
}

// Whole numbers are stored without the floating-point unit: the bytes must
// be those of the same number stored as an Extended.
TEST(Real48Property, AWholeNumberStoresAsTheSameExtendedDoes)
{
    // The values are extremes, small numbers, and numbers at byte and 16-bit boundaries. INT32_MIN
    // is the one value whose magnitude does not fit in an int32.
    std::vector<std::int32_t> values = {0,
                                        1,
                                        -1,
                                        2,
                                        -2,
                                        3,
                                        100,
                                        255,
                                        256,
                                        1000,
                                        65535,
                                        65536,
                                        -65536,
                                        std::numeric_limits<std::int32_t>::max(),
                                        std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::min() + 1};
    // Each power of two up to 2^30 is added with its neighbours, where the exponent changes. The
    // loop stops at bit 30 so that power + 1 and -power - 1 cannot overflow.
    for (int bit = 0; bit < 31; ++bit) {
        const std::int32_t power = std::int32_t{1} << bit;
        values.insert(values.end(), {power, power - 1, power + 1, -power, -power + 1, -power - 1});
    }
    std::mt19937 random(48);
    std::uniform_int_distribution<std::int32_t> any(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 100000; ++i)
        values.push_back(any(random));
    for (const std::int32_t value : values) {
        Real48 whole, extended;
        StoreWholeNumber(whole, value);
        // Converting any int32 to Extended is exact, and an int32 never has more than 32
        // significant bits. The integer-only store must therefore match this store byte for byte,
        // with no rounding involved.
        StoreReal48(extended, static_cast<Extended>(value));
        ASSERT_EQ(whole, extended) << value;
    }
}

// A store is the nearest 40-bit value, ties away from zero, over the whole range.
TEST(Real48Property, StoreRoundsToNearestTiesAwayFromZero)
{
    std::mt19937_64 random(40);
    for (int i = 0; i < 100000; ++i) {
        std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        // Keeping only bit 23 of the low 24 bits makes the dropped part exactly half a step of the
        // 40-bit result, which is a tie.
        if (i % 4 == 0)
            significand = (significand & ~((std::uint64_t{1} << 24) - 1)) | (std::uint64_t{1} << 23);
        if (i % 4 == 1)
            significand |= (std::uint64_t{1} << 63) - 1;              // runs of ones: carries
        const int exponent = static_cast<int>(random() % 254) - 128;  // 2^-128 .. 2^125 binades
        // The significand's top bit is set, so x lies in [2^exponent, 2^(exponent+1)). The
        // exponent stops at 125, so a carry up to 2^126 stays below the overflow limit. It starts
        // at -128, so no value falls below the smallest stored magnitude.
        long double x = std::ldexp(static_cast<long double>(significand), exponent - 63);
        if (random() & 1)
            x = -x;

        const long double y = static_cast<long double>(LoadReal48(Stored(x)));
        const long double error = std::fabs(y - x);  // exact: both share x's binade or y is its upper end
        // In this binade the 40-bit step is 2^(exponent-39), so half a step is 2^(exponent-40).
        const long double halfStep = std::ldexp(1.0L, exponent - 40);
        ASSERT_EQ(std::signbit(x), std::signbit(y));
        ASSERT_LE(error, halfStep) << std::hexfloat << x;
        // An error of exactly half a step can only come from a tie, and then the stored result
        // must be the larger magnitude.
        if (error == halfStep) {
            ASSERT_GT(std::fabs(y), std::fabs(x)) << "tie not away from zero: " << std::hexfloat << x;
        }
    }
}

TEST(Real48Shown, StoredDecimalsShowTheirBinaryRounding)
{
    // 300/500 is rounded to the Extended nearest 0.6, the same value as on the next line. After
    // the 40-bit store its error shows within 15 digits.
    EXPECT_EQ(FormatGeneral(LoadReal48(Stored(300.0L / 500.0L)), "."), "0.600000000000364");
    EXPECT_EQ(FormatGeneral(LoadReal48(Stored(0x1.3333333333333334p-1L)), "."), "0.600000000000364");
    EXPECT_EQ(FormatGeneral(LoadReal48(Stored(0x1.999999999999999ap-4L)), "."), "0.100000000000023");
    EXPECT_EQ(FormatGeneral(LoadReal48(Stored(0x1.428f5c28f5c28f5cp-1L)), "."), "0.630000000000109");
}

}  // namespace
}  // namespace vexno
