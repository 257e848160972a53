// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "plan/PlanFile.h"

namespace vexno {
namespace {

// A plan as the program writes it: every kind of member, a name outside
// ASCII, an optional channel, m "auto", and members of a later version.
const std::string kWrittenPlan = R"({
  "format": "vexno-plan",
  "version": 1,
  "site": {
    "h": "10",
    "beta": "0,1",
    "fstar": "100",
    "L": "15",
    "sep": ",",
    "cable": "RG-6"
  },
  "stations": [
    {
      "name": "Tower A",
      "channel": "21",
      "H": "450",
      "R": "1",
      "f": "474",
      "P": "5000",
      "m": "0,63",
      "band": 4
    },
    {
      "name": "Sendeturm Köln – Süd",
      "H": "300",
      "R": "45",
      "f": "52",
      "P": "100000",
      "m": "auto",
      "band": 1,
      "polarisation": {
        "kind": "vertical",
        "tilt": [
          1,
          2.5
        ]
      }
    }
  ],
  "notes": "rooftop, south-west"
}
)";

// Reading the sample and writing it again gives the same bytes, so kWrittenPlan is exactly the
// writer's layout, including its indentation, member order and final newline, and its unknown
// members such as "polarisation" and "notes" come back out.
TEST(PlanFile, OpeningAndSavingGivesTheSameBytes)
{
    const PlanReadResult read = ReadPlan(kWrittenPlan);
    // read.plan is empty on failure and read.error says why; it is printed so that a failed
    // assertion shows the reason.
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(WritePlan(*read.plan), kWrittenPlan);
}

TEST(PlanFile, ReadsEveryMember)
{
    const Plan plan = *ReadPlan(kWrittenPlan).plan;
    EXPECT_EQ(plan.site.h, "10");
    EXPECT_EQ(plan.site.beta, "0,1");
    EXPECT_EQ(plan.site.fstar, "100");
    EXPECT_EQ(plan.site.L, "15");
    EXPECT_EQ(plan.site.separator, ",");
    ASSERT_EQ(plan.stations.size(), 2u);
    const PlanStation& a = plan.stations[0];
    EXPECT_EQ(a.name, "Tower A");
    EXPECT_EQ(a.channel, "21");
    // One comparison checks the five texts joined: "450" + "1" + "474" + "5000" + "0,63".
    EXPECT_EQ(a.H + a.R + a.f + a.P + a.m, "450147450000,63");
    EXPECT_EQ(a.band, 4);
    EXPECT_EQ(plan.stations[1].name, "Sendeturm Köln – Süd");
    // The second station's m is "auto", which MIsAuto reports.
    EXPECT_TRUE(plan.stations[1].MIsAuto());
    EXPECT_EQ(plan.stations[1].band, 1);
}

TEST(PlanFile, WritingIsDeterministicAndReadsBack)
{
    Plan plan;
    // The title and remarks hold text outside ASCII and a newline, and each name holds a tab,
    // quotes and a backslash, so every escape must survive the round trip.
    plan.title = "Reception plan Süd";
    plan.remarks = "Customer: A. Muster\nHauptstraße 12";
    plan.site = InitialSite(".");
    for (int i = 0; i < 3; ++i) {
        plan.stations.push_back(InitialStation("."));
        plan.stations.back().name = "S\t\"" + std::to_string(i) + "\"\\";
        plan.stations.back().band = i + 1;
    }
    const std::string bytes = WritePlan(plan);
    // Writing the same plan twice gives identical bytes, and reading them back gives a plan equal
    // to the original under operator==.
    EXPECT_EQ(WritePlan(plan), bytes);
    const PlanReadResult read = ReadPlan(bytes);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(*read.plan, plan);
}

TEST(PlanFile, LeftOutMembersTakeTheWindowsInitialTexts)
{
    // Only the separator and one name are given; every other member takes InitialSite's or
    // InitialStation's text for that separator, so m becomes "0,63" with a comma.
    const PlanReadResult read =
        ReadPlan(R"({"format":"vexno-plan","version":1,"site":{"sep":","},"stations":[{"name":"X"}]})");
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(read.plan->site, InitialSite(","));
    PlanStation expected = InitialStation(",");
    expected.name = "X";
    EXPECT_EQ(read.plan->stations.at(0), expected);
    EXPECT_EQ(read.plan->stations[0].m, "0,63");
}

// Bytes that ReadPlan must refuse, and a piece of text that its error message must contain.
struct BadFile {
    std::string bytes;
    std::string says;  // part of the message
};

