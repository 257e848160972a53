// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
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

TEST(PlanFile, OpeningAndSavingGivesTheSameBytes)
{
    const PlanReadResult read = ReadPlan(kWrittenPlan);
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
    EXPECT_EQ(a.H + a.R + a.f + a.P + a.m, "450147450000,63");
    EXPECT_EQ(a.band, 4);
    EXPECT_EQ(plan.stations[1].name, "Sendeturm Köln – Süd");
    EXPECT_TRUE(plan.stations[1].MIsAuto());
    EXPECT_EQ(plan.stations[1].band, 1);
}

TEST(PlanFile, WritingIsDeterministicAndReadsBack)
{
    Plan plan;
    plan.title = "Reception plan Süd";
    plan.remarks = "Customer: A. Muster\nHauptstraße 12";
    plan.site = InitialSite(".");
    for (int i = 0; i < 3; ++i) {
        plan.stations.push_back(InitialStation("."));
        plan.stations.back().name = "S\t\"" + std::to_string(i) + "\"\\";
        plan.stations.back().band = i + 1;
    }
    const std::string bytes = WritePlan(plan);
    EXPECT_EQ(WritePlan(plan), bytes);
    const PlanReadResult read = ReadPlan(bytes);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(*read.plan, plan);
}

TEST(PlanFile, LeftOutMembersTakeTheWindowsInitialTexts)
{
    const PlanReadResult read =
        ReadPlan(R"({"format":"vexno-plan","version":1,"site":{"sep":","},"stations":[{"name":"X"}]})");
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(read.plan->site, InitialSite(","));
    PlanStation expected = InitialStation(",");
    expected.name = "X";
    EXPECT_EQ(read.plan->stations.at(0), expected);
    EXPECT_EQ(read.plan->stations[0].m, "0,63");
}

struct BadFile {
    std::string bytes;
    std::string says;  // part of the message
};

TEST(PlanFile, RefusesWhatIsNotAGoodPlanAndSaysWhy)
{
    const std::string head = R"({"format":"vexno-plan","version":1,)";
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
        {head + R"("title":5,"site":{},"stations":[]})", "\"title\" must be a text, not number"},
        {head + R"("remarks":"" ,"title":[],"site":{},"stations":[]})", "\"title\" must be a text, not array"},
        {head + R"("site":{"h":10},"stations":[]})", "site: \"h\" must be a text in quotes, not number"},
        {head + R"("site":{"sep":",,"},"stations":[]})", "site: \"sep\" must be one character that is not a digit"},
        {head + R"("site":{"sep":""},"stations":[]})", "(it is empty)"},
        {head + R"("site":{"sep":"5"},"stations":[]})", "(it is a digit)"},
        {head + R"("site":{"sep":"-"},"stations":[]})", "(it is a sign)"},
        {head + R"("site":{"sep":"e"},"stations":[]})", "(it is the exponent letter)"},
        {head + R"("site":{"sep":"\u00a0"},"stations":[]})", "(it is a space)"},
        {head + R"("site":{"sep":"\n"},"stations":[]})", "(it is a control character)"},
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
        {std::string(kMaxPlanBytes + 1, ' '), "a plan is at most 8 MB"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 80));
        const PlanReadResult read = ReadPlan(c.bytes);
        EXPECT_FALSE(read.plan);
        EXPECT_NE(read.error.find(c.says), std::string::npos) << read.error;
    }
}

TEST(PlanFile, RefusesAbsurdlyManyStations)
{
    std::string bytes = R"({"format":"vexno-plan","version":1,"site":{},"stations":[)";
    for (std::size_t i = 0; i <= kMaxPlanStations; ++i)
        bytes += i ? ",{}" : "{}";
    bytes += "]}";
    const PlanReadResult read = ReadPlan(bytes);
    EXPECT_FALSE(read.plan);
    EXPECT_EQ(read.error, "the plan has 10001 stations; at most 10000 are read");
}

TEST(PlanFile, ReadingAFileSaysWhenItCannotBeRead)
{
    EXPECT_NE(ReadPlanFile("/nonexistent/plan.vexplan").error.find("cannot be read: No such file"), std::string::npos);
    const std::string path = ::testing::TempDir() + "plan-file-test.vexplan";
    std::ofstream(path, std::ios::binary) << kWrittenPlan;
    const PlanReadResult read = ReadPlanFile(path);
    ASSERT_TRUE(read.plan) << read.error;
    EXPECT_EQ(WritePlan(*read.plan), kWrittenPlan);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace vexno
