// The program-wide decimal separator: one character from the locale, '.'
// otherwise, used by both reading and writing.
#include <string>

#include <gtest/gtest.h>

#include "Exceptions.h"
#include "NumberText.h"

namespace vexno {
namespace {

const std::string kArabicSeparator = "\xD9\xAB";  // U+066B, two bytes in UTF-8

class DecimalSeparatorSetting : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator("."); }
};

TEST_F(DecimalSeparatorSetting, PointBeforeAnySetting)
{
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(DecimalSeparatorSetting, KeepsOneCharacterElsePoint)
{
    const struct {
        std::string given;
        std::string kept;
    } rows[] = {
        {",", ","},
        {"'", "'"},
        {kArabicSeparator, kArabicSeparator},
        {"\xE2\x80\xA4", "\xE2\x80\xA4"},  // U+2024 one dot leader, three bytes
        {",,", "."},
        {"ab", "."},
        {"", "."},
        {", ", "."},
        {"\xD9", "."},       // a lead byte without its continuation
        {"\xAB", "."},       // a continuation byte alone
        {"\xC0\xAC", "."},   // overlong encoding of ','
        {"\xD9\xAB,", "."},  // two characters
    };
    for (const auto& row : rows) {
        SetDecimalSeparator(",");  // a valid previous setting must not survive
        SetDecimalSeparator(row.given);
        EXPECT_EQ(DecimalSeparator(), row.kept) << "given '" << row.given << "'";
    }
}

TEST_F(DecimalSeparatorSetting, LoadNumberSettingsAsksTheSourceEachTime)
{
    int asked = 0;
    std::string locale = ",";
    const auto source = [&] {
        ++asked;
        return locale;
    };
    LoadNumberSettings(source);
    EXPECT_EQ(DecimalSeparator(), ",");
    locale = "::";
    LoadNumberSettings(source);
    EXPECT_EQ(DecimalSeparator(), ".");
    locale = kArabicSeparator;
    LoadNumberSettings(source);
    EXPECT_EQ(DecimalSeparator(), kArabicSeparator);
    EXPECT_EQ(asked, 3);
    LoadNumberSettings(nullptr);
    EXPECT_EQ(DecimalSeparator(), ".");
}

TEST_F(DecimalSeparatorSetting, MultiByteSeparatorReadsAndWrites)
{
    LoadNumberSettings([] { return kArabicSeparator; });
    EXPECT_EQ(ParseDecimal("0" + kArabicSeparator + "63"), 0x1.428f5c28f5c28f5cp-1L);
    EXPECT_EQ(ParseDecimal(kArabicSeparator + "5"), 0.5L);
    EXPECT_EQ(ParseDecimal("-1" + kArabicSeparator + "5E-3 "), -0x1.89374bc6a7ef9db2p-10L);
    EXPECT_THROW(ParseDecimal("0.63"), EConvertError);
    EXPECT_THROW(ParseDecimal("0\xD9"
                              "63"),
                 EConvertError)
        << "half a separator";
    EXPECT_EQ(FormatGeneral(2.5L), "2" + kArabicSeparator + "5");
    EXPECT_EQ(FormatGeneral(0x1.421f5f40d837641ap-23L), "1" + kArabicSeparator + "5E-7");
    EXPECT_EQ(FormatGeneral(0x1.a36e2eb1c432ca58p-14L), "0" + kArabicSeparator + "0001");
}

}  // namespace
}  // namespace vexno
