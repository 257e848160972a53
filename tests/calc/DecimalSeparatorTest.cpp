// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator: one character from the locale, '.' otherwise, used
// by both reading and writing; which characters can be one at all.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/NumberText.h"

namespace vexno {
namespace {

const std::string kArabicSeparator = "\xD9\xAB";  // U+066B, two bytes in UTF-8

TEST(UsableSeparator, OneCharacterElsePoint)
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
    for (const auto& row : rows)
        EXPECT_EQ(UsableSeparator(row.given), row.kept) << "given '" << row.given << "'";
}

TEST(UsableSeparator, MultiByteSeparatorReadsAndWrites)
{
    const std::string& s = kArabicSeparator;
    EXPECT_EQ(ParseDecimal("0" + s + "63", s), 0x1.428f5c28f5c28f5cp-1L);
    EXPECT_EQ(ParseDecimal(s + "5", s), 0.5L);
    EXPECT_EQ(ParseDecimal("-1" + s + "5E-3 ", s), -0x1.89374bc6a7ef9db2p-10L);
    EXPECT_THROW(ParseDecimal("0.63", s), EConvertError);
    EXPECT_THROW(ParseDecimal("0\xD9"
                              "63",
                              s),
                 EConvertError)
        << "half a separator";
    EXPECT_EQ(FormatGeneral(2.5L, s), "2" + s + "5");
    EXPECT_EQ(FormatGeneral(0x1.421f5f40d837641ap-23L, s), "1" + s + "5E-7");
    EXPECT_EQ(FormatGeneral(0x1.a36e2eb1c432ca58p-14L, s), "0" + s + "0001");
}

TEST(SeparatorRule, OneCharacterThatCannotBeReadAsPartOfANumber)
{
    for (const std::string& usable :
         std::vector<std::string>{".", ",", "'", "/", "x", "\"", "\\", kArabicSeparator, "\xE2\x80\xA4"})
        EXPECT_EQ(SeparatorProblem(usable), "") << usable;
    const struct {
        std::string separator, problem;
    } refused[] = {
        {"", "empty"},
        {",,", "more than one character"},
        {"\xD9\xAB,", "more than one character"},
        {"\xD9", "not UTF-8 text"},
        {"\xC0\xAC", "not UTF-8 text"},      // overlong ','
        {"\xED\xA0\x80", "not UTF-8 text"},  // a surrogate
        {"0", "a digit"},
        {"7", "a digit"},
        {"+", "a sign"},
        {"-", "a sign"},
        {"\xE2\x88\x92", "a sign"},  // U+2212 minus
        {"E", "the exponent letter"},
        {"e", "the exponent letter"},
        {" ", "a space"},
        {"\xC2\xA0", "a space"},      // no-break space
        {"\xE2\x80\xAF", "a space"},  // narrow no-break space
        {"\xE2\x80\x8B", "a space"},  // zero width space
        {"\t", "a control character"},
        {"\n", "a control character"},
        {std::string(1, '\0'), "a control character"},
        {"\x7F", "a control character"},
        {"\xC2\x9B", "a control character"},  // C1 CSI
    };
    for (const auto& [separator, problem] : refused)
        EXPECT_EQ(SeparatorProblem(separator), problem) << testing::PrintToString(separator);
}

// Needs the C library's locale data for these locales (Debian: locales-all).
TEST(LocaleSeparator, ComesFromTheCLibrarysLocaleData)
{
    const struct {
        const char* locale;
        std::string separator;
    } rows[] = {
        {"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."},
        {"fr_FR", ","},  // ISO 8859-1
        {"nl_NL@euro", ","},  {"ps_AF.UTF-8", kArabicSeparator},
        {"C.UTF-8", "."},
    };
    for (const auto& [locale, separator] : rows) {
        const LocaleSeparator found = LocaleDecimalSeparator(locale);
        EXPECT_EQ(found.separator, separator) << locale;
        EXPECT_EQ(found.warning, "") << locale;
    }
}

TEST(LocaleSeparator, AnUnknownNameMeansTheUsersLocaleAndAMissingOneMeansAPoint)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSeparator("no such region").separator, ",");
    EXPECT_EQ(LocaleDecimalSeparator().separator, ",");
    setenv("LC_ALL", "xx_XX.UTF-8", 1);
    const LocaleSeparator missing = LocaleDecimalSeparator();
    EXPECT_EQ(missing.separator, ".");
    EXPECT_NE(missing.warning.find("not installed"), std::string::npos) << missing.warning;
    if (saved)
        setenv("LC_ALL", savedValue.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
}  // namespace vexno
