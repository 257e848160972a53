// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/app/CommandLine.h"

namespace {

// Takes the arguments that follow the program name as a braced list, so each test can write its
// command line inline and check the parsed result.
AntennaCommandLine Parse(const std::vector<const char*>& arguments)
{
    return ParseAntennaCommandLine(arguments);
}

// An empty fault means the line was accepted; Has reports only the options actually given, so
// "--version" shows and "--help" does not.
TEST(AntennaCommandLine, TakesOnePlanAndItsOptions)
{
    const AntennaCommandLine line = Parse({"--version", "a.vexplan"});
    EXPECT_EQ(line.fault, "");
    EXPECT_TRUE(line.Has("--version"));
    EXPECT_FALSE(line.Has("--help"));
    EXPECT_EQ(line.plans, std::vector<std::string>{"a.vexplan"});
    // A lone "-" is a name like any other.
    EXPECT_EQ(Parse({"-"}).plans, std::vector<std::string>{"-"});
}

// --pdf takes the next two words as its own values, OUT then PLAN, so they stay out of plans; with
// only one word left, the fault names how many it needs.
TEST(AntennaCommandLine, PdfTakesTheReportAndThePlan)
{
    const AntennaCommandLine line = Parse({"--pdf", "out.pdf", "a.vexplan"});
    EXPECT_EQ(line.fault, "");
    ASSERT_TRUE(line.Has("--pdf"));
    EXPECT_EQ(line.options.at(0).second, (std::vector<std::string>{"out.pdf", "a.vexplan"}));
    EXPECT_TRUE(line.plans.empty());
    EXPECT_EQ(Parse({"--pdf", "out.pdf"}).fault, "--pdf needs 2 values");
}

// After the first "--", every word is a plan name, including a second "--", so "--", "--", "-x"
// leaves two plans and fails on the one-plan rule.
TEST(AntennaCommandLine, DoubleDashEndsTheOptions)
{
    const AntennaCommandLine line = Parse({"--", "--help"});
    EXPECT_EQ(line.fault, "");
    EXPECT_FALSE(line.Has("--help"));
    EXPECT_EQ(line.plans, std::vector<std::string>{"--help"});
    EXPECT_EQ(Parse({"--", "--", "-x"}).fault, "one plan can be opened at a time, not '--' and '-x'");
}

// Each case pairs a command line with its exact fault; only the first unknown option is named, and
// control characters in it come back escaped as \x1b and \x07.
TEST(AntennaCommandLine, RefusesWhatItDoesNotTake)
{
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        {{"--nonsense"}, "unknown option '--nonsense'"},
        {{"-x", "--y"}, "unknown option '-x'"},
        {{"--title\x1b]0;x\x07"}, "unknown option '--title\\x1b]0;x\\x07'"},
        {{"a", "b"}, "one plan can be opened at a time, not 'a' and 'b'"},
    };
    for (const auto& [arguments, fault] : cases)
        EXPECT_EQ(Parse(arguments).fault, fault);
}

// Has still reports --help although the line also carries a fault from an earlier unknown option.
TEST(AntennaCommandLine, FindsHelpBehindAnOptionOnlyQtKnows)
{
    // Before Qt has taken -platform out, --help must still be seen.
    const AntennaCommandLine line = Parse({"-platform", "offscreen", "--help"});
    EXPECT_TRUE(line.Has("--help"));
    EXPECT_EQ(line.fault, "unknown option '-platform'");
}

// The message starts with the program name and the fault, then gives both usage forms and the hint
// to run --help.
TEST(AntennaCommandLine, UsageErrorNamesTheFaultAndTheUsage)
{
    EXPECT_EQ(AntennaUsageError("unknown option '-x'"),
              "vexno-antenna: unknown option '-x'\n"
              "Usage: vexno-antenna [--help | --version] [--] [PLAN]\n"
              "       vexno-antenna --pdf OUT PLAN\n"
              "Try 'vexno-antenna --help' for more information.\n");
}

}  // namespace
