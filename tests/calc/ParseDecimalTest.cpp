// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimal texts: accepted syntax, the value read, and rejection with
// the text quoted in the message.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "tests/calc/support/FakeCalcHost.h"

namespace vexno {
namespace {

// Each row is one accepted text and the Extended value it must read as. PrintTo shows only the row
// name, so a failure names the row instead of printing the raw fields.
struct AcceptedRow {
    friend void PrintTo(const AcceptedRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* text;
    // The test compares this both with == and by sign bit, so rows holding -0.0 check that a minus
    // sign survives a zero result, which == alone cannot tell from +0.0.
    long double value;
};

class ParseDecimalAccepts : public ::testing::TestWithParam<AcceptedRow> {};

TEST_P(ParseDecimalAccepts, WithCommaSeparator)
{
    const long double value = static_cast<long double>(ParseDecimal(GetParam().text, ","));
    EXPECT_EQ(value, GetParam().value) << std::hexfloat << value;
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().value));
}

// The lambda turns each row's name into the test name, so names must stay unique and use only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Table,
    ParseDecimalAccepts,
    ::testing::Values(AcceptedRow{"NearestTo0_63", "0,63", 0x1.428f5c28f5c28f5cp-1L},
                      AcceptedRow{"SpacesSignExponent", " -1,5E-3 ", -0x1.89374bc6a7ef9db2p-10L},
                      AcceptedRow{"NoIntegerDigits", ",5", 0.5L},
                      AcceptedRow{"NoFractionDigits", "5,", 5.0L},
                      AcceptedRow{"ExponentWithoutDigits", "1,5E", 1.5L},
                      AcceptedRow{"SeparatorAlone", ",", 0.0L},
                      AcceptedRow{"MinusSeparatorIsNegativeZero", "-,", -0.0L},
                      AcceptedRow{"SeparatorThenExponent", ",E5", 0.0L},
                      AcceptedRow{"PlusSign", "+2,5", 2.5L},
                      AcceptedRow{"LowerCaseExponentWithPlus", "25e+1", 250.0L},
                      AcceptedRow{"ManySpaces", "   7   ", 7.0L},
                      AcceptedRow{"LeadingZerosEverywhere", "0007,50E0001", 75.0L},
                      AcceptedRow{"MinusZero", "-0", -0.0L},
                      AcceptedRow{"ExponentWithManyLeadingZeros", "1E-00000000000000000001", 0x1.999999999999999ap-4L},
                      AcceptedRow{"TinyGivesZero", "1E-4999", 0.0L},
                      AcceptedRow{"NineteenDigits", "1844674407370955161,5", 0x1.9999999999999998p+60L},
                      AcceptedRow{"LargestIntegerBelow2To64", "18446744073709551615", 0x1.fffffffffffffffep+63L}),
    [](const auto& row) { return std::string(row.param.name); });

// In 1E0500 all four exponent digits 0, 5, 0, 0 are taken, because the last one is read while the
// exponent is still 50.
TEST(ParseDecimal, HugeExponentsStillReadWhenNoDigitIsLeftOver)
{
    // The exponent stops being read once it reaches 500.
    EXPECT_EQ(FormatGeneral(ParseDecimal("1E0500", ","), "."), "1E500");
    // In 1E4932 the last digit is read while the exponent is 493, which is below 500, so the whole
    // exponent counts.
    EXPECT_EQ(FormatGeneral(ParseDecimal("1E4932", ","), "."), "1E4932");
    // This is near the top of the Extended range but still finite, and it shows again with the
    // same 15 significant digits it was written with.
    EXPECT_EQ(FormatGeneral(ParseDecimal("1,18973149535723E4932", ","), "."), "1.18973149535723E4932");
    // This lies below the smallest normal Extended, and FormatGeneral shows such a value as 0.
    EXPECT_EQ(FormatGeneral(ParseDecimal("3,6E-4951", ","), "."), "0") << "an Extended denormal, not an error";
}

