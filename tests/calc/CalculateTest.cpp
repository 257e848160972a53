// SPDX-License-Identifier: GPL-3.0-or-later
// Successful runs of the gain calculation: texts, warnings, the order of the
// host calls and the working values each run leaves behind.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Calculate.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Real48.h"
#include "tests/calc/support/FakeCalcHost.h"
#include "tests/calc/support/Printers.h"

namespace vexno {

namespace {

using testing::FakeCalcHost;
using testing::HostInputs;
using testing::ShownMessage;
using Texts = std::vector<std::string>;

// Extremes for R and f, below the accepted minimum of 1, and for heights and P.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The R warning offers OK and Cancel, the f warning only OK; the table compares text, title and
// buttons.
const ShownMessage kRMessage{"R must be >0!", "Attention!", MessageButtons::OkCancel};
const ShownMessage kFMessage{"f must be >0!", "Attention!", MessageButtons::Ok};

// The six results in the order they are written: r, hm1, Ea, sqrt(h/H), R/r and gain.
const Texts kInitialTexts{"100", "0.333333333333485", "23032.6182022393", "0.149071198499986", "0.00995748332713374",
                          "-143"};
// f corrected or set to 100: lambda 3.
const Texts kF100Texts{"100", "1.66666666666606", "4606.52364044636", "0.149071198499986", "0.00995748332713374",
                       "-147"};

// Index 5 is the gain text, the last one written.
Texts WithGain(Texts texts, const char* gain)
{
    texts[5] = gain;
    return texts;
}

// A successful run: change applied to the default inputs, the exact warnings shown and the six
// result texts expected.
struct RunRow {
    friend void PrintTo(const RunRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::function<void(HostInputs&)> change;
    std::vector<ShownMessage> messages;
    Texts texts;
};

class CalculateTable : public ::testing::TestWithParam<RunRow> {};

// Every row succeeds with no failure reported, even when warnings are shown.
TEST_P(CalculateTable, WritesTheSixTexts)
{
    HostInputs inputs;
    GetParam().change(inputs);
    FakeCalcHost host(inputs);
    TWorkingValues work;
    EXPECT_TRUE(Calculate(work, host, "."));
    EXPECT_EQ(host.messages, GetParam().messages);
    EXPECT_EQ(host.ResultTexts(), GetParam().texts);
    EXPECT_TRUE(host.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    CalculateTable,
    ::testing::Values(
        RunRow{"InitialValues", [](HostInputs&) {}, {}, kInitialTexts},
        RunRow{"R0", [](HostInputs& in) { in.R = 0; }, {kRMessage}, kInitialTexts},
        RunRow{"f0", [](HostInputs& in) { in.f = 0; }, {kFMessage}, kF100Texts},
        RunRow{"RMinus5fMinus7",
               [](HostInputs& in) {
                   in.R = -5;
                   in.f = -7;
               },
               {kRMessage, kFMessage},
               kF100Texts},
        RunRow{"SmallestR", [](HostInputs& in) { in.R = kMin; }, {kRMessage}, kInitialTexts},
        RunRow{"SmallestF", [](HostInputs& in) { in.f = kMin; }, {kFMessage}, kF100Texts},
        RunRow{"BetaStar0", [](HostInputs& in) { in.betaStar = "0"; }, {}, WithGain(kInitialTexts, "-150")},
        RunRow{"L0", [](HostInputs& in) { in.L = 0; }, {}, WithGain(kInitialTexts, "-150")},
        RunRow{"BandI", [](HostInputs& in) { in.bands = {1}; }, {}, WithGain(kInitialTexts, "-140")},
        RunRow{"BandII", [](HostInputs& in) { in.bands = {2}; }, {}, WithGain(kInitialTexts, "-144")},
        RunRow{"BandIII", [](HostInputs& in) { in.bands = {3}; }, {}, WithGain(kInitialTexts, "-147")},
        RunRow{"BandsIAndIIIBothCheckedLastWins",
               [](HostInputs& in) {
                   in.bands = {1, 3};
               },
               {},
               WithGain(kInitialTexts, "-147")},
        RunRow{"R30",
               [](HostInputs& in) { in.R = 30; },
               {},
               Texts{"100", "10", "25.5917980024824", "0.149071198499986", "0.298724499814012", "-25"}},
        RunRow{
            "NegativeM",
            [](HostInputs& in) { in.m = "-0.63"; },
            {},
            Texts{"100", "0.333333333333485", "-23032.6182022393", "0.149071198499986", "0.00995748332713374", "-143"}},
        RunRow{"F100BetaStar1L10",
               [](HostInputs& in) {
                   in.f = 100;
                   in.betaStar = "1";
                   in.L = 10;
               },
               {},
               WithGain(kF100Texts, "-130")},
        RunRow{"F100L3000",
               [](HostInputs& in) {
                   in.f = 100;
                   in.L = 3000;
               },
               {},
               WithGain(kF100Texts, "450")},
        // The feeder amplifies when beta* is negative; A stays within range up to beta x L = -382.
        RunRow{
            "FeederGainAtTheLimit",
            [](HostInputs& in) {
                in.f = 100;
                in.m = "0.0001";
                in.betaStar = "-1";
                in.L = 382;
            },
            {},
            Texts{"100", "1.66666666666606", "0.73119422864238", "0.149071198499986", "0.00995748332713374", "-762"}},
        // The gain extremes: G just above 2^-128 and just below 2^127.
        RunRow{"LowestGain",
               [](HostInputs& in) {
                   in.f = 100;
                   in.betaStar = "-0.1";
                   in.L = 3105;
               },
               {},
               WithGain(kF100Texts, "-771")},
        RunRow{"HighestGain",
               [](HostInputs& in) {
                   in.f = 100;
                   in.m = "8.85E-24";
                   in.L = 0;
               },
               {},
               Texts{"100", "1.66666666666606", "6.47106892348579E-20", "0.149071198499986", "0.00995748332713374",
                     "765"}},
        RunRow{"SmallestHeights",
               [](HostInputs& in) {
                   in.H = 1;
                   in.h = 1;
               },
               {},
               Texts{"8", "150", "5.11835960049211", "1", "0.121359223300971", "3"}},
        RunRow{"LargestHeights",
               [](HostInputs& in) {
                   in.H = kMax;
                   in.h = kMax;
               },
               {},
               Texts{"381849", "6.9849193128687E-8", "2.36042673848949E19", "1", "2.61883330614102E-6", "-743"}}),
    [](const auto& row) { return std::string(row.param.name); });

// All inputs are read in step order. The R warning comes right after R is read, and all four band
// boxes are queried. The six results are written only after every read.
TEST(Calculate, ReadsInStepOrderAndWritesOnlyAfterTheLastStep)
{
    FakeCalcHost host(HostInputs{.R = 0});
    TWorkingValues work;
    ASSERT_TRUE(Calculate(work, host, "."));
    const std::vector<std::string> expected{
        "ReadValue H",
        "ReadValue h",
        "ReadValue R",
        "ShowMessage R must be >0!",
        "ReadValue f",
        "ReadValue P",
        "ReadText m",
        "IsBandChecked 1",
        "IsBandChecked 2",
        "IsBandChecked 3",
        "IsBandChecked 4",
        "ReadText beta*",
        "ReadValue f*",
        "ReadValue L",
        "WriteResult r 100",
        "WriteResult hm1 0.333333333333485",
        "WriteResult Ea 23032.6182022393",
        "WriteResult sqrt(h/H) 0.149071198499986",
        "WriteResult R/r 0.00995748332713374",
        "WriteResult gain -143",
    };
    EXPECT_EQ(host.calls, expected);
}

// Each value below 1, down to the smallest int32, is corrected, with its own warning: R becomes 1
// and f becomes 100. A value of 1 passes without a warning.
TEST(Calculate, CorrectedInputsWarnForEveryValueBelowOne)
{
    for (const std::int32_t value : {0, -1, -5, kMin}) {
        FakeCalcHost rHost(HostInputs{.R = value});
        TWorkingValues rWork;
        ASSERT_TRUE(Calculate(rWork, rHost, "."));
        EXPECT_EQ(rHost.messages, std::vector<ShownMessage>{kRMessage}) << value;
        EXPECT_EQ(rWork.R, MakeReal48(0x81, 0, 0, 0, 0, 0)) << "R counts as 1";

        FakeCalcHost fHost(HostInputs{.f = value});
        TWorkingValues fWork;
        ASSERT_TRUE(Calculate(fWork, fHost, "."));
        EXPECT_EQ(fHost.messages, std::vector<ShownMessage>{kFMessage}) << value;
        EXPECT_EQ(fWork.f, MakeReal48(0x87, 0, 0, 0, 0, 0x48)) << "f counts as 100";
    }
    FakeCalcHost host(HostInputs{.R = 1, .f = 1});
    TWorkingValues work;
    ASSERT_TRUE(Calculate(work, host, "."));
    EXPECT_TRUE(host.messages.empty()) << "1 is accepted as it is";
}

// A member pointer, so one table can compare each stored six-byte value by name.
struct StoredMember {
    const char* name;
    Real48 TWorkingValues::*member;
    Real48 bytes;
};

TEST(Calculate, InitialValuesStoreTheseSixByteIntermediates)
{
    FakeCalcHost host;
    TWorkingValues work;
    ASSERT_TRUE(Calculate(work, host, "."));
    const StoredMember members[] = {
        {"H", &TWorkingValues::H, MakeReal48(0x89, 0, 0, 0, 0, 0x61)},
        {"h", &TWorkingValues::h, MakeReal48(0x84, 0, 0, 0, 0, 0x20)},
        {"R", &TWorkingValues::R, MakeReal48(0x81, 0, 0, 0, 0, 0)},
        {"f", &TWorkingValues::f, MakeReal48(0x89, 0, 0, 0, 0, 0x7A)},
        {"fStar", &TWorkingValues::fStar, MakeReal48(0x87, 0, 0, 0, 0, 0x48)},
        {"L", &TWorkingValues::L, MakeReal48(0x84, 0, 0, 0, 0, 0x70)},
        {"Kb", &TWorkingValues::Kb, MakeReal48(0x7F, 0x93, 0x18, 0x04, 0x56, 0x4E)},
        {"lambda", &TWorkingValues::lambda, MakeReal48(0x80, 0x9A, 0x99, 0x99, 0x99, 0x19)},
        {"P", &TWorkingValues::P, MakeReal48(0x83, 0x00, 0x00, 0x00, 0x00, 0x20)},
        {"m", &TWorkingValues::m, MakeReal48(0x80, 0x7B, 0x14, 0xAE, 0x47, 0x21)},
        {"betaStar", &TWorkingValues::betaStar, MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C)},
        {"hm1", &TWorkingValues::hm1, MakeReal48(0x7F, 0xAB, 0xAA, 0xAA, 0xAA, 0x2A)},
        {"Ea", &TWorkingValues::Ea, MakeReal48(0x8F, 0x01, 0x85, 0x3C, 0xF1, 0x33)},
        {"k", &TWorkingValues::k, MakeReal48(0x71, 0xC2, 0x67, 0x5C, 0xC6, 0x12)},
        {"beta", &TWorkingValues::beta, MakeReal48(0x7E, 0x00, 0x2E, 0x2E, 0xF9, 0x64)},
        {"A", &TWorkingValues::A, MakeReal48(0x7F, 0xBC, 0x68, 0xFD, 0x83, 0x6C)},
        {"G", &TWorkingValues::G, MakeReal48(0x69, 0xC4, 0x74, 0x1D, 0x6D, 0x1A)},
        {"GdB", &TWorkingValues::GdB, MakeReal48(0x88, 0x8A, 0xA1, 0x3A, 0xDD, 0x8E)},
    };
    for (const auto& m : members)
        EXPECT_EQ(work.*m.member, m.bytes) << m.name;
    // LoadReal48 widens the stored Ea to long double, so the exact six-byte value is compared, not
    // its printed text.
    EXPECT_EQ(LoadReal48(work.Ea), 0x1.67e2790a02p+14L) << "23032.6182022392749786376953125";
    // r stays in Extended: 100.426982114550996862...
    EXPECT_EQ(work.r, 0x1.91b53acca7e4d1fap+6L);
}

// A is exactly one whenever beta* or L is zero, including a beta* text of "-0"; with beta* 1 and L
// 10 at f = 100 it stores the tenth named in the test.
TEST(Calculate, FeederFactorIsExactlyOneOrTheStoredTenth)
{
    for (const auto& change : std::vector<std::function<void(HostInputs&)>>{
             [](HostInputs& in) { in.betaStar = "0"; }, [](HostInputs& in) { in.L = 0; },
             [](HostInputs& in) { in.betaStar = "-0"; }}) {
        HostInputs inputs;
        change(inputs);
        FakeCalcHost host(inputs);
        TWorkingValues work;
        ASSERT_TRUE(Calculate(work, host, "."));
        EXPECT_EQ(work.A, MakeReal48(0x81, 0, 0, 0, 0, 0));
    }
    FakeCalcHost host(HostInputs{.f = 100, .betaStar = "1", .L = 10});
    TWorkingValues work;
    ASSERT_TRUE(Calculate(work, host, "."));
    EXPECT_EQ(work.A, MakeReal48(0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C));
}

// With "," as separator, the window's default texts are read and every written result uses a
// comma.
TEST(Calculate, CommaSeparatorReadsTheWindowTextsAndWritesCommas)
{
    FakeCalcHost host(HostInputs{.m = InitialInputs::mText(","), .betaStar = InitialInputs::betaStarText(",")});
    TWorkingValues work;
    ASSERT_TRUE(Calculate(work, host, ","));
    EXPECT_EQ(host.ResultTexts(), (Texts{"100", "0,333333333333485", "23032,6182022393", "0,149071198499986",
                                         "0,00995748332713374", "-143"}));
}

// The second run on the same working values uses a multi-byte separator, and its output uses that
// separator rather than the first run's ".".
TEST(Calculate, EachRunUsesTheSeparatorItIsGiven)
{
    TWorkingValues work;
    FakeCalcHost first;
    ASSERT_TRUE(Calculate(work, first, "."));
    FakeCalcHost second(HostInputs{.m = "0\xD9\xAB"
                                        "63",
                                   .betaStar = "0\xD9\xAB"
                                               "1"});
    ASSERT_TRUE(Calculate(work, second, "\xD9\xAB"));
    EXPECT_EQ(second.ResultTexts()[1],
              "0\xD9\xAB"
              "333333333333485");
}

// A run with no band checked keeps band I's value from the previous run, which gives -140 rather
// than the default -143.
TEST(Calculate, WithoutACheckedBandTheBandOfThePreviousRunStays)
{
    TWorkingValues work;
    FakeCalcHost bandI(HostInputs{.bands = {1}});
    ASSERT_TRUE(Calculate(work, bandI, "."));
    FakeCalcHost none(HostInputs{.bands = {}});
    ASSERT_TRUE(Calculate(work, none, "."));
    EXPECT_EQ(none.ResultTexts()[5], "-140") << "band I's constant, not band IV,V's -143";
    EXPECT_EQ(work.Kb, MakeReal48(0x7F, 0x0E, 0x2D, 0xB2, 0x9D, 0x6F));
}

// A run with very different inputs leaves nothing that changes the next default run's texts, apart
// from the band.
TEST(Calculate, RunsAreIndependentApartFromTheBand)
{
    TWorkingValues work;
    FakeCalcHost other(
        HostInputs{.H = 30, .h = 3, .R = 12, .f = 90, .P = 100, .m = "2.5", .betaStar = "0.3", .fStar = 50, .L = 40});
    ASSERT_TRUE(Calculate(work, other, "."));
    EXPECT_EQ(other.ResultTexts(),
              (Texts{"30", "333.333333333023", "0.32314524839876", "0.316227766016838", "0.404010223029427", "47"}));
    FakeCalcHost initial;
    ASSERT_TRUE(Calculate(work, initial, "."));
    EXPECT_EQ(initial.ResultTexts(), kInitialTexts);
}

// Other code of the window may leave error flags raised between the steps;
// they must not turn into errors of the calculation.
TEST(Calculate, StaleFloatingPointFlagsCauseNoError)
{
    // leaveFlagsRaised makes the fake host leave the raised flags in place across its calls, as
    // other window code might.
    testing::RaiseStaleFpuFlags();
    FakeCalcHost host;
    host.leaveFlagsRaised = true;
    TWorkingValues work;
    EXPECT_TRUE(Calculate(work, host, "."));
    EXPECT_TRUE(host.failures.empty()) << (host.failures.empty()
                                               ? ""
                                               : std::string(FailureClassName(host.failures[0].errorClass)) +
                                                     " at step " + std::to_string(host.failures[0].step));
    EXPECT_EQ(host.ResultTexts(), kInitialTexts);

    // The same holds for a run that corrects both R and f, whose results must be the f = 100
    // texts.
    testing::RaiseStaleFpuFlags();
    FakeCalcHost corrected(HostInputs{.R = 0, .f = 0});
    corrected.leaveFlagsRaised = true;
    EXPECT_TRUE(Calculate(work, corrected, "."));
    EXPECT_EQ(corrected.ResultTexts(), kF100Texts);
}

TEST(Calculate, GainAndRangeTextsStayWithinTheirBounds)
{
    // A fixed seed makes the 20000 random input sets the same on every run.
    std::mt19937_64 random(25);
    const auto pick = [&](std::initializer_list<std::int32_t> values) {
        return *(values.begin() + random() % values.size());
    };
    int succeeded = 0;
    for (int i = 0; i < 20000; ++i) {
        HostInputs in;
        in.H = pick({1, 2, 30, 450, 10000, 1000000, kMax});
        in.h = pick({1, 3, 10, 100, 10000, kMax});
        in.R = pick({-3, 0, 1, 5, 100, 100000, kMax});
        in.f = pick({-1, 0, 1, 48, 500, 900, 100000, kMax});
        in.P = pick({1, 10, 5000, 1000000, kMax});
        // One pick in four uses the tiny "1E-30"; otherwise m ranges from -1000E-3 to 999E-3. For
        // example, a draw of 1500 gives "500E-3".
        in.m = pick({1, 2, 3, 4}) == 1 ? "1E-30" : std::to_string(static_cast<int>(random() % 2000) - 1000) + "E-3";
        in.bands = {static_cast<int>(1 + random() % 4)};
        // beta* ranges from -100E-3 to 299E-3, so some runs have a feeder that amplifies.
        in.betaStar = std::to_string(static_cast<int>(random() % 400) - 100) + "E-3";
        in.fStar = pick({1, 50, 100, 1000, kMax});
        in.L = pick({0, 1, 15, 100, 1000, 10000});
        FakeCalcHost host(in);
        TWorkingValues work;
        // Failing input sets are skipped; only successful runs have texts to bound.
        if (!Calculate(work, host, "."))
            continue;
        ++succeeded;
        const Texts texts = host.ResultTexts();
        const int r = std::stoi(texts[0]);
        const int gain = std::stoi(texts[5]);
        // The bounds come from the extreme rows above: r from SmallestHeights (8) and
        // LargestHeights (381849), and the gain from LowestGain (-771) and HighestGain (765).
        ASSERT_GE(r, 8);
        ASSERT_LE(r, 381849);
        ASSERT_GE(gain, -771);
        ASSERT_LE(gain, 765);
    }
    // At least 5000 successes, so the bounds are checked on enough runs to mean something.
    EXPECT_GT(succeeded, 5000);
}

}  // namespace
}  // namespace vexno
