// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator: one character from the locale, '.' otherwise, used
// by both reading and writing; which characters can be one at all.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/DecimalSeparator.h"
#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/SeparatorCharacters.h"

namespace vexno {
namespace {

const std::string kArabicSeparator = "\xD9\xAB";  // U+066B, two bytes in UTF-8

TEST(UsableSeparator, ItselfWhenTheRuleTakesItElsePoint)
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
        {"7", "."},
        {"\xD9\xA3", "."},      // U+0663 Arabic-Indic three
        {"\xE2\x80\xAE", "."},  // U+202E right-to-left override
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
    for (const std::string& usable : std::vector<std::string>{
             ".", ",", "'", "/", "x", "\"", "\\", "_", "~",
             kArabicSeparator,   // U+066B Arabic decimal separator
             "\xE2\x80\xA4",     // U+2024 one dot leader
             "\xC2\xB7",         // U+00B7 middle dot
             "\xE2\x80\xA7",     // U+2027 hyphenation point
             "\xC3\xA4",         // U+00E4 a with diaeresis, precomposed
             "\xD0\xB6",         // U+0436 Cyrillic zhe
             "\xE4\xB8\xAD",     // U+4E2D a CJK ideograph
             "\xEF\xBC\xA5",     // U+FF25 fullwidth E, which no number reads
             "\xF0\x9F\x98\x80"  // U+1F600 an emoji, four bytes
         }) {
        EXPECT_EQ(SeparatorProblem(usable), "") << testing::PrintToString(usable);
        EXPECT_TRUE(IsUsableSeparator(usable)) << testing::PrintToString(usable);
    }
    const struct {
        std::string separator, problem;
    } refused[] = {
        {"", "empty"},
        {",,", "more than one character"},
        {"\xD9\xAB,", "more than one character"},
        {"a\xCC\x81", "more than one character"},  // a and a combining acute
        {"\xD9", "not UTF-8 text"},
        {"\xC0\xAC", "not UTF-8 text"},          // overlong ','
        {"\xED\xA0\x80", "not UTF-8 text"},      // a surrogate (Cs)
        {"\xF4\x90\x80\x80", "not UTF-8 text"},  // beyond U+10FFFF
        {"E", "the exponent letter"},
        {"e", "the exponent letter"},
        // Numbers: Nd in any script, No and Nl.
        {"0", "a digit"},
        {"7", "a digit"},
        {"\xD9\xA3", "a digit"},          // U+0663 Arabic-Indic three
        {"\xE0\xA5\xA9", "a digit"},      // U+0969 Devanagari three
        {"\xEF\xBC\x93", "a digit"},      // U+FF13 fullwidth three
        {"\xF0\x9D\x9F\x8E", "a digit"},  // U+1D7CE mathematical bold zero
        {"\xC2\xB2", "a numeral"},        // U+00B2 superscript two (No)
        {"\xC2\xBD", "a numeral"},        // U+00BD one half (No)
        {"\xE2\x91\xA0", "a numeral"},    // U+2460 circled one (No)
        {"\xE2\x85\xAB", "a numeral"},    // U+216B roman numeral twelve (Nl)
        {"\xE3\x80\x87", "a numeral"},    // U+3007 ideographic zero (Nl)
        // Signs: plus, minus and every dash.
        {"+", "a sign"},
        {"-", "a sign"},
        {"\xE2\x88\x92", "a sign"},  // U+2212 minus
        {"\xEF\xBC\x8B", "a sign"},  // U+FF0B fullwidth plus
        {"\xEF\xBC\x8D", "a sign"},  // U+FF0D fullwidth hyphen-minus
        {"\xEF\xB9\xA2", "a sign"},  // U+FE62 small plus
        {"\xEF\xB9\xA3", "a sign"},  // U+FE63 small hyphen-minus
        {"\xE2\x81\xBA", "a sign"},  // U+207A superscript plus
        {"\xE2\x81\xBB", "a sign"},  // U+207B superscript minus
        {"\xE2\x82\x8A", "a sign"},  // U+208A subscript plus
        {"\xE2\x82\x8B", "a sign"},  // U+208B subscript minus
        {"\xE2\x9E\x95", "a sign"},  // U+2795 heavy plus
        {"\xE2\x9E\x96", "a sign"},  // U+2796 heavy minus
        {"\xC2\xB1", "a sign"},      // U+00B1 plus-minus
        {"\xCB\x97", "a sign"},      // U+02D7 modifier letter minus
        {"\xE2\x80\x90", "a sign"},  // U+2010 hyphen
        {"\xE2\x80\x93", "a sign"},  // U+2013 en dash
        // Spaces and separators: Zs, Zl, Zp, and the invisible ones that act like them.
        {" ", "a space"},
        {"\xC2\xA0", "a space"},      // no-break space
        {"\xE2\x80\xAF", "a space"},  // narrow no-break space
        {"\xE3\x80\x80", "a space"},  // U+3000 ideographic space
        {"\xE2\x80\xA8", "a space"},  // U+2028 line separator (Zl)
        {"\xE2\x80\xA9", "a space"},  // U+2029 paragraph separator (Zp)
        {"\xE2\x80\x8B", "a space"},  // zero width space
        // Marks: Mn, Mc, Me.
        {"\xCC\x81", "a combining mark"},      // U+0301 combining acute
        {"\xE0\xA4\x83", "a combining mark"},  // U+0903 Devanagari visarga (Mc)
        {"\xE2\x83\x9D", "a combining mark"},  // U+20DD enclosing circle (Me)
        // Format characters (Cf), bidirectional controls among them.
        {"\xE2\x80\x8F", "an invisible formatting character"},      // U+200F right-to-left mark
        {"\xE2\x80\xAE", "an invisible formatting character"},      // U+202E right-to-left override
        {"\xE2\x81\xA6", "an invisible formatting character"},      // U+2066 left-to-right isolate
        {"\xD8\x9C", "an invisible formatting character"},          // U+061C Arabic letter mark
        {"\xE2\x80\x8D", "an invisible formatting character"},      // U+200D zero width joiner
        {"\xC2\xAD", "an invisible formatting character"},          // U+00AD soft hyphen
        {"\xF3\xA0\x80\x81", "an invisible formatting character"},  // U+E0001 language tag
        // Controls (Cc).
        {"\t", "a control character"},
        {"\n", "a control character"},
        {std::string(1, '\0'), "a control character"},
        {"\x7F", "a control character"},
        {"\xC2\x9B", "a control character"},  // C1 CSI
        // Private use (Co) and unassigned (Cn), noncharacters among them.
        {"\xEE\x80\x80", "a private-use character"},        // U+E000
        {"\xF3\xB0\x80\x80", "a private-use character"},    // U+F0000
        {"\xF4\x8F\xBF\xBD", "a private-use character"},    // U+10FFFD
        {"\xCD\xB8", "not an assigned character"},          // U+0378
        {"\xEF\xB7\x90", "not an assigned character"},      // U+FDD0 noncharacter
        {"\xEF\xBF\xBF", "not an assigned character"},      // U+FFFF noncharacter
        {"\xF4\x8F\xBF\xBF", "not an assigned character"},  // U+10FFFF
    };
    for (const auto& [separator, problem] : refused) {
        EXPECT_EQ(SeparatorProblem(separator), problem) << testing::PrintToString(separator);
        EXPECT_FALSE(IsUsableSeparator(separator)) << testing::PrintToString(separator);
    }
    // The quick check of one byte agrees with the whole rule on every byte.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string separator(1, static_cast<char>(byte));
        EXPECT_EQ(IsUsableSeparator(separator), SeparatorProblem(separator).empty()) << byte;
    }
}

