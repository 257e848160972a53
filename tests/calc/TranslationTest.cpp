// SPDX-License-Identifier: GPL-3.0-or-later
// Filling translated sentences: placeholders in any order, the arguments'
// own text left alone, and the English texts where no catalogue is in use
// (the tests run under the C locale).
#include <gtest/gtest.h>

#include "calc/Translation.h"

namespace vexno {
namespace {

struct SubstituteCase {
    const char* pattern;
    const char* expected;
};

class SubstituteTest : public ::testing::TestWithParam<SubstituteCase> {};

TEST_P(SubstituteTest, PutsTheArgumentsInPlace)
{
    EXPECT_EQ(Substitute(GetParam().pattern, {"H", "'%2'", "R = 1 km"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns,
    SubstituteTest,
    ::testing::Values(SubstituteCase{"%1 is %2", "H is '%2'"},          // an argument's own %2 stays as written
                      SubstituteCase{"%3, not %1", "R = 1 km, not H"},  // a translation may reorder
                      SubstituteCase{"%1%1", "HH"},
                      SubstituteCase{"%4 and %0 stay", "%4 and %0 stay"},  // no such argument
                      SubstituteCase{"100 % sure, 5%", "100 % sure, 5%"},
                      SubstituteCase{"", ""}));

TEST(Translation, WithoutACatalogueTheTextsStayEnglish)
{
    EXPECT_FALSE(MessagesTranslated());
    EXPECT_STREQ(Translated("Attention!"), "Attention!");
    EXPECT_STREQ(Translated(""), "");
    EXPECT_STREQ(TranslatedPlural("%1 needs it.", "%1 need it.", 1), "%1 needs it.");
    EXPECT_STREQ(TranslatedPlural("%1 needs it.", "%1 need it.", 21), "%1 need it.");
    EXPECT_STREQ(TranslatedPlural("%1 needs it.", "%1 need it.", 0), "%1 need it.");
}

}  // namespace
}  // namespace vexno
