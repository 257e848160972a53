// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/CliOptions.h"
#include "plan/PlanFile.h"
#include "plan/StationOutcome.h"

namespace vexno {
namespace {

// The exit status and everything the command wrote to standard output and standard error, kept as
// strings so tests can parse or search them.
struct PlanRun {
    int status;
    std::string out, err;
};

// Fixture whose tests each write their plan to a temporary file named after the test and run the
// plan command in-process on it.
class PlanCommand : public ::testing::Test {
protected:
    // Removes the plan file after each test; for a test that never wrote it, the failed removal is
    // ignored.
    void TearDown() override { std::remove(path_.c_str()); }

    // Writes the plan to a file and runs `vexno-calc plan FILE options...`.
    PlanRun Run(const std::string& bytes, std::vector<const char*> options = {})
    {
        // The temporary ofstream is flushed and closed at the end of this full expression, so the
        // file is complete before RunOn opens it.
        std::ofstream(path_, std::ios::binary) << bytes;
        return RunOn(path_, std::move(options));
    }

    // Static so a test can run the command on any path: a missing file, a FIFO, or "-" with input
    // fed as standard input (empty by default).
    static PlanRun RunOn(const std::string& path, std::vector<const char*> options, const std::string& input = "")
    {
        // Arguments as a shell would pass them: program name, subcommand, then the file, with
        // options after it; path outlives the call, so its c_str stays valid.
        std::vector<const char*> args = {"vexno-calc", "plan", path.c_str()};
        args.insert(args.end(), options.begin(), options.end());
        std::istringstream in(input);
        std::ostringstream out, err;
        // RunCli writes only to the streams it is given, so the test captures the output without
        // touching the process's own standard streams.
        const int status = RunCli(static_cast<int>(args.size()), args.data(), in, out, err);
        return {status, out.str(), err.str()};
    }

