// SPDX-License-Identifier: GPL-3.0-or-later
// Spin boxes whose text is not a whole number: the run still reads them as
// 0, but the warnings and failure accounts that follow quote the text.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Calculate.h"
#include "calc/FailureExplanation.h"
#include "calc/InputNotes.h"
#include "tests/calc/support/FakeCalcHost.h"

namespace vexno {
namespace {

using testing::FakeCalcHost;
using testing::HostInputs;
using In = CalcInput;

TEST(InputNotes, WholeNumbersAreWhatTheSpinBoxReads)
{
    // Accepted forms are a leading space, a sign and a $ hex prefix; these are the same forms
    // ParseInteger accepts.
    for (const char* text : {"0", "42", " 42", "-5", "+7", "$1F"})
        EXPECT_TRUE(IsWholeNumberText(text)) << text;
    // Rejected: empty text, a unit, a decimal with either separator, a lone sign, a trailing space
    // and an exponent.
    for (const char* text : {"", "15m", "52,5", "52.5", "abc", "-", "42 ", "1e3"})
        EXPECT_FALSE(IsWholeNumberText(text)) << text;
}

// A table row: the box whose text is set, that text, and the warnings and notes the run must give.
struct WarningRow {
    const char* name;
    In input;
    const char* text;
    std::vector<std::string> messages;
    std::vector<std::string> notes;  // one per message
};

TEST(InputNotes, WarningsQuoteTheTextAndWhatWasUsed)
{
    // R and f fall back to 1 km and 100 MHz. A typed 0 or negative number gets the same warning
    // with an empty note, since its text was readable. An unreadable P gives no warning at all.
    const WarningRow rows[] = {
        {"R with a unit",
         In::R,
         "15m",
         {"R must be >0!"},
         {"R is '15m', which is not a whole number: it counts as 0, so R = 1 km is used instead."}},
        {"R empty",
         In::R,
         "",
         {"R must be >0!"},
         {"R is empty, which is not a whole number: it counts as 0, so R = 1 km is used instead."}},
        {"f from the table",
         In::f,
         "52,5",
         {"f must be >0!"},
         {"f is '52,5', which is not a whole number: it counts as 0, so f = 100 MHz is used instead."}},
        {"R typed as 0", In::R, "0", {"R must be >0!"}, {""}},
        {"R negative", In::R, "-3", {"R must be >0!"}, {""}},
        {"P not a number, no warning for it", In::P, "abc", {}, {}},
    };
    for (const WarningRow& row : rows) {
        SCOPED_TRACE(row.name);
        HostInputs inputs;
        // Only this one box's text is set; every other input keeps its HostInputs default.
        inputs.spinTexts[row.input] = row.text;
        FakeCalcHost host(inputs);
        TWorkingValues work;
        // "." is the decimal separator the run formats with.
        Calculate(work, host, ".");
        std::vector<std::string> messages, notes;
        // Messages and notes are split into two vectors so each can be compared as a whole against
        // the row's lists, which must match in order and count.
        for (const auto& message : host.messages) {
            messages.push_back(message.text);
            notes.push_back(message.note);
        }
        EXPECT_EQ(messages, row.messages);
        EXPECT_EQ(notes, row.notes);
    }
}

// Each row gives several box texts, the failure sentence, and one note per box at fault.
struct FailureRow {
    const char* name;
    std::map<In, std::string> texts;
    std::string sentence;
    std::vector<std::string> notes;
    // The "0.1" default suits rows whose failure comes from a height or power; only the "f
    // replaced" row overrides it.
    std::string betaStar = "0.1";
};

TEST(InputNotes, FailuresThatFollowFromSuchABoxQuoteIt)
{
    // A readable 0 gives the sentence with no note. An unreadable box that does not cause the
    // failure (L here) gets no note either.
    const FailureRow rows[] = {
        {"H not a number",
         {{In::H, "abc"}},
         "H must not be 0.",
         {"H is 'abc', which is not a whole number: it counts as 0."}},
        {"h and P with units",
         {{In::h, "10m"}, {In::P, "5kW"}},
         "h and P must not be 0.",
         {"h is '10m', which is not a whole number: it counts as 0.",
          "P is '5kW', which is not a whole number: it counts as 0."}},
        {"H typed as 0", {{In::H, "0"}}, "H must not be 0.", {}},
        {"f* empty",
         {{In::fStar, ""}},
         "f* must not be 0.",
         {"f* is empty, which is not a whole number: it counts as 0."}},
        // L unreadable is 0 and harmless; the failure is H's alone.
        {"only the inputs at fault",
         {{In::H, "x"}, {In::L, "15 m"}},
         "H must not be 0.",
         {"H is 'x', which is not a whole number: it counts as 0."}},
        // f below 1 was not used as 0 but replaced, as its warning said.
        {"f replaced",
         {{In::f, "52,5"}, {In::fStar, "1"}},
         "beta* is too large for this f and f*.",
         {"f is '52,5', which is not a whole number: it counts as 0, so f = 100 MHz is used instead."},
         "1E38"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        HostInputs inputs;
        inputs.spinTexts = row.texts;
        inputs.betaStar = row.betaStar;
        FakeCalcHost host(inputs);
        TWorkingValues work;
        // This is an ASSERT because host.failures.at(0) below would throw if the run had not
        // failed.
        ASSERT_FALSE(Calculate(work, host, "."));
        // Only the first recorded failure is explained.
        const FailureExplanation explanation = ExplainFailure(host.failures.at(0), ".");
        EXPECT_EQ(explanation.sentence, row.sentence);
        EXPECT_EQ(explanation.notes, row.notes);
    }
}

}  // namespace
}  // namespace vexno