// Each row is a text that must raise EConvertError. PrintTo shows only the row name.
struct RejectedRow {
    friend void PrintTo(const RejectedRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    const char* text;
};

class ParseDecimalRejects : public ::testing::TestWithParam<RejectedRow> {};

TEST_P(ParseDecimalRejects, WithTheWholeTextInTheMessage)
{
    const std::string text = GetParam().text;
    try {
        const long double value = static_cast<long double>(ParseDecimal(text, ","));
        ADD_FAILURE() << "'" << text << "' read as " << value;
    } catch (const EConvertError& error) {
        // The message quotes the text exactly as it was passed, spaces and all. Texts that only
        // overflow, such as 1E4933, get this same message rather than a separate overflow error.
        EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
    }
}

// Two rows keep the 500 rule apart from the range check. 1E5000 still has a digit left once its
// exponent has reached 500. The long row fails because its many mantissa digits push the value
// past the Extended maximum, even though its exponent of 4900 is allowed.
INSTANTIATE_TEST_SUITE_P(
    Table,
    ParseDecimalRejects,
    ::testing::Values(RejectedRow{"BeyondExtendedRange", "1E4933"},
                      RejectedRow{"DigitLeftOverAfterExponent500", "1E5000"},
                      RejectedRow{"DigitLeftOverNegativeExponent", "1E-5000"},
                      RejectedRow{"PointIsNotTheSeparator", "0.63"},
                      RejectedRow{"ThousandsSeparator", "1.000,5"},
                      RejectedRow{"SpaceInside", "1 000"},
                      RejectedRow{"Empty", ""},
                      RejectedRow{"ThreeSpaces", "   "},
                      RejectedRow{"MinusAlone", "-"},
                      RejectedRow{"SpaceAfterSign", "- 5"},
                      RejectedRow{"ExponentWithoutMantissa", "E5"},
                      RejectedRow{"HexPrefix", "0x10"},
                      RejectedRow{"LeadingTab", "\t5"},
                      RejectedRow{"TrailingTab", "5\t"},
                      RejectedRow{"TwoSigns", "+-5"},
                      RejectedRow{"TwoSeparators", "1,2,3"},
                      RejectedRow{"SignedSeparatorThenExponentOnly", "-E5"},
                      RejectedRow{"ExponentSignAlone", "1E+-5"},
                      RejectedRow{"NonBreakingSpace",
                                  "\xC2\xA0"
                                  "5"},
                      RejectedRow{
                          "ManyDigitsOverflow",
                          "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                          "E4900"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ParseDecimal, EmbeddedNulIsPartOfTheText)
{
    // The text is built with an explicit length, because a literal alone would stop at the NUL and
    // the test would read a plain "5".
    const std::string text("5\0", 2);
    try {
        ParseDecimal(text, ",");
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& error) {
        // Message() gives the whole std::string, whereas what() is a const char* and a comparison
        // with it would end at the NUL. The count 40 keeps the literal's NUL and everything after
        // it in the expected text.
        EXPECT_EQ(error.Message(), std::string("'5\0' is not a valid floating point value", 40));
    }
}

TEST(ParseDecimal, DefaultTextsOfTheWindowAreRejectedWithAPoint)
{
    // The window's default texts use a comma, so read with a point as the separator they must be
    // refused rather than read up to the comma.
    for (const std::string text : {"0,63", "0,1"}) {
        try {
            ParseDecimal(text, ".");
            ADD_FAILURE() << text;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + text + "' is not a valid floating point value");
        }
    }
}

// Flags left raised by other code do not reject a text, and a parse leaves
// no raised flag behind, even after an overflowing text.
TEST(ParseDecimal, NeitherSuffersFromNorLeavesRaisedFlags)
{
    // Raising FPU exception flags before the first parse means a parser that read the status word
    // without clearing it first would wrongly reject 0.63.
    testing::RaiseStaleFpuFlags();
    EXPECT_EQ(ParseDecimal("0.63", "."), 0x1.428f5c28f5c28f5cp-1L);
    // The last text overflows while its digits accumulate and is then
    // rejected for the letter after them.
    const std::string overflowThenLetter = std::string(5000, '9') + "x";
    // The texts cover an overflow, an underflow, a plain value, the largest magnitude and a text
    // rejected after its digits overflowed. The flags are checked after each one, so a flag left
    // by any single text is caught.
    for (const std::string text : {"1E4933", "1E-4999", "0.5", "9E4932", overflowThenLetter.c_str()}) {
        try {
            ParseDecimal(text, ".");
        } catch (const EConvertError&) {
        }
        // Only the invalid, zero-divide and overflow flags are checked. Inexact and underflow,
        // which texts such as 1E-4999 can raise, are not part of the condition.
        EXPECT_EQ(fpu::StatusWord() & (fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow), 0) << text;
    }
}

// Each separator is accepted only when it is the one passed in; the other is a syntax error in
// both directions.
TEST(ParseDecimal, ReadsOnlyTheSeparatorItIsGiven)
{
    EXPECT_EQ(ParseDecimal("0,5", ","), 0.5L);
    EXPECT_THROW(ParseDecimal("0.5", ","), EConvertError);
    EXPECT_EQ(ParseDecimal("0.5", "."), 0.5L);
    EXPECT_THROW(ParseDecimal("0,5", "."), EConvertError);
}

}  // namespace
}  // namespace vexno