TEST(PlanFile, RefusesWhatIsNotAGoodPlanAndSaysWhy)
{
    // Every case that needs a valid start gets the format and version from head and supplies its
    // own site and stations.
    const std::string head = R"({"format":"vexno-plan","version":1,)";
    // The cases go from the outside in: empty or non-JSON text, then format and version, required
    // members and their types, the separator, station members, and the size limits. A separator is
    // refused when it is empty, longer than one character, a digit of any script, a sign, the
    // exponent letter, a space, a control character or an invisible formatting character.
    const std::vector<BadFile> cases = {
        {"", "empty"},
        {"  \n", "empty"},
        {"PK\x03\x04 binary", "not a plan: the JSON text is broken at byte 1"},
        {"[1,2]", "not a plan: the file holds no JSON object"},
        {R"({"format":"something-else","version":1,"site":{},"stations":[]})", "\"format\" is not \"vexno-plan\""},
        {R"({"version":1,"site":{},"stations":[]})", "\"format\" is not"},
        {kWrittenPlan.substr(0, 200), "ends too early: it is truncated"},
        {kWrittenPlan.substr(0, kWrittenPlan.size() - 3), "truncated"},
        {R"({"format":"vexno-plan","version":2,"site":{},"stations":[]})",
         "version 2, newer than this program reads (1)"},
        {R"({"format":"vexno-plan","version":0,"site":{},"stations":[]})", "\"version\" must be 1, not 0"},
        {R"({"format":"vexno-plan","version":"1","site":{},"stations":[]})", "\"version\" must be a whole number"},
        {R"({"format":"vexno-plan","site":{},"stations":[]})", "\"version\" is missing"},
        {head + R"("stations":[]})", "\"site\" is missing"},
        {head + R"("site":{}})", "\"stations\" is missing"},
        {head + R"("site":[],"stations":[]})", "\"site\" must be an object, not array"},
        {head + R"("site":{},"stations":{}})", "\"stations\" must be a list, not object"},
        {head + R"("title":5,"site":{},"stations":[]})", "\"title\" must be a text in quotes, not number"},
        {head + R"("remarks":"" ,"title":[],"site":{},"stations":[]})",
         "\"title\" must be a text in quotes, not array"},
        {head + R"("site":{"h":10},"stations":[]})", "site: \"h\" must be a text in quotes, not number"},
        {head + R"("site":{"sep":",,"},"stations":[]})", "site: \"sep\" must be one character that is not a digit"},
        {head + R"("site":{"sep":""},"stations":[]})", "(it is empty)"},
        {head + R"("site":{"sep":"5"},"stations":[]})", "(it is a digit)"},
        {head + R"("site":{"sep":"-"},"stations":[]})", "(it is a sign)"},
        {head + R"("site":{"sep":"e"},"stations":[]})", "(it is the exponent letter)"},
        {head + R"("site":{"sep":"\u00a0"},"stations":[]})", "(it is a space)"},
        {head + R"("site":{"sep":"\n"},"stations":[]})", "(it is a control character)"},
        {head + R"("site":{"sep":"\u0663"},"stations":[]})", "(it is a digit)"},
        {head + R"("site":{"sep":"\u202e"},"stations":[]})", "(it is an invisible formatting character)"},
        {head + R"("site":{},"stations":[{},7]})", "station 2: must be an object, not number"},
        {head + R"("site":{},"stations":[{"H":null}]})", "station 1: \"H\" must be a text in quotes, not null"},
        {head + R"("site":{},"stations":[{"band":5}]})",
         "station 1: \"band\" must be a whole number from 1 to 4, not 5"},
        {head + R"("site":{},"stations":[{"band":"4"}]})", "\"band\" must be a whole number from 1 to 4, not \"4\""},
        {head + R"("site":{},"stations":[{"band":2.0}]})", "\"band\" must be a whole number"},
        {head + R"("site":{},"stations":[{"name":")" + std::string(300, 'x') + "\"}]}",
         "station 1: \"name\" is longer than 256 bytes"},
        {head + R"("site":{},"stations":[{"name":"\xff"}]})", "broken"},
        {head + R"("site":{},"x":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"stations":[]})",
         "nest more than 32 levels"},
        {std::string(kMaxPlanBytes + 1, ' '), "the file has 8388609 bytes; a plan has at most 8388608 bytes"},
    };
    // Each case is traced by its first 80 bytes only, because the nesting case runs to 200000
    // bytes.
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        const PlanReadResult read = ReadPlan(c.bytes);
        EXPECT_FALSE(read.plan);
        // Only part of each message is checked, so the rest of its wording can change without
        // breaking the test.
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
}

