// SPDX-License-Identifier: GPL-3.0-or-later
// Integers: rounding Extended values, writing them, reading integer texts and
// spin box values.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"

namespace vexno {
namespace {

// These are the int32 bounds the rounding and parsing rows test at and just past.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One rounding row: a name, the input value, and the int32 result it must round to.
struct RoundRow {
    friend void PrintTo(const RoundRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    long double value;
    std::optional<std::int32_t> result;  // none: EInvalidOp
};

class RoundToIntegerTable : public ::testing::TestWithParam<RoundRow> {};

TEST_P(RoundToIntegerTable, NearestTiesToEvenWithin32Bits)
{
    const RoundRow& row = GetParam();
    // A row with a value must round to exactly that value; an empty row must throw EInvalidOp.
    if (row.result) {
        EXPECT_EQ(RoundToInteger(row.value), *row.result);
        return;
    }
    try {
        const std::int32_t result = RoundToInteger(row.value);
        // Reached only if no exception was thrown; the unexpected result is reported.
        ADD_FAILURE() << "gave " << result;
    } catch (const EInvalidOp& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    RoundToIntegerTable,
    ::testing::Values(RoundRow{"Half", 0.5L, 0},
                      RoundRow{"OneAndAHalf", 1.5L, 2},
                      RoundRow{"TwoAndAHalf", 2.5L, 2},
                      RoundRow{"MinusTwoAndAHalf", -2.5L, -2},
                      RoundRow{"MinusPointFour", -0x1.999999999999999ap-2L, 0},
                      RoundRow{"JustAboveHalf", 0.5L + 0x1p-64L, 1},
                      RoundRow{"LargestNearBelow", 0x1.fffffffd9999999ap+30L, kMax},
                      RoundRow{"LargestTieRoundsOut", 2147483647.5L, std::nullopt},
                      RoundRow{"SmallestTieRoundsIn", -2147483648.5L, kMin},
                      RoundRow{"BelowSmallest", -2147483649.0L, std::nullopt},
                      RoundRow{"BeyondInt64", 0x1p70L, std::nullopt},
                      RoundRow{"NegativeBeyondInt64", -0x1p70L, std::nullopt},
                      RoundRow{"LargestExtended", std::numeric_limits<long double>::max(), std::nullopt},
                      RoundRow{"PlusInfinity", std::numeric_limits<long double>::infinity(), std::nullopt},
                      RoundRow{"MinusInfinity", -std::numeric_limits<long double>::infinity(), std::nullopt},
                      RoundRow{"NaN", std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
                      RoundRow{"Denormal", std::numeric_limits<long double>::denorm_min(), 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RoundToInteger, NegativeZeroResultIsShownWithoutSign)
{
    // Rounding -0.4 or -0.0 must be written as "0", with no minus sign.
    EXPECT_EQ(FormatInteger(RoundToInteger(-0x1.999999999999999ap-2L)), "0");
    EXPECT_EQ(FormatInteger(RoundToInteger(-0.0L)), "0");
}

TEST(FormatInteger, DecimalDigitsWithMinus)
{
    // The extremes give the longest texts: kMin needs eleven characters.
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {0, "0"}, {-5, "-5"}, {kMin, "-2147483648"}, {kMax, "2147483647"}, {1000000, "1000000"}};
    // The same buffer is reused for every case, so each call must replace its content; appending
    // to the earlier text would fail the second comparison.
    GeneralText buffer;
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatInteger(value), text);
        FormatIntegerText(value, buffer);
        EXPECT_EQ(buffer.view(), text) << "in a fixed buffer";
    }
}

// One parsing row: a name, the text, and the value it must read as.
struct IntegerTextRow {
    friend void PrintTo(const IntegerTextRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;  // none: rejected
};

class ParseIntegerTable : public ::testing::TestWithParam<IntegerTextRow> {};

TEST_P(ParseIntegerTable, ReadsOrRejects)
{
    const IntegerTextRow& row = GetParam();
    // A row with a value must parse to exactly that value; an empty row must throw EConvertError.
    if (row.value) {
        EXPECT_EQ(ParseInteger(row.text), *row.value);
        return;
    }
    try {
        const std::int32_t value = ParseInteger(row.text);
        ADD_FAILURE() << "'" << row.text << "' read as " << value;
    } catch (const EConvertError& error) {
        // The message quotes the text exactly as given, so rejected empty or space-only texts
        // appear as '' or '   '.
        EXPECT_EQ(error.what(), "'" + std::string(row.text) + "' is not a valid integer value");
    }
}

// $ reads up to eight significant hex digits as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000
// is kMin; leading zeros do not count toward the eight. Only spaces may lead, nothing may trail,
// and no sign may come before $.
INSTANTIATE_TEST_SUITE_P(Table,
                         ParseIntegerTable,
                         ::testing::Values(IntegerTextRow{"LeadingSpace", " 42", 42},
                                           IntegerTextRow{"Plus", "+42", 42},
                                           IntegerTextRow{"SpacesThenSign", "   -42", -42},
                                           IntegerTextRow{"MinusZero", "-0", 0},
                                           IntegerTextRow{"LeadingZeros", "007", 7},
                                           IntegerTextRow{"ManyLeadingZeros", "0000000000002147483647", kMax},
                                           IntegerTextRow{"HexUpper", "$1F", 31},
                                           IntegerTextRow{"HexLower", "$1f", 31},
                                           IntegerTextRow{"HexAllOnes", "$FFFFFFFF", -1},
                                           IntegerTextRow{"HexTopBit", "$80000000", kMin},
                                           IntegerTextRow{"HexLeadingZerosBeyondEightDigits", "$000000000001F", 31},
                                           IntegerTextRow{"Largest", "2147483647", kMax},
                                           IntegerTextRow{"Smallest", "-2147483648", kMin},
                                           IntegerTextRow{"Empty", "", std::nullopt},
                                           IntegerTextRow{"ThreeSpaces", "   ", std::nullopt},
                                           IntegerTextRow{"TrailingSpace", "42 ", std::nullopt},
                                           IntegerTextRow{"SpaceAfterMinus", "- 42", std::nullopt},
                                           IntegerTextRow{"SignBeforeHex", "-$10", std::nullopt},
                                           IntegerTextRow{"PlusBeforeHex", "+$10", std::nullopt},
                                           IntegerTextRow{"DollarAlone", "$", std::nullopt},
                                           IntegerTextRow{"HexNineDigits", "$100000000", std::nullopt},
                                           IntegerTextRow{"HexBadDigit", "$1G", std::nullopt},
                                           IntegerTextRow{"AboveLargest", "2147483648", std::nullopt},
                                           IntegerTextRow{"BelowSmallest", "-2147483649", std::nullopt},
                                           IntegerTextRow{"FarBeyond", "99999999999999999999999", std::nullopt},
                                           IntegerTextRow{"Decimal", "1.5", std::nullopt},
                                           IntegerTextRow{"Exponent", "1e3", std::nullopt},
                                           IntegerTextRow{"SignAlone", "-", std::nullopt},
                                           IntegerTextRow{"TwoSigns", "--4", std::nullopt},
                                           IntegerTextRow{"LeadingTab", "\t4", std::nullopt},
                                           IntegerTextRow{"FullWidthDigit", "\xEF\xBC\x94", std::nullopt}),
                         [](const auto& row) { return std::string(row.param.name); });

// Unreadable text gives the minimum, 0 by default. A readable value below the minimum is returned
// unchanged.
TEST(ReadSpinEditValue, UnreadableTextGivesTheMinimumWithoutClamping)
{
    EXPECT_EQ(ReadSpinEditValue("12a"), 0);
    EXPECT_EQ(ReadSpinEditValue(""), 0);
    EXPECT_EQ(ReadSpinEditValue("-5"), -5);
    EXPECT_EQ(ReadSpinEditValue("$10"), 16);
    EXPECT_EQ(ReadSpinEditValue(" 450"), 450);
    EXPECT_EQ(ReadSpinEditValue("450 "), 0);
    // 2147483648 does not fit in int32, so it counts as unreadable and gives 0.
    EXPECT_EQ(ReadSpinEditValue("2147483648"), 0);
    EXPECT_EQ(ReadSpinEditValue("12a", 7), 7);
    EXPECT_EQ(ReadSpinEditValue("-5", 7), -5) << "the minimum does not clamp a readable value";
}

}  // namespace
}  // namespace vexno
