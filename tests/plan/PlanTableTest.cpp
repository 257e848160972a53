// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "plan/PlanTable.h"

namespace vexno {
namespace {

TEST(PlanTable, HeadersComeFromTheQuantityTable)
{
    EXPECT_EQ(PlanColumnHeader(PlanColumn::H), "H, m");
    EXPECT_EQ(PlanColumnHeader(PlanColumn::P), "P, W");
    EXPECT_EQ(PlanColumnHeader(PlanColumn::m), "m");
    EXPECT_EQ(PlanColumnHeader(PlanColumn::RootHOverH), "sqrt(h/H)");
    EXPECT_EQ(PlanColumnHeader(PlanColumn::Gain), "gain, dB");
}

Plan TwoStations(std::string separator)
{
    Plan plan;
    plan.site = InitialSite(separator);
    PlanStation a = InitialStation(separator);
    a.name = "=Tower \"A\"";
    a.R = "40";
    PlanStation b = InitialStation(separator);
    b.name = "B";
    b.H = "0";
    plan.stations = {a, b};
    return plan;
}

std::vector<std::string> Lines(const std::string& csv)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = csv.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(csv.substr(start, end - start));
    EXPECT_EQ(start, csv.size()) << "every line ends with CRLF";
    return lines;
}

TEST(PlanTable, CsvFollowsTheSeparatorConvention)
{
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        const Plan plan = TwoStations(separator);
        const std::vector<StationOutcome> outcomes = ComputePlan(plan);
        const std::string csv = PlanCsv(plan, outcomes);
        ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
        const std::vector<std::string> lines = Lines(csv.substr(3));
        ASSERT_EQ(lines.size(), 3u);
        const char field = *separator == ',' ? ';' : ',';
        const std::string f(1, field);
        // Headers with a comma in them are quoted only where ',' separates fields.
        EXPECT_EQ(lines[0], field == ','
                                ? "station,channel,\"H, m\",\"R, km\",\"f, MHz\",\"P, W\",m,band,\"r, km\",\"hm1, m\","
                                  "\"Ea, mV/m\",sqrt(h/H),R/r,\"gain, dB\",notes"
                                : "station;channel;H, m;R, km;f, MHz;P, W;m;band;r, km;hm1, m;Ea, mV/m;sqrt(h/H);R/r;"
                                  "gain, dB;notes");
        // A name a spreadsheet would run as a formula stays text; quotes are doubled.
        EXPECT_NE(lines[1].find("\"'=Tower \"\"A\"\"\""), std::string::npos);
        EXPECT_NE(lines[1].find(outcomes[0].Result(CalcResult::hm1)), std::string::npos);
        // IV,V is quoted only where the comma separates fields.
        EXPECT_NE(lines[1].find(field == ',' ? "\"IV,V\"" : ";IV,V;"), std::string::npos);
        // The failed row has empty results and its explanation in the notes.
        EXPECT_NE(lines[2].find(f + f + f + f + f + f), std::string::npos);
        EXPECT_NE(lines[2].find(outcomes[1].explanation.substr(0, 10)), std::string::npos);
    }
}

// Every cell a spreadsheet could run is kept text, whichever column it is
// in; numbers with a sign stay numbers; control characters do not get through.
TEST(PlanTable, NoCellRunsAsAFormulaOrCarriesAControlCharacter)
{
    Plan plan = TwoStations(",");
    plan.stations[0].name = "A\x1b[31m\a\xC2\x9B";
    plan.stations[0].H = "=cmd|' /C calc'!A0";
    plan.stations[0].R = "-2+3";
    plan.stations[0].f = "@SUM(1)";
    plan.stations[0].P = "+1";
    plan.stations[0].m = "-0,5";
    plan.stations[0].channel = "\t=1";
    const std::vector<std::string> lines = Lines(PlanCsv(plan, ComputePlan(plan)).substr(3));
    const std::string replacement = "\xEF\xBF\xBD";
    const std::string expected = "A" + replacement + "[31m" + replacement + replacement + ";" + replacement +
                                 "=1;'=cmd|' /C calc'!A0;'-2+3;'@SUM(1);+1;-0,5;";
    EXPECT_EQ(lines[1].substr(0, expected.size()), expected);
}

}  // namespace
}  // namespace vexno