TEST(PlanFile, RefusesAKeyGivenTwiceAtAnyLevel)
{
    const std::string head = R"({"format":"vexno-plan","version":1,)";
    const std::vector<BadFile> cases = {
        {head + R"("site":{},"stations":[{"name":"A"}],"stations":[]})", "the key \"stations\" appears twice"},
        {head + R"("site":{"h":"1","sep":",","h":"15"},"stations":[]})", "the key \"h\" appears twice"},
        {head + R"("site":{},"stations":[{"H":"1","H":"2"}]})", "the key \"H\" appears twice"},
        {head + R"("site":{},"stations":[{"x":{"a":1,"\u0061":2}}]})", "the key \"a\" appears twice"},
        {head + R"("site":{},"stations":[],"x":[{"b":[{"c":0,"c":0}]}]})", "the key \"c\" appears twice"},
        {R"({"format":"vexno-plan","format":"vexno-plan","version":1,"site":{},"stations":[]})", "\"format\" appears"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.bytes);
        const PlanReadResult read = ReadPlan(c.bytes);
        EXPECT_FALSE(read.plan);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
}

// Members this version does not know go back out as they came in: their
// numbers unconverted, their layout and escapes kept, in their place.
TEST(PlanFile, KeepsUnknownMembersByteForByteInTheirPlace)
{
    const std::string file = R"({"a0":12345678901234567890123,"format":"vexno-plan","version":1,"big":1e400,)"
                             R"("site":{"\u0078":1.10,"h":"15","sep":","},)"
                             R"("stations":[{"first":[ 1.0 ,{"k" : -0.0E+01}],"name":"A","channel":"","late":"\u00e9",)"
                             R"("H":"300","band":2,"z":null}],"end":{ }})";
    const PlanReadResult read = ReadPlan(file);
    ASSERT_TRUE(read.plan) << read.error;
    const std::string written = WritePlan(*read.plan);
    // Each fragment checks that an unknown member is written back raw next to its neighbour; the
    // writer indents around such members but not inside them, and the empty "channel" is left out,
    // so "late" follows "name".
    for (const char* kept : {"\"a0\": 12345678901234567890123,\n  \"format\"", "\"version\": 1,\n  \"big\": 1e400,",
                             "\"\\u0078\": 1.10,\n    \"h\"", "\"first\": [ 1.0 ,{\"k\" : -0.0E+01}],\n      \"name\"",
                             "\"name\": \"A\",\n      \"late\": \"\\u00e9\",\n      \"H\"",
                             "\"band\": 2,\n      \"z\": null\n", "\"end\": { }\n}"})
        EXPECT_NE(written.find(kept), std::string::npos) << kept << "\n" << written;
    // A second read of the written text equals the first plan, and writing it again gives the same
    // bytes, so one round is enough to reach a stable text.
    const PlanReadResult again = ReadPlan(written);
    ASSERT_TRUE(again.plan) << again.error;
    EXPECT_EQ(*again.plan, *read.plan);
    EXPECT_EQ(WritePlan(*again.plan), written);
}

// Known members in another order than the writer's: the unknown ones that
// follow them come back in the writer's order, so the plan read from its
// own writing is the same plan.
TEST(PlanFile, UnknownMembersAfterKnownOnesOutOfOrderReadBackTheSame)
{
    // Known members arrive shuffled, with unknown ones among them; the test requires only that
    // reading the written text gives an equal plan, not the input's bytes.
    const std::string file =
        R"({"stations":[{"m":"auto","x":1,"H":"300","P":"5","y":2}],"site":{"sep":",","s":0,"h":"1"},)"
        R"("t":3,"format":"vexno-plan","version":1})";
    const PlanReadResult read = ReadPlan(file);
    ASSERT_TRUE(read.plan) << read.error;
    const PlanReadResult again = ReadPlan(WritePlan(*read.plan));
    ASSERT_TRUE(again.plan) << again.error;
    EXPECT_EQ(*again.plan, *read.plan);
}

TEST(PlanFile, StationsBeforeTheSiteTakeTheSitesSeparator)
{
    // The site comes after the stations, yet the station's omitted m still takes the comma of that
    // later site.
    const PlanReadResult read =
        ReadPlan(R"({"format":"vexno-plan","stations":[{"name":"X"}],"version":1,"site":{"sep":","}})");
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(read.plan->stations.at(0).m, "0,63");
}

TEST(PlanFile, NamesWhatIsWrongWithTheJsonText)
{
    // This plan is 59 bytes; " x" puts a space at byte 60 and x at byte 61, so positions count
    // from one and point at the first byte that is not white space.
    const std::string plan = R"({"format":"vexno-plan","version":1,"site":{},"stations":[]})";
    const std::vector<BadFile> cases = {
        {plan + " x", "there is more text after the plan's end, at byte 61"},
        {plan + "}", "more text after the plan's end"},
        // Broken inside, after a good format and version: refused, not a crash.
        {R"({"format":"vexno-plan","version":1,"x":[1,"s":{]})", "not a plan: the JSON text is broken"},
        {plan.substr(0, 50), "ends too early"},
        {R"({"format":"vexno-plan","version":1,"site":{},"stations":[],"x":[1 2]})", "broken"},
        {R"({"format":"vexno-plan","version":1,"site":{},"stations":[],"x":01})", "broken"},
        {R"({"format":"vexno-plan","version":1,"site":{},"stations":[],"x":tru})", "broken"},
        {R"({"format":"vexno-plan","version":1,"site":{},"stations":[],"x":"a)"
         "\t"
         R"("})",
         "broken"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.bytes);
        const PlanReadResult read = ReadPlan(c.bytes);
        EXPECT_FALSE(read.plan);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
    // A UTF-8 byte order mark before the object is accepted.
    EXPECT_TRUE(ReadPlan("\xEF\xBB\xBF" + plan).plan) << "a byte order mark is allowed";
}