    // One file per test: the tests may run side by side.
    std::string path_ = ::testing::TempDir() + "plan-command-" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".vexplan";
};

// Three stations at 20, 60 and 130 with power 1000, on the initial site and station texts for a
// comma separator; the tests expect the farthest, Beyond, to be past the radio horizon and to have
// the lowest gain.
Plan ThreeStations()
{
    Plan plan;
    plan.site = InitialSite(",");
    const char* names[] = {"Near", "Far", "Beyond"};
    const char* distances[] = {"20", "60", "130"};
    for (int i = 0; i < 3; ++i) {
        PlanStation station = InitialStation(",");
        station.name = names[i];
        station.R = distances[i];
        station.P = "1000";
        plan.stations.push_back(station);
    }
    return plan;
}

TEST_F(PlanCommand, JsonHasEachStationInTheBatchLayoutAndTheSummary)
{
    const Plan plan = ThreeStations();
    const PlanRun run = Run(WritePlan(plan), {"--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_EQ(json["stations"].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& station = json["stations"][i];
        // The expected texts come from running the same case directly, so the test checks that the
        // command passes each station through unchanged instead of fixing numbers.
        const CaseOutcome expected = RunCase(CaseOf(plan.site, plan.stations[i]));
        EXPECT_EQ(station["id"], plan.stations[i].name);
        // No station warns, so each messages array is present and empty.
        EXPECT_EQ(station["messages"], nlohmann::json::array());
        EXPECT_EQ(station["results"].get<std::vector<std::string>>(),
                  std::vector<std::string>(expected.results->begin(), expected.results->end()));
        EXPECT_TRUE(station["error"].is_null());
    }
    // min_gain is Beyond's sixth result, its gain, as the same string as in its station entry.
    EXPECT_EQ(json["min_gain"], json["stations"][2]["results"][5]);
    EXPECT_EQ(json["min_gain_station"], "Beyond");
    EXPECT_EQ(json["beyond_horizon"], nlohmann::json::array({"Beyond"}));
    EXPECT_EQ(json["failed"], nlohmann::json::array());
}

TEST_F(PlanCommand, TextShowsTheTableAndTheSummary)
{
    const PlanRun run = Run(WritePlan(ThreeStations()));
    ASSERT_EQ(run.status, 0) << run.err;
    // The table header starts with "station" padded to the name column, and each name is padded
    // the same way, as "Near" with five spaces.
    EXPECT_EQ(run.out.substr(0, 9), "station  ");
    EXPECT_NE(run.out.find("\nNear     "), std::string::npos);
    EXPECT_NE(run.out.find("receives all 3 stations."), std::string::npos);
    EXPECT_NE(run.out.find("\nBeyond needs it.\n"), std::string::npos);
    EXPECT_NE(run.out.find("Beyond the radio horizon (R > r): Beyond;"), std::string::npos);
}

TEST_F(PlanCommand, AFailedStationGivesStatusOneAndItsError)
{
    Plan plan = ThreeStations();
    // H of 0 makes Far fail, and m "auto" makes Beyond fail with EOutsideChart, so only Near has
    // results and holds the lowest gain.
    plan.stations[1].H = "0";
    plan.stations[2].m = "auto";
    const PlanRun run = Run(WritePlan(plan), {"--json"});
    // Any failed station makes the status 1, while the JSON is still written in full to standard
    // output.
    EXPECT_EQ(run.status, 1);
    const auto json = nlohmann::json::parse(run.out);
    const CaseOutcome expected = RunCase(CaseOf(plan.site, plan.stations[1]));
    EXPECT_TRUE(json["stations"][1]["results"].is_null());
    EXPECT_EQ(json["stations"][1]["error"]["class"], FailureClassName(expected.failure->errorClass));
    EXPECT_EQ(json["stations"][1]["error"]["step"], expected.failure->step);
    EXPECT_EQ(json["stations"][2]["error"]["class"], "EOutsideChart");
    EXPECT_EQ(json["min_gain_station"], "Near");
    // failed lists both failures in station order, each with the station's name and a non-empty
    // explanation.
    ASSERT_EQ(json["failed"].size(), 2u);
    EXPECT_EQ(json["failed"][0]["station"], "Far");
    EXPECT_FALSE(json["failed"][0]["explanation"].get<std::string>().empty());

    // Runs the same file again without options, for the text layout, which quotes each failure's
    // message.
    const PlanRun text = RunOn(path_, {});
    EXPECT_EQ(text.status, 1);
    EXPECT_NE(text.out.find("Far failed: " + expected.failure->message), std::string::npos);
}

TEST_F(PlanCommand, TextIsTerminalSafeAndJsonKeepsTheNamesAsWritten)
{
    Plan plan = ThreeStations();
    plan.stations[0].name = "Near\x1b]0;owned\x07";
    plan.stations[2].name = "Beyond\u202e\r";
    // True when a byte below 0x20 other than newline appears, or the UTF-8 of U+202E.
    const auto hasControls = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return c != '\n' && static_cast<unsigned char>(c) < 0x20; }) ||
               text.find("\u202e") != std::string::npos;
    };
    const PlanRun text = Run(WritePlan(plan));
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_FALSE(hasControls(text.out)) << text.out;
    // Text mode shows each such byte as a backslash escape, and the column padding follows the
    // escaped name.
    EXPECT_NE(text.out.find("\nNear\\x1b]0;owned\\x07  "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Beyond\\u202e\\r needs it."), std::string::npos) << text.out;

    const auto json = nlohmann::json::parse(Run(WritePlan(plan), {"--json"}).out);
    // JSON string escaping already encodes these characters, so after parsing the id equals the
    // name byte for byte.
    EXPECT_EQ(json["stations"][0]["id"], plan.stations[0].name);
    EXPECT_EQ(json["min_gain_station"], plan.stations[2].name);

    // The path itself holds an escape byte, so the error that quotes it must show it escaped;
    // status 2 means the plan could not be read.
    const PlanRun missing = RunOn("/nonexistent/\x1b[2J.vexplan", {});
    EXPECT_EQ(missing.status, 2);
    EXPECT_FALSE(hasControls(missing.err)) << missing.err;
}

TEST_F(PlanCommand, ADashReadsThePlanFromStandardInput)
{
    const std::string bytes = WritePlan(ThreeStations());
    // "-" as the file reads the plan from the input stream; the output must equal a run on the
    // same bytes from a file.
    const PlanRun fromInput = RunOn("-", {"--json"}, bytes);
    ASSERT_EQ(fromInput.status, 0) << fromInput.err;
    EXPECT_EQ(fromInput.out, Run(bytes, {"--json"}).out);

    // With empty standard input the plan cannot be opened; rfind at position 0 checks that the
    // message starts with this prefix.
    const PlanRun empty = RunOn("-", {});
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.err.rfind("vexno-calc: cannot open the plan on standard input: ", 0), 0u) << empty.err;
}

TEST_F(PlanCommand, CsvIsTheResultsTable)
{
    const PlanRun run = Run(WritePlan(ThreeStations()), {"--csv"});
    ASSERT_EQ(run.status, 0);
    // The three-byte UTF-8 byte order mark plus "station;channel;" makes 19 bytes: the CSV begins
    // with the mark and a semicolon-separated header.
    EXPECT_EQ(run.out.substr(0, 19), "\xEF\xBB\xBFstation;channel;");
    // Four newlines: the header line and one line per station.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4);
}

TEST_F(PlanCommand, AnUnreadableFileGivesStatusTwoAndNamesTheFileAndTheFault)
{
    const PlanRun missing = RunOn("/nonexistent/x.vexplan", {});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("'/nonexistent/x.vexplan': it cannot be read"), std::string::npos);

