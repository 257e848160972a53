// SPDX-License-Identifier: GPL-3.0-or-later
// Failing runs: the first failing step in step order, its error, and that a
// failed run writes no result and reports exactly once.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Calculate.h"
#include "calc/NumberText.h"
#include "calc/Real48.h"
#include "tests/calc/support/FakeCalcHost.h"
#include "tests/calc/support/Printers.h"

namespace vexno {
namespace {

using testing::FakeCalcHost;
using testing::HostInputs;
using testing::ShownMessage;

// Used as an extreme R, f or L, to drive products out of the six-byte range.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Compared exactly against the message the host receives with the failure.
constexpr const char* kInvalidOp = "Invalid floating point operation";
constexpr const char* kZeroDivide = "Floating point division by zero";
constexpr const char* kOverflow = "Floating point overflow";

// One failing input set: change is applied to the default HostInputs, and the rest gives the
// expected step, the error class as FailureClassName names it, the exact message and the warning
// texts shown before the failure, in order.
struct FailRow {
    // Prints only the name, so a failing row is named in the test output rather than dumped with
    // its std::function.
    friend void PrintTo(const FailRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::function<void(HostInputs&)> change;
    int step;
    const char* errorClass;
    std::string message;
    std::vector<std::string> messageTexts;  // warnings shown before the failure
};

class CalculateFails : public ::testing::TestWithParam<FailRow> {};

// For every row, Calculate returns false and reports exactly one failure. No result text is
// written, and Fail is the last host call, so nothing reaches the host after it.
TEST_P(CalculateFails, AtItsStepWithItsErrorAndNoResult)
{
    const FailRow& row = GetParam();
    HostInputs inputs;
    row.change(inputs);
    FakeCalcHost host(inputs);
    // A fresh zero TWorkingValues matters for the rows without a band: there is no band from an
    // earlier run to keep.
    TWorkingValues work;  // zero, as at program start

    EXPECT_FALSE(Calculate(work, host, "."));
    // ASSERT rather than EXPECT, so the [0] below never reads past an empty vector.
    ASSERT_EQ(host.failures.size(), 1u);
    EXPECT_EQ(host.failures[0].step, row.step);
    EXPECT_EQ(FailureClassName(host.failures[0].errorClass), row.errorClass);
    EXPECT_EQ(host.failures[0].message, row.message);
    // Results are written only after the last step, so any failure leaves all six result texts
    // untouched.
    EXPECT_TRUE(host.writes.empty());
    EXPECT_EQ(host.calls.back(), "Fail");
    std::vector<std::string> shown;
    for (const ShownMessage& message : host.messages)
        shown.push_back(message.text);
    // Only the texts are compared here; titles and buttons are checked in CalculateTest.
    EXPECT_EQ(shown, row.messageTexts);
}

// Leaves no band checked. On a zeroed TWorkingValues the band value stays unset, which makes the
// NoBandEverChecked row fail at step 19.
void NoBand(HostInputs& in)
{
    in.bands.clear();
}

INSTANTIATE_TEST_SUITE_P(
    Table,
    CalculateFails,
    ::testing::Values(
        // Texts that are not numbers, or too large for six bytes.
        FailRow{"WindowDefaultMWithPoint",
                [](HostInputs& in) { in.m = "0,63"; },
                6,
                "EConvertError",
                "'0,63' is not a valid floating point value",
                {}},
        FailRow{"WindowDefaultBetaStarWithPoint",
                [](HostInputs& in) { in.betaStar = "0,1"; },
                8,
                "EConvertError",
                "'0,1' is not a valid floating point value",
                {}},
        FailRow{"BadMAfterRWarning",
                [](HostInputs& in) {
                    // R is corrected with its warning before m is read, so the warning is recorded
                    // even though m then fails at step 6.
                    in.R = 0;
                    in.m = "0,63";
                },
                6,
                "EConvertError",
                "'0,63' is not a valid floating point value",
                {"R must be >0!"}},
        FailRow{"EmptyM",
                [](HostInputs& in) { in.m = ""; },
                6,
                "EConvertError",
                "'' is not a valid floating point value",
                {}},
        FailRow{"HugeM", [](HostInputs& in) { in.m = "1E39"; }, 6, "EOverflow", kOverflow, {}},
        FailRow{"MJustOverSixByteLimit", [](HostInputs& in) { in.m = "-1.71E38"; }, 6, "EOverflow", kOverflow, {}},
        FailRow{"HugeBetaStar", [](HostInputs& in) { in.betaStar = "1E39"; }, 8, "EOverflow", kOverflow, {}},
        // Roots, divisions and stores of the formulas.
        FailRow{"NegativeH", [](HostInputs& in) { in.H = -1; }, 11, "EInvalidOp", kInvalidOp, {}},
        FailRow{"NegativeSmallH", [](HostInputs& in) { in.h = -1; }, 11, "EInvalidOp", kInvalidOp, {}},
        FailRow{"H0", [](HostInputs& in) { in.H = 0; }, 13, "EZeroDivide", kZeroDivide, {}},
        FailRow{"NegativeP", [](HostInputs& in) { in.P = -1; }, 14, "EInvalidOp", kInvalidOp, {}},
        FailRow{"EaBeyondSixBytes", [](HostInputs& in) { in.m = "1E38"; }, 14, "EOverflow", kOverflow, {}},
        FailRow{"SmallH0", [](HostInputs& in) { in.h = 0; }, 15, "EZeroDivide", kZeroDivide, {}},
        FailRow{"P0", [](HostInputs& in) { in.P = 0; }, 15, "EZeroDivide", kZeroDivide, {}},
        FailRow{"M0", [](HostInputs& in) { in.m = "0"; }, 15, "EZeroDivide", kZeroDivide, {}},
        FailRow{"MStoresAsZero", [](HostInputs& in) { in.m = "2.9E-39"; }, 15, "EZeroDivide", kZeroDivide, {}},
        FailRow{"EaStoresAsZero",
                [](HostInputs& in) {
                    // A tiny m with the largest R yields an Ea that stores as zero in six bytes,
                    // so step 15 divides by zero.
                    in.m = "1E-38";
                    in.R = kMax;
                },
                15,
                "EZeroDivide",
                kZeroDivide,
                {}},
        FailRow{"NoBandAndEaZero",
                [](HostInputs& in) {
                    // Each input alone fails differently; together, step 15 reports EInvalidOp
                    // instead of SmallH0's EZeroDivide.
                    NoBand(in);
                    in.h = 0;
                },
                15,
                "EInvalidOp",
                kInvalidOp,
                {}},
        FailRow{"FStar0", [](HostInputs& in) { in.fStar = 0; }, 16, "EZeroDivide", kZeroDivide, {}},
        FailRow{"NegativeFStar", [](HostInputs& in) { in.fStar = -1; }, 16, "EInvalidOp", kInvalidOp, {}},
        // f/f* divides by zero first; infinity x 0 then raises invalid in the
        // same step. The error is the first operation's, not the flags' sum.
        FailRow{"FStar0AndBetaStar0",
                [](HostInputs& in) {
                    in.fStar = 0;
                    in.betaStar = "0";
                },
                16,
                "EZeroDivide",
                kZeroDivide,
                {}},
        FailRow{"BetaBeyondSixBytes",
                [](HostInputs& in) {
                    // The largest f with f* of 1 and a huge beta* push beta past the six-byte
                    // range at step 16.
                    in.betaStar = "1E38";
                    in.f = kMax;
                    in.fStar = 1;
                },
                16,
                "EOverflow",
                kOverflow,
                {}},
        FailRow{"FeederGainBeyondSixBytes",
                [](HostInputs& in) {
                    // A negative beta* makes the feeder amplify; with L = 400 the feeder value
                    // leaves the six-byte range at step 17.
                    in.betaStar = "-1";
                    in.L = 400;
                },
                17,
                "EOverflow",
                kOverflow,
                {}},
        FailRow{"FeederGainJustBeyondTheLimit",
                [](HostInputs& in) {
                    // These inputs with L = 383 fail at step 17, while the same inputs with L =
                    // 382 succeed in CalculateTest's FeederGainAtTheLimit row with gain -762.
                    in.f = 100;
                    in.m = "0.0001";
                    in.betaStar = "-1";
                    in.L = 383;
                },
                17,
                "EOverflow",
                kOverflow,
                {}},
        FailRow{"FeederGainBeyondExtended",
                [](HostInputs& in) {
                    // Even the wider Extended range is exceeded here; the failure is still
                    // reported at step 17 as EOverflow.
                    in.betaStar = "-1E30";
                    in.L = kMax;
                },
                17,
                "EOverflow",
                kOverflow,
                {}},
        FailRow{"FeederLossStoresAsZero",
                [](HostInputs& in) {
                    // L = 4000 at f = 100 makes the feeder loss store as zero, so step 18 divides
                    // by zero; F100L3000 in CalculateTest still succeeds, with gain 450.
                    in.f = 100;
                    in.L = 4000;
                },
                18,
                "EZeroDivide",
                kZeroDivide,
                {}},
        FailRow{"FeederLossZeroAndNoBand",
                [](HostInputs& in) {
                    // The same zero loss with no band turns step 18's error into EInvalidOp.
                    NoBand(in);
                    in.f = 100;
                    in.L = 4000;
                },
                18,
                "EInvalidOp",
                kInvalidOp,
                {}},
        FailRow{"GBeyondSixBytes", [](HostInputs& in) { in.m = "1E-37"; }, 18, "EOverflow", kOverflow, {}},
        FailRow{"GJustBeyondSixBytes",
                [](HostInputs& in) {
                    // m = 8.8E-24 overflows G at step 18; CalculateTest's HighestGain row, with
                    // 8.85E-24, succeeds with gain 765.
                    in.f = 100;
                    in.m = "8.8E-24";
                    in.L = 0;
                },
                18,
                "EOverflow",
                kOverflow,
                {}},
        FailRow{"GStoresAsZero", [](HostInputs& in) { in.m = "1E30"; }, 19, "EZeroDivide", kZeroDivide, {}},
        FailRow{"GJustBelowSixBytes",
                [](HostInputs& in) {
                    // L = 3106 stores G as zero and fails at step 19; L = 3105 is CalculateTest's
                    // LowestGain row, which succeeds with gain -771.
                    in.f = 100;
                    in.betaStar = "-0.1";
                    in.L = 3106;
                },
                19,
                "EZeroDivide",
                kZeroDivide,
                {}},
        FailRow{"FeederGainMakesGZero",
                [](HostInputs& in) {
                    in.f = 100;
                    in.betaStar = "-1";
                    in.L = 380;
                },
                19,
                "EZeroDivide",
                kZeroDivide,
                {}},
        FailRow{"KStoresAsZero", [](HostInputs& in) { in.m = "4E33"; }, 19, "EZeroDivide", kZeroDivide, {}},
        FailRow{"NoBandEverChecked", NoBand, 19, "EZeroDivide", kZeroDivide, {}},
        // The first failing step wins.
        FailRow{"FirstFailureInStepOrder",
                [](HostInputs& in) {
                    // H = 0 would fail at step 13 and h = -1 at step 11, but the unreadable beta*
                    // at step 8 comes first, so only that failure is reported.
                    in.H = 0;
                    in.h = -1;
                    in.betaStar = "x";
                },
                8,
                "EConvertError",
                "'x' is not a valid floating point value",
                {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The failure carries the inputs read up to the failing step; inputs read later stay nullopt. R is
// recorded as read, not as the 1 it is corrected to.
TEST(CalculateFailure, ReportsTheInputsReadSoFar)
{
    FakeCalcHost host(HostInputs{.R = -2, .m = "0,63"});
    TWorkingValues work;
    ASSERT_FALSE(Calculate(work, host, "."));
    const TCalcInputs& in = host.failures.at(0).inputs;
    EXPECT_EQ(in.H, 450);
    EXPECT_EQ(in.h, 10);
    EXPECT_EQ(in.R, -2) << "the value as read, before the correction";
    EXPECT_EQ(in.f, 500);
    EXPECT_EQ(in.P, 5000);
    EXPECT_EQ(in.mText, "0,63");
    EXPECT_FALSE(in.band.has_value());
    EXPECT_FALSE(in.betaStarText.has_value());
    EXPECT_FALSE(in.fStar.has_value());
    EXPECT_FALSE(in.L.has_value());

    // This run fails only at step 16 on f* = 0, so every input has been read: band 0 with none
    // checked, and the default beta* text and L.
    FakeCalcHost late(HostInputs{.bands = {}, .fStar = 0});
    ASSERT_FALSE(Calculate(work, late, "."));
    const TCalcInputs& all = late.failures.at(0).inputs;
    EXPECT_EQ(all.band, 0) << "no band checked";
    EXPECT_EQ(all.betaStarText, "0.1");
    EXPECT_EQ(all.fStar, 0);
    EXPECT_EQ(all.L, 15);
}

// Steps before the failing one have already stored this run's values; later members keep the
// previous successful run's values.
TEST(CalculateFailure, MembersBeforeTheFailingStepHoldTheNewRunTheOthersTheOld)
{
    TWorkingValues work;
    FakeCalcHost first;
    ASSERT_TRUE(Calculate(work, first, "."));
    const TWorkingValues before = work;

    FakeCalcHost failing(HostInputs{.H = 0, .f = 100});
    ASSERT_FALSE(Calculate(work, failing, "."));
    // f = 100 makes step 12 store lambda, and then H = 0 fails step 13.
    EXPECT_EQ(failing.failures.at(0).step, 13);
    EXPECT_EQ(work.H, MakeReal48(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(work.lambda, MakeReal48(0x82, 0, 0, 0, 0, 0x40)) << "300 / 100 = 3, stored in step 12";
    EXPECT_EQ(work.hm1, before.hm1) << "step 13 failed before its store";
    EXPECT_EQ(work.Ea, before.Ea);
    EXPECT_EQ(work.GdB, before.GdB);

    // r is kept in Extended, outside the stores: a failed step 11 leaves it too.
    const Extended r = work.r;
    // h = -1 fails at step 11, before r is computed anew, so r keeps its previous Extended value.
    FakeCalcHost negative(HostInputs{.h = -1});
    ASSERT_FALSE(Calculate(work, negative, "."));
    EXPECT_EQ(negative.failures.at(0).step, 11);
    EXPECT_EQ(work.r, r);
}

// After each kind of failure (zero divide, invalid, overflow), a default run on the same working
// values must still succeed, so a failure leaves no raised floating point state behind.
TEST(CalculateFailure, AFailedRunLeavesNoFlagsThatBreakTheNextRun)
{
    TWorkingValues work;
    for (const HostInputs& bad : {HostInputs{.H = 0}, HostInputs{.fStar = -1}, HostInputs{.m = "1E38"}}) {
        FakeCalcHost failing(bad);
        ASSERT_FALSE(Calculate(work, failing, "."));
        FakeCalcHost next;
        EXPECT_TRUE(Calculate(work, next, ".")) << "after a failure at step " << failing.failures.at(0).step;
    }
}

}  // namespace
}  // namespace vexno