// The generated table: runs in ascending order from U+0000, each of one
// kind, with the code points beyond Unicode's range unassigned.
TEST(SeparatorRule, CharacterTableCoversEveryCodePointInOrder)
{
    ASSERT_FALSE(kSeparatorCharacterRuns.empty());
    EXPECT_EQ(kSeparatorCharacterRuns.front() >> 8, 0u);
    EXPECT_TRUE(std::is_sorted(kSeparatorCharacterRuns.begin(), kSeparatorCharacterRuns.end()));
    for (std::size_t i = 1; i < kSeparatorCharacterRuns.size(); ++i)
        EXPECT_NE(kSeparatorCharacterRuns[i] & 0xFF, kSeparatorCharacterRuns[i - 1] & 0xFF) << "run " << i;
    EXPECT_EQ(SeparatorCharacterKind(0), CharacterKind::Control);
    EXPECT_EQ(SeparatorCharacterKind(0xD800), CharacterKind::Surrogate);
    EXPECT_EQ(SeparatorCharacterKind(0x10FFFF), CharacterKind::Unassigned);
    EXPECT_EQ(SeparatorCharacterKind(0x110000), CharacterKind::Unassigned);
    EXPECT_EQ(SeparatorCharacterKind(-1), CharacterKind::Unassigned);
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