    // A FIFO with no writer: refused at once, not waited on.
    const std::string fifo = path_ + ".fifo";
    // mkfifo makes a named pipe with no writer; the command must report it by its file type.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const PlanRun pipe = RunOn(fifo, {});
    std::remove(fifo.c_str());
    EXPECT_EQ(pipe.status, 2);
    EXPECT_NE(pipe.err.find(fifo + "': it is not a regular file"), std::string::npos) << pipe.err;

    // A version above the one this program reads is reported after the file's quoted path.
    const PlanRun newer = Run(R"({"format":"vexno-plan","version":3,"site":{},"stations":[]})");
    EXPECT_EQ(newer.status, 2);
    EXPECT_NE(newer.err.find(path_ + "': the plan has version 3"), std::string::npos);
}

TEST_F(PlanCommand, UsageErrorsAreWordedAsTheProgramsOwnMessages)
{
    // Each usage error below is one line starting with the program name, followed by this hint
    // line.
    const std::string help = "Try 'vexno-calc plan --help' for the options.\n";
    const PlanRun both = Run("{}", {"--json", "--csv"});
    EXPECT_EQ(both.status, 2);
    EXPECT_EQ(both.err, "vexno-calc: --csv and --json cannot be used together\n" + help);
    const PlanRun unknown = RunOn(path_, {"--nonsense"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "vexno-calc: unknown option '--nonsense'\n" + help);
    const PlanRun twice = RunOn(path_, {"--csv", "--csv"});
    // A repeated option is refused with the number of times it was given.
    EXPECT_EQ(twice.err, "vexno-calc: --csv is given 2 times; each option may be given once\n" + help);
    // RunCli is called directly because RunOn always passes a path; here the subcommand is
    // followed only by an option.
    std::vector<const char*> noFile = {"vexno-calc", "plan", "--json"};
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(static_cast<int>(noFile.size()), noFile.data(), in, out, err), 2);
    EXPECT_EQ(err.str(), "vexno-calc: FILE is missing\n" + help);
}

}  // namespace
}  // namespace vexno
