// SPDX-License-Identifier: GPL-3.0-or-later
// The plain account of a failed run: its sentence and the inputs it names,
// the first of which gets the focus.
#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Calculate.h"
#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "tests/calc/support/FakeCalcHost.h"
#include "tests/calc/support/Printers.h"

namespace vexno {

namespace {

using testing::FakeCalcHost;
using testing::HostInputs;
using In = CalcInput;

// One table case: the default host inputs are altered by `change`, the run uses `separator`, and
// it must fail at `step` with exactly `sentence`, naming `inputs` in that order. PrintTo makes
// gtest show only the row's name instead of dumping the std::function and vectors.
struct ExplainRow {
    friend void PrintTo(const ExplainRow& row, std::ostream* out) { *out << row.name; }
    const char* name;
    std::function<void(HostInputs&)> change;
    const char* separator;
    int step;  // where the run fails, to keep the rows honest
    std::string sentence;
    std::vector<In> inputs;
};

// Runs Calculate once on a fresh FakeCalcHost built from the row's altered inputs and returns the
// one failure the host recorded. Only the row's change and separator are used here. Any other
// count of failures, zero or several, throws std::logic_error, so a row that does not fail exactly
// once stops the test instead of reading past an empty list.
CalcFailure FailedRun(const ExplainRow& row)
{
    HostInputs inputs;
    // The change must be applied before the host is constructed, because the host is built from
    // these inputs.
    row.change(inputs);
    FakeCalcHost host(inputs);
    TWorkingValues work;
    Calculate(work, host, row.separator);
    if (host.failures.size() != 1)
        throw std::logic_error("the run did not fail");
    return host.failures[0];
}

class ExplainFailureTable : public ::testing::TestWithParam<ExplainRow> {};

// The step is asserted before anything else: if the run failed at another step, the sentence and
// inputs would belong to a different failure and comparing them would only add noise. The failure
// class name is printed to show which failure was actually hit.
TEST_P(ExplainFailureTable, NamesTheInputsAtFault)
{
    const ExplainRow& row = GetParam();
    const CalcFailure failure = FailedRun(row);
    ASSERT_EQ(failure.step, row.step) << FailureClassName(failure.errorClass);
    // The explanation gets the same separator the run used, because the wrong-separator sentences
    // quote it, such as ',' in BetaStarWithWrongSeparator.
    const FailureExplanation explanation = ExplainFailure(failure, row.separator);
    EXPECT_EQ(explanation.sentence, row.sentence);
    // The whole vector is compared, order included, so the input listed first is fixed by the
    // table too.
    EXPECT_EQ(explanation.inputs, row.inputs);
}

// The final lambda names each generated test after its row, such as
// Table/ExplainFailureTable/NegativeH.
INSTANTIATE_TEST_SUITE_P(
    Table,
    ExplainFailureTable,
    ::testing::Values(
        ExplainRow{"MWithWrongSeparator",
                   [](HostInputs& in) { in.m = "0,63"; },
                   ".",
                   6,
                   "m must be a number written with your locale's decimal separator '.'.",
                   {In::m}},
        ExplainRow{"BetaStarWithWrongSeparator",
                   [](HostInputs& in) {
                       // m is written with a comma and the run's separator is ',', so m reads and
                       // the run gets past step 6; beta* is written with '.' and fails at step 8.
                       in.m = "0,63";
                       in.betaStar = "0.1";
                   },
                   ",",
                   8,
                   "beta* must be a number written with your locale's decimal separator ','.",
                   {In::betaStar}},
        ExplainRow{"MTooLarge",
                   [](HostInputs& in) { in.m = "1E39"; },
                   ".",
                   6,
                   "m is too large: its size must stay below 1.7E38.",
                   {In::m}},
        ExplainRow{"NegativeH", [](HostInputs& in) { in.H = -1; }, ".", 11, "H must not be negative.", {In::H}},
        ExplainRow{"NegativeSmallH", [](HostInputs& in) { in.h = -4; }, ".", 11, "h must not be negative.", {In::h}},
        ExplainRow{"BothHeightsNegative",
                   [](HostInputs& in) {
                       // Two negative heights are expected to give one failure at step 11 and one
                       // sentence naming H and h together, in that order.
                       in.H = -1;
                       in.h = -1;
                   },
                   ".",
                   11,
                   "H and h must not be negative.",
                   {In::H, In::h}},
        ExplainRow{"H0", [](HostInputs& in) { in.H = 0; }, ".", 13, "H must not be 0.", {In::H}},
        ExplainRow{"NegativeP", [](HostInputs& in) { in.P = -1; }, ".", 14, "P must not be negative.", {In::P}},
        ExplainRow{"EaTooLarge",
                   [](HostInputs& in) { in.m = "1E38"; },
                   ".",
                   14,
                   "The field intensity Ea is too large: lower m, H, h or P.",
                   {In::m, In::H, In::h, In::P}},
        ExplainRow{"SmallH0", [](HostInputs& in) { in.h = 0; }, ".", 15, "h must not be 0.", {In::h}},
        ExplainRow{"P0", [](HostInputs& in) { in.P = 0; }, ".", 15, "P must not be 0.", {In::P}},
        ExplainRow{"M0WithComma",
                   [](HostInputs& in) {
                       // With ',' as the separator both m and beta* parse, so the run passes the
                       // reading steps and reaches the zero check at step 15.
                       in.m = "0,0";
                       in.betaStar = "0,1";
                   },
                   ",",
                   15,
                   "m must not be 0.",
                   {In::m}},
        ExplainRow{"ThreeZeros",
                   [](HostInputs& in) {
                       // Three zero inputs in one run give one combined sentence, listing h, P and
                       // m in the same order as the expected inputs.
                       in.h = 0;
                       in.P = 0;
                       in.m = "0";
                   },
                   ".",
                   15,
                   "h, P and m must not be 0.",
                   {In::h, In::P, In::m}},
        ExplainRow{"EaVanishes",
                   [](HostInputs& in) {
                       // A tiny but nonzero m with R at the int32 maximum is expected to fail at
                       // step 15 as a vanishing Ea, not as a zero input.
                       in.m = "1E-38";
                       in.R = std::numeric_limits<std::int32_t>::max();
                   },
                   ".",
                   15,
                   "The field intensity Ea is too small to work with: a tiny m, h or P or a huge R makes it vanish.",
                   {In::m, In::h, In::P, In::R}},
        ExplainRow{"NoBandAndEaZero",
                   [](HostInputs& in) {
                       // No band plus a zero h: the expected sentence joins the band request to
                       // the zero sentence, and band comes first among the inputs.
                       in.bands.clear();
                       in.h = 0;
                   },
                   ".",
                   15,
                   "Choose a band, and h, P and m must not be 0.",
                   {In::band, In::h, In::P, In::m}},
        ExplainRow{"FStar0", [](HostInputs& in) { in.fStar = 0; }, ".", 16, "f* must not be 0.", {In::fStar}},
        ExplainRow{"NegativeFStar", [](HostInputs& in) { in.fStar = -1; }, ".", 16, "f* must be above 0.", {In::fStar}},
        ExplainRow{"BetaTooLarge",
                   [](HostInputs& in) {
                       // A large beta* with f at the int32 maximum and f* of 1 is expected to fail
                       // at step 16, naming all three.
                       in.betaStar = "1E38";
                       in.f = std::numeric_limits<std::int32_t>::max();
                       in.fStar = 1;
                   },
                   ".",
                   16,
                   "beta* is too large for this f and f*.",
                   {In::betaStar, In::f, In::fStar}},
        ExplainRow{"FeederAmplifiesTooMuch",
                   [](HostInputs& in) {
                       // A negative beta* with L of 400 is expected to stop at step 17. Compare
                       // the separate test below, where L is 380 and f is 100 and the run reaches
                       // step 19.
                       in.betaStar = "-1";
                       in.L = 400;
                   },
                   ".",
                   17,
                   "The feeder figures beta* x L are too far below 0: the feeder would amplify beyond any "
                   "computable value.",
                   {In::betaStar, In::L}},
        ExplainRow{"FeederLossTooLarge",
                   [](HostInputs& in) {
                       // f of 100 and L of 4000, with the default beta*, are expected to fail at
                       // step 18 with the feeder loss too large.
                       in.f = 100;
                       in.L = 4000;
                   },
                   ".",
                   18,
                   "The feeder loss beta* x L is too large.",
                   {In::betaStar, In::L}},
        ExplainRow{"GainTooLarge",
                   [](HostInputs& in) { in.m = "1E-37"; },
                   ".",
                   18,
                   "The required gain is too large to compute: the field intensity Ea is far too small for this "
                   "feeder.",
                   {In::m, In::h, In::P, In::betaStar, In::L}},
        ExplainRow{"GainTooSmall",
                   [](HostInputs& in) { in.m = "1E30"; },
                   ".",
                   19,
                   "The required gain is too small to compute: the field intensity Ea is far too large.",
                   {In::m, In::H, In::h, In::P}},
        ExplainRow{"NoBandEverChecked",
                   [](HostInputs& in) { in.bands.clear(); },
                   ".",
                   19,
                   "Choose a band.",
                   {In::band}}),
    [](const auto& row) { return std::string(row.param.name); });

// With a negative beta* the feeder multiplies the signal: A grows beyond 1 and
// G falls below the six-byte range although Ea is ordinary. The inputs at
// fault are beta* and L, not those that set Ea.
TEST(ExplainFailure, GainTooSmallBecauseOfTheFeederNamesTheFeeder)
{
    // A throwaway row lets this test reuse FailedRun. Its name, sentence and inputs stay empty
    // because only the returned failure is used, and FailedRun does not check the step, hence the
    // ASSERT below.
    const CalcFailure failure = FailedRun(ExplainRow{"",
                                                     [](HostInputs& in) {
                                                         in.f = 100;
                                                         in.betaStar = "-1";
                                                         in.L = 380;
                                                     },
                                                     ".",
                                                     19,
                                                     "",
                                                     {}});
    ASSERT_EQ(failure.step, 19);
    const FailureExplanation explanation = ExplainFailure(failure, ".");
    // Asserted so that front() below is never called on an empty vector.
    ASSERT_FALSE(explanation.inputs.empty());
    // Only the first input and the presence of L are checked, so the explanation may name further
    // inputs and still pass.
    EXPECT_EQ(explanation.inputs.front(), In::betaStar) << explanation.sentence;
    EXPECT_NE(std::find(explanation.inputs.begin(), explanation.inputs.end(), In::L), explanation.inputs.end());
}

TEST(ExplainFailure, EveryFailureGetsASentence)
{
    // Every step from 0 through 25 is paired with every entry of kFailureClasses, including pairs
    // no table row produces. Each one must still give a non-empty sentence ending in '.'.
    for (int step = 0; step <= 25; ++step) {
        for (const FailureClass errorClass : kFailureClasses) {
            // Only step and errorClass are set; every other field keeps its default.
            CalcFailure failure;
            failure.step = step;
            failure.errorClass = errorClass;
            const FailureExplanation explanation = ExplainFailure(failure, ".");
            EXPECT_FALSE(explanation.sentence.empty()) << step << " " << FailureClassName(errorClass);
            EXPECT_EQ(explanation.sentence.back(), '.') << explanation.sentence;
        }
    }
}

}  // namespace
}  // namespace vexno