// Files built to make a reader slow: each limit refuses them as soon as it
// is passed. (The time they take is measured by vexno-bench-plan-file.)
TEST(PlanFile, RefusesHugeCountsAsSoonAsTheyPassTheLimit)
{
    // head opens the stations list; the first case closes it and fills an unknown list, the second
    // fills the list itself.
    const std::string head = R"({"format":"vexno-plan","version":1,"site":{},"stations":[)";
    std::string manyValues = head + R"(],"x":[)";
    // Each empty object takes three bytes, so almost 8 MiB holds about 2.8 million values: far
    // past the one-million value limit while staying under the byte limit.
    while (manyValues.size() < kMaxPlanBytes - 10)
        manyValues += "{},";
    manyValues += "{}]}";
    EXPECT_EQ(ReadPlan(manyValues).error, "the file holds more than 1000000 values; a plan has far fewer");
    std::string manyStations = head;
    // 100001 empty stations, ten times the 10000-station limit, in about 300 KB and about 100000
    // values, so only the station count can refuse them.
    for (int i = 0; i < 100000; ++i)
        manyStations += "{},";
    manyStations += "{}]}";
    EXPECT_EQ(ReadPlan(manyStations).error, "the plan has more than 10000 stations; at most 10000 are read");
}

TEST(PlanFile, RefusesAbsurdlyManyStations)
{
    std::string bytes = R"({"format":"vexno-plan","version":1,"site":{},"stations":[)";
    // kMaxPlanStations + 1 stations, the smallest count that must be refused.
    for (std::size_t i = 0; i <= kMaxPlanStations; ++i)
        bytes += i ? ",{}" : "{}";
    bytes += "]}";
    const PlanReadResult read = ReadPlan(bytes);
    EXPECT_FALSE(read.plan);
    EXPECT_EQ(read.error, "the plan has more than 10000 stations; at most 10000 are read");
}

TEST(PlanFile, ReadingAFileSaysWhenItCannotBeRead)
{
    // The message for a missing file carries the system's own error text after "cannot be read".
    EXPECT_NE(ReadPlanFile("/nonexistent/plan.vexplan").error.find("cannot be read: No such file"), std::string::npos);
    // A FIFO would block the reader until something writes to it.
    const std::string fifo = ::testing::TempDir() + "plan-file-test-" + std::to_string(::getpid()) + ".fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO, a character device such as /dev/zero and a folder each get their own message,
    // decided by the file's type.
    EXPECT_EQ(ReadPlanFile(fifo).error,
              "it is not a regular file but a pipe, device or socket; plans are read from files");
    std::remove(fifo.c_str());
    EXPECT_EQ(ReadPlanFile("/dev/zero").error,
              "it is not a regular file but a pipe, device or socket; plans are read from files");
    EXPECT_EQ(ReadPlanFile(::testing::TempDir()).error, "it is a folder, not a file");
    // A regular file whose reading fails: not "empty".
    EXPECT_EQ(ReadPlanFile("/proc/self/mem").error, "it cannot be read: Input/output error");
    const std::string large = ::testing::TempDir() + "plan-file-test-" + std::to_string(::getpid()) + ".large";
    std::ofstream(large).close();
    // 8 << 30 is 8589934592 bytes; being sparse, the file has that size without the bytes being
    // written, and the message gives the exact size against the 8388608-byte limit.
    std::filesystem::resize_file(large, std::uintmax_t{8} << 30);  // sparse: takes no room
    EXPECT_EQ(ReadPlanFile(large).error, "the file has 8589934592 bytes; a plan has at most 8388608 bytes (8 MiB)");
    std::remove(large.c_str());
    const std::string path = ::testing::TempDir() + "plan-file-test.vexplan";
    // A real file holding the sample reads back to the same bytes, just as ReadPlan does on the
    // text.
    std::ofstream(path, std::ios::binary) << kWrittenPlan;
    const PlanReadResult read = ReadPlanFile(path);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(WritePlan(*read.plan), kWrittenPlan);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace vexno
