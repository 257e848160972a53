// SPDX-License-Identifier: GPL-3.0-or-later
// Writing values in general format with 15 significant digits.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/NumberText.h"
#include "calc/Real48.h"
#include "tests/calc/support/ExactDecimal.h"

namespace vexno {
namespace {

// One formatting case: writing `value` with '.' must give exactly `text`. PrintTo makes gtest show
// only the row's name.
struct FormatRow {
    friend void PrintTo(const FormatRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    long double value;
    const char* text;
};

class FormatGeneralWithPoint : public ::testing::TestWithParam<FormatRow> {};

TEST_P(FormatGeneralWithPoint, GivesTheText)
{
    // On a mismatch the value is also printed with std::hexfloat, which shows its exact bits
    // rather than a rounded decimal.
    EXPECT_EQ(FormatGeneral(GetParam().value, "."), GetParam().text) << std::hexfloat << GetParam().value;
}

// Used for the rows of both signs.
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Most values are written as hex floats, which pins the exact long double being formatted. The
// expected texts show the rules: 0.000123 stays fixed while 1.23E-5 goes scientific;
// 999999999999999 stays fixed while 1E15 does not; ties at the fifteenth digit round away from
// zero for both signs; denormals print as 0.
INSTANTIATE_TEST_SUITE_P(
    Table,
    FormatGeneralWithPoint,
    ::testing::Values(FormatRow{"Zero", 0.0L, "0"},
                      FormatRow{"NegativeZero", -0.0L, "0"},
                      FormatRow{"Hundred", 100.0L, "100"},
                      FormatRow{"TwoAndAHalf", 2.5L, "2.5"},
                      FormatRow{"MinusOneAndAHalf", -1.5L, "-1.5"},
                      FormatRow{"OneThird", 0x1.5555555555555556p-2L, "0.333333333333333"},
                      FormatRow{"TwoThirds", 0x1.5555555555555556p-1L, "0.666666666666667"},
                      FormatRow{"OneTenThousandth", 0x1.a36e2eb1c432ca58p-14L, "0.0001"},
                      FormatRow{"FixedSmallest", 0x1.01f31f46ed245b2ap-13L, "0.000123"},
                      FormatRow{"OneHundredThousandth", 0x1.4f8b588e368f0846p-17L, "1E-5"},
                      FormatRow{"ScientificSmall", 0x1.9cb8320b1506f842p-17L, "1.23E-5"},
                      FormatRow{"NegativeScientific", -0x1.421f5f40d837641ap-23L, "-1.5E-7"},
                      FormatRow{"TenToThe100", 0x1.249ad2594c37cebp+332L, "1E100"},
                      FormatRow{"FifteenNines", 999999999999999.0L, "999999999999999"},
                      FormatRow{"TenToThe15", 1000000000000000.0L, "1E15"},
                      FormatRow{"RoundsUpTo10To15", 999999999999999.5L, "1E15"},
                      FormatRow{"RoundsUpToOneTenThousandth", 0x1.a36e2eb1c432be8ap-14L, "0.0001"},
                      FormatRow{"TieAtThe15thDigitGoesUp", 1000000000000005.0L, "1.00000000000001E15"},
                      FormatRow{"TieInFixedNotationGoesUp", 123456789012344.5L, "123456789012345"},
                      FormatRow{"EighteenDigits", 123456789012345678.0L, "1.23456789012346E17"},
                      FormatRow{"IntegerWithTrailingZeros", 120000.0L, "120000"},
                      FormatRow{"NegativeTieGoesAwayFromZero", -1000000000000005.0L, "-1.00000000000001E15"},
                      // Written out: where long double is wider than Extended, its max is not.
                      FormatRow{"LargestExtended", 0x1.fffffffffffffffep16383L, "1.18973149535723E4932"},
                      FormatRow{"SmallestNormalExtended", std::numeric_limits<long double>::min(),
                                "3.36210314311209E-4932"},
                      FormatRow{"Denormal", std::numeric_limits<long double>::denorm_min(), "0"},
                      FormatRow{"NegativeDenormal", -std::numeric_limits<long double>::denorm_min() * 1000, "0"},
                      FormatRow{"PlusInfinity", kInf, "INF"},
                      FormatRow{"MinusInfinity", -kInf, "INF"},
                      FormatRow{"NaN", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
                      FormatRow{"NegativeNaN", -std::numeric_limits<long double>::quiet_NaN(), "NAN"}),
    [](const auto& row) { return std::string(row.param.name); });

// MakeReal48 builds a six-byte value from the listed bytes and LoadReal48 widens it. Fifteen
// digits are enough to show where the stored value departs from 0.1 and 0.63.
TEST(FormatGeneral, StoredSixByteValuesShowTheirRounding)
{
    EXPECT_EQ(FormatGeneral(LoadReal48(MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)), "."), "0.100000000000023");
    EXPECT_EQ(FormatGeneral(LoadReal48(MakeReal48(0x80, 0x7B, 0x14, 0xAE, 0x47, 0x21)), "."), "0.630000000000109");
}

TEST(FormatGeneral, CommaSeparator)
{
    // With ',' only the separator character changes: the 'E', the sign and the digit layout are
    // the same as with '.', and an integer such as 100 gets no separator at all.
    EXPECT_EQ(FormatGeneral(0x1.e240c9fbe76c8b44p+16L, ","), "123456,789");
    EXPECT_EQ(FormatGeneral(0x1.421f5f40d837641ap-23L, ","), "1,5E-7");
    EXPECT_EQ(FormatGeneral(0x1.a36e2eb1c432ca58p-14L, ","), "0,0001");
    EXPECT_EQ(FormatGeneral(100.0L, ","), "100");
}

TEST(FormatGeneral, UsesTheProgramWideSeparatorWhenNoneIsGiven)
{
    // The same value with each separator gives texts that differ only in that one character.
    EXPECT_EQ(FormatGeneral(2.5L, ","), "2,5");
    EXPECT_EQ(FormatGeneral(2.5L, "."), "2.5");
}

// Every decimal exponent from the smallest to the largest fixed layout, and
// the first scientific ones on either side.
TEST(FormatGeneral, LayoutChangesAtTheNotationLimits)
{
    // Each row steps the decimal exponent of a short or fifteen-digit mantissa across the fixed
    // and scientific boundaries. The expected texts show that 0.000123 is the smallest fixed
    // layout and a fifteen-digit integer the largest, while one more place on either side switches
    // to scientific notation.
    const struct {
        long double value;
        const char* text;
    } rows[] = {
        {testing::NearestExtended(123, -7), "1.23E-5"},
        {testing::NearestExtended(123, -6), "0.000123"},
        {testing::NearestExtended(123, -3), "0.123"},
        {testing::NearestExtended(123, -2), "1.23"},
        {testing::NearestExtended(123456789012345, -1), "12345678901234.5"},
        {testing::NearestExtended(123456789012345, 0), "123456789012345"},
        {testing::NearestExtended(123456789012345, 1), "1.23456789012345E15"},
        {testing::NearestExtended(1, 16), "1E16"},
        {testing::NearestExtended(1, 15) * 10 - 1000, "9.999999999999E15"},
    };
    // EXPECT_EQ does not stop the loop, so every row is checked even after one fails.
    for (const auto& row : rows)
        EXPECT_EQ(FormatGeneral(row.value, "."), row.text) << std::hexfloat << row.value;
}

}  // namespace
}  // namespace vexno
