// SPDX-License-Identifier: GPL-3.0-or-later
// Text mode shows what came from the input escaped, so a case cannot drive
// the terminal it is printed on.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliOptions.h"
#include "cli/TerminalText.h"

namespace vexno {
namespace {

TEST(TerminalText, EscapesWhatCouldDriveTheTerminal)
{
    const struct {
        std::string text, shown;
    } cases[] = {
        {"0,63 ok ٫ €", "0,63 ok ٫ €"},
        {"a\nb\tc\rd", "a\\nb\\tc\\rd"},
        {"\x1b[2J\x07", "\\x1b[2J\\x07"},
        {std::string("\0\x7f", 2), "\\x00\\x7f"},
        {"\xC2\x9B"
         "31m",
         "\\u009b31m"},                                        // C1 CSI
        {"x\xE2\x80\xAEy\xE2\x81\xA6z", "x\\u202ey\\u2066z"},  // bidi override and isolate
        {"\xff\xC0\xAF", "\\xff\\xc0\\xaf"},                   // not UTF-8
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(TerminalSafe(text), shown) << testing::PrintToString(text);
}

TEST(TerminalText, AFailedCaseQuotesItsInputEscaped)
{
    const char* args[] = {"vexno-calc", "--sep", ".", "--m", "\x1b]0;owned\x07"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(5, args, in, out, err), 1);
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    EXPECT_NE(err.str().find("'\\x1b]0;owned\\x07' is not a valid floating point value"), std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace vexno
