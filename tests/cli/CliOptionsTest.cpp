// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli/CliOptions.h"

namespace vexno {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

// Runs the CLI in memory. The program name goes in front as argv[0], input stands in for stdin,
// and two string streams catch stdout and stderr. args is taken by value, so the insert leaves the
// caller's list unchanged.
CliRun RunCalc(std::vector<const char*> args, const std::string& input = "")
{
    args.insert(args.begin(), "vexno-calc");
    std::istringstream in(input);
    std::ostringstream out, err;
    // args.data() serves as argv. Its pointers stay valid for the call because both args and the
    // string literals outlive it.
    const int status = RunCli(static_cast<int>(args.size()), args.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// Only m and beta are given, so the other inputs take their initial values. The six lines must
// match byte for byte, including the padding that puts each value at column 11 and the number of
// digits printed.
TEST(CliOptions, PrintsTheSixResultsWithLabelsAndUnits)
{
    const CliRun run = RunCalc({"--sep", ".", "--m", "0.63", "--beta", "0.1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "r          100 km\n"
              "hm1        0.333333333333485 m\n"
              "Ea         23032.6182022393 mV/m\n"
              "sqrt(h/H)  0.149071198499986\n"
              "R/r        0.00995748332713374\n"
              "gain       -143 dB\n");
}

// The hm1 expected here is the one in the first test with ',' in place of '.', so number output
// follows --sep. Only the gain is pinned for band I.
TEST(CliOptions, LeftOutValuesAreTheWindowsInitialOnesWithTheChosenSeparator)
{
    const CliRun run = RunCalc({"--sep", ",", "--band", "I"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("hm1        0,333333333333485 m"), std::string::npos);
    EXPECT_NE(run.out.find("gain       -140 dB"), std::string::npos);
}

TEST(CliOptions, SpinBoxTextsReadAsTheWindowReadsThem)
{
    // "12a" is not an integer and counts as 0, which the R warning corrects.
    const CliRun run = RunCalc({"--sep", ".", "--R", "12a", "--f", "$64", "--m", "0.63", "--beta", "0.1"});
    EXPECT_EQ(run.status, 0);
    // The warning comes before the note and both go to stderr, yet the status stays 0. An R that
    // counts as 0 is corrected, not failed.
    EXPECT_EQ(run.err,
              "vexno-calc: warning: R must be >0!\n"
              "vexno-calc: note: R is '12a', which is not a whole number: it counts as 0, so R = 1 km is used "
              "instead.\n");
    EXPECT_EQ(run.out.substr(0, 11), "r          ");
    // With f given as "$64", hm1 is five times the 0.333333333333485 of the first test, whose
    // other inputs match.
    EXPECT_NE(run.out.find("hm1        1.66666666666606 m"), std::string::npos);  // f = $64 = 100
}

// Here "0,63" cannot be read with '.' as separator. stderr must still begin with the R warning
// raised earlier, then give the error's class and step and an explanation that names the
// separator. Status 1 with empty stdout marks a failed calculation, unlike status 2 for usage
// errors.
TEST(CliOptions, AFailureNamesTheErrorAndTheInputsOnStderrAndExitsWithOne)
{
    const CliRun run = RunCalc({"--sep", ".", "--R", "0", "--m", "0,63"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("vexno-calc: warning: R must be >0!\n", 0), 0u);
    EXPECT_NE(run.err.find("'0,63' is not a valid floating point value"), std::string::npos);
    EXPECT_NE(run.err.find("EConvertError at step 6"), std::string::npos);
    EXPECT_NE(run.err.find("m must be a number written with your locale's decimal separator '.'"), std::string::npos);
}

// In JSON mode the results and the error share one object. On success "error" is null. On failure
// "results" is null and the error carries its class and explanation.
TEST(CliOptions, JsonCarriesResultsOrTheExplainedError)
{
    const CliRun ok = RunCalc({"--sep", ",", "--json"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_NE(ok.out.find("\"text\": \"23032,6182022393\""), std::string::npos);
    EXPECT_NE(ok.out.find("\"error\": null"), std::string::npos);

    const CliRun failed = RunCalc({"--sep", ",", "--H", "0", "--json"});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.out.find("\"class\": \"EZeroDivide\""), std::string::npos);
    EXPECT_NE(failed.out.find("\"explanation\": \"H must not be 0.\""), std::string::npos);
    EXPECT_NE(failed.out.find("\"results\": null"), std::string::npos);

    // With --json everything, warnings too, is in the one object.
    const CliRun warned = RunCalc({"--sep", ",", "--R", "0", "--json"});
    // A warning alone keeps status 0. It is placed in the object and leaves stderr empty.
    EXPECT_EQ(warned.status, 0);
    EXPECT_NE(warned.out.find("\"R must be >0!\""), std::string::npos);
    EXPECT_EQ(warned.err, "");
}

// With "auto", the run reads m off the chart. For the initial inputs the chart gives 1.00, so
// stdout must equal a run with m typed as 1.00. With h = 1 the chart gives no m, and the run fails
// at step 6 with status 1.
TEST(CliOptions, MOfAutoIsReadOffTheChartOrFailsWithStatusOne)
{
    const CliRun run = RunCalc({"--sep", ".", "--m", "auto"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.rfind("vexno-calc: note: m read off the chart: ", 0), 0u);
    EXPECT_NE(run.err.find("the chart gives m = 1.00.\n"), std::string::npos);
    EXPECT_EQ(run.out, RunCalc({"--sep", ".", "--m", "1.00"}).out);

    const CliRun outside = RunCalc({"--sep", ".", "--m", "auto", "--h", "1"});
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.out, "");
    EXPECT_NE(outside.err.find("(EOutsideChart at step 6)\n"), std::string::npos);
    EXPECT_NE(outside.err.find("give m as a number"), std::string::npos);

    // With --json the note is in the object, after the error.
    const CliRun json = RunCalc({"--sep", ".", "--m", "auto", "--json"});
    EXPECT_EQ(json.err, "");
    // In JSON the notes array comes directly after "error", and stderr stays empty.
    EXPECT_NE(json.out.find("\"error\": null,\n  \"notes\": [\n    \"m read off the chart: "), std::string::npos);
}

// Each list breaks one rule of the command line: a bad or missing value, an unknown option, a
// repeated option, a mode word out of place, a stray argument, or a value given to a flag. Every
// case must give status 2, nothing on stdout, and a stderr that starts with the program name and
// points to --help.
TEST(CliOptions, EveryWrongOptionOrValueIsAUsageErrorWithStatusTwo)
{
    const std::vector<std::vector<const char*>> cases = {
        {"--band", "VI"},
        {"--band", "0"},
        {"--band"},
        {"--nonsense"},
        {"-h"},
        {"--H"},
        {"--json", "--m"},
        {"--H", "1", "--H", "2"},
        {"--json", "--json"},
        {"--json", "plan", "x.vexplan"},
        {"stray"},
        {"--json=maybe"},
        {"--batch", "--band", "9"},
    };
    for (const auto& args : cases) {
        // The joined arguments only serve to name the failing case in assertion messages.
        std::string line;
        for (const char* arg : args)
            line += std::string(arg) + ' ';
        const CliRun run = RunCalc(args);
        EXPECT_EQ(run.status, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        EXPECT_EQ(run.err.rfind("vexno-calc: ", 0), 0u) << line << run.err;
        EXPECT_NE(run.err.find("vexno-calc --help"), std::string::npos) << line;
    }
}

TEST(CliOptions, UsageErrorsAreWordedAsTheProgramsOwnMessages)
{
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases = {
        // In the order given, each on a line of its own.
        {{"--nonsense", "stray", "-x"},
         "vexno-calc: unknown option '--nonsense'\n"
         "vexno-calc: unexpected argument 'stray'\n"
         "vexno-calc: unknown option '-x'\n"},
        {{"--R", "1", "--", "a"}, "vexno-calc: unexpected argument 'a'\n"},
        {{"--json", "--json"}, "vexno-calc: --json is given 2 times; each option may be given once\n"},
        {{"--sep", ".", "--sep", ","}, "vexno-calc: --sep is given 2 times; each option may be given once\n"},
        {{"--H"}, "vexno-calc: --H needs a value\n"},
        {{"--json=maybe"}, "vexno-calc: --json takes no value\n"},
        {{"--jobs", "2"}, "vexno-calc: --jobs can only be used with --batch\n"},
        {{"--batch", "--jobs", "0"}, "vexno-calc: --jobs: must be a whole number from 1 to 256, not '0'\n"},
        {{"--band", "V\x1b[2J"}, "vexno-calc: --band: must be I, II, III, IV,V or 1-4, not 'V\\x1b[2J'\n"},
        {{"--\x1b]0;x\x07"}, "vexno-calc: unknown option '--\\x1b]0;x\\x07'\n"},
        {{"--sep", "\xE2\x80\xAE"},  // U+202E right-to-left override
         "vexno-calc: --sep: must be one character that is not a digit, a sign, E, e, a space or a control "
         "character ('\\u202e' is an invisible formatting character)\n"},
        {{"--sep", ".", "plan", "x.vexplan"},
         "vexno-calc: 'plan' must be the first argument: vexno-calc plan [--json | --csv] FILE\n"},
        {{"--batch", "--R", "3"}, "vexno-calc: --R cannot be used with --batch: each line is a case of its own\n"},
    };
    for (const auto& [args, message] : cases) {
        const CliRun run = RunCalc(args);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.err, message + "Try 'vexno-calc --help' for the options.\n");
    }
}

TEST(CliOptions, HelpAndVersionAnswerOnStdoutWithStatusZero)
{
    // A valid option placed before --help or --version does not stop them answering on stdout with
    // status 0.
    for (const char* option : {"--help", "--version"}) {
        const CliRun run = RunCalc({"--band", "II", option});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_NE(run.out, "") << option;
        EXPECT_EQ(run.err, "") << option;
    }
}

TEST(CliOptions, HelpNamesEveryOptionAndMode)
{
    const CliRun run = RunCalc({"--help"});
    EXPECT_EQ(run.status, 0);
    // The usage block must start right after the first line of the help text. Its position must
    // equal one past the first newline.
    EXPECT_EQ(run.out.find("Usage: vexno-calc [OPTIONS]\n"
                           "       vexno-calc --batch [--jobs N]\n"
                           "       vexno-calc plan [--json | --csv] FILE\n"),
              run.out.find('\n') + 1);
    for (const char* option :
         {"--H", "--h", "--R", "--f", "--P", "--m", "--band", "--beta", "--fstar", "--L", "--sep", "--json", "--batch"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

// Every mode is checked against an output that accepts nothing, including help, version and plan's
// help. Each must return kExitIncomplete and report the failed write on stderr.
TEST(CliOptions, OutputThatCannotBeWrittenEndsWithAMessageAndStatusOne)
{
    // A stream that takes nothing: each mode must notice, --help included.
    struct RefusingBuffer : std::streambuf {
        // A plain streambuf has no put area, so every character passes through overflow. Returning
        // eof refuses it, which sets the stream's badbit.
        int_type overflow(int_type) override { return traits_type::eof(); }
    } refusing;
    const std::vector<std::vector<const char*>> modes = {
        {"--sep", "."}, {"--sep", ".", "--json"}, {"--help"}, {"--version"}, {"plan", "--help"},
    };
    // args is a copy on each pass, so putting the program name in front leaves modes unchanged.
    for (std::vector<const char*> args : modes) {
        args.insert(args.begin(), "vexno-calc");
        std::istringstream in;
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(RunCli(static_cast<int>(args.size()), args.data(), in, out, err), kExitIncomplete) << args[1];
        EXPECT_NE(err.str().find("vexno-calc: cannot write the output\n"), std::string::npos) << err.str();
    }
}

TEST(CliOptions, BatchModeAnswersFromTheInputStream)
{
    // One JSON line on stdin gives a line on stdout that begins with that case's id. This shows
    // batch mode reads cases from the input stream.
    const CliRun run = RunCalc({"--batch"}, "{\"id\":\"a\"}\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("{\"id\":\"a\",", 0), 0u);
}

}  // namespace
}  // namespace vexno
