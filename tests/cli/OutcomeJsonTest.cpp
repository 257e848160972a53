// SPDX-License-Identifier: GPL-3.0-or-later
// The writers behind --json and --batch: every string escaped into valid
// JSON, and both layouts carrying the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli/JsonWriter.h"
#include "cli/OutcomeJson.h"

namespace vexno {
namespace {

using Json = nlohmann::ordered_json;

std::string Quoted(std::string_view text)
{
    std::string out;
    JsonWriter(out).String(text);
    return out;
}

TEST(JsonWriter, EscapesEveryStringIntoValidJson)
{
    const struct {
        std::string text, written;
    } cases[] = {
        {"plain 0,63", R"("plain 0,63")"},
        {"\"\\/", R"("\"\\/")"},
        {std::string("\b\f\n\r\t\x01\x1f\0", 8), R"("\b\f\n\r\t\u0001\u001f\u0000")"},
        {"\x7f", "\"\x7f\""},
        {"\xD9\xAB \xE2\x80\xAF \xF0\x9F\x93\xA1", "\"\xD9\xAB \xE2\x80\xAF \xF0\x9F\x93\xA1\""},  // kept as they are
        // Bytes that are not UTF-8 each become U+FFFD: a stray continuation,
        // an overlong form, a surrogate, a lead byte past U+10FFFF, a cut sequence.
        {"a\x80z", "\"a\xEF\xBF\xBDz\""},
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xF5\x80\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::string out = Quoted(text);
        EXPECT_EQ(out, written);
        EXPECT_TRUE(Json::accept(out));
    }
}

TEST(OutcomeJson, BothLayoutsCarryTheSameOutcome)
{
    CaseOutcome success;
    success.messages = {"R must be >0!"};
    success.results = TCalcResults{"100", "0,3", "23032,6", "0,149", "0,0099", "-143"};
    CaseOutcome failure;
    failure.failure = CalcFailure{steps::kHm1, FailureClass::ZeroDivide, "Floating point division by zero", {}};

    for (const CaseOutcome& outcome : {success, failure}) {
        std::string line;
        AppendAnswerLine(line, R"(["run",1E2])", outcome);
        ASSERT_EQ(line.find('\n'), std::string::npos);
        const Json answer = Json::parse(line);
        const Json document = Json::parse(OutcomeDocument(outcome, ","));
        EXPECT_EQ(line.substr(0, 20), R"({"id":["run",1E2],"m)");
        EXPECT_EQ(answer["messages"], document["messages"]);
        if (outcome.results) {
            const char* keys[] = {"r", "hm1", "Ea", "sqrt(h/H)", "R/r", "gain"};
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_EQ(answer["results"][i], document["results"][keys[i]]["text"]) << keys[i];
            EXPECT_EQ(document["results"]["gain"]["unit"], "dB");
        } else {
            EXPECT_TRUE(document["results"].is_null());
            EXPECT_EQ(document["error"]["explanation"], "H must not be 0.");
            EXPECT_EQ(document["error"]["inputs"], Json({"H"}));
        }
        for (const char* key : {"step", "class", "message"})
            EXPECT_EQ(answer["error"].is_null() ? Json() : answer["error"][key],
                      document["error"].is_null() ? Json() : document["error"][key]);
    }
}

TEST(OutcomeJson, NotesComeLastAndOnlyWhenThereAreAny)
{
    CaseOutcome success;
    success.results = TCalcResults{"100", "0,3", "23032,6", "0,149", "0,0099", "-143"};
    CaseOutcome failure;
    failure.failure = CalcFailure{steps::kHm1, FailureClass::ZeroDivide, "Floating point division by zero", {}};

    for (CaseOutcome outcome : {success, failure}) {
        std::string bare;
        AppendAnswerLine(bare, "1", outcome);
        EXPECT_EQ(bare.find("notes"), std::string::npos);
        EXPECT_EQ(OutcomeDocument(outcome, ",").find("notes"), std::string::npos);

        outcome.notes = {"H is 'x', which is not a whole number: it counts as 0.", "second"};
        std::string line;
        AppendAnswerLine(line, "1", outcome);
        const Json answer = Json::parse(line);
        const Json document = Json::parse(OutcomeDocument(outcome, ","));
        for (const Json& json : {answer, document}) {
            EXPECT_EQ(json.back(), Json(outcome.notes));
            EXPECT_EQ(std::prev(json.end()).key(), "notes");
        }
        // Without the notes the line is the bare one.
        EXPECT_EQ(line.substr(0, line.rfind(",\"notes\":")) + "}", bare);
    }
}

// The batch's lines are written as their fixed shape, by hand; a plan's
// stations carry the same fields through the general writer. Both give the
// same bytes, escapes and all, for every kind of id.
TEST(OutcomeJson, TheLineIsWhatTheGeneralWriterWrites)
{
    CaseOutcome warned;
    warned.messages = {"R must be >0!", std::string("a \"quote\", a \\, a tab\t, \0, \xFF and \xD9\xAB", 35)};
    warned.results = TCalcResults{"100",
                                  "0\"3",
                                  "23032\\6",
                                  "0\xD9\xAB"
                                  "149",
                                  "0,0099",
                                  "-143"};
    warned.notes = {"m read off the chart: 0,63"};
    CaseOutcome failed;
    failed.failure = CalcFailure{steps::kHm1, FailureClass::ZeroDivide, "division \"by\" zero\n", {}};
    failed.notes = {"H is 'x', which is not a whole number: it counts as 0.", "\x01"};

    for (const std::string_view id : {"", "7", R"("a\"b")", R"([1,{"x":null}])"}) {
        for (const CaseOutcome& outcome : {warned, failed}) {
            SCOPED_TRACE(id);
            std::string line;
            AppendAnswerLine(line, id, outcome);
            std::string general;
            JsonWriter json(general);
            json.BeginObject();
            json.Key("id");
            if (id.empty())
                json.Null();
            else
                json.Raw(id);
            WriteAnswerFields(json, outcome);
            json.EndObject();
            EXPECT_EQ(line, general);
            EXPECT_TRUE(Json::accept(line));
        }
    }
}

// The answer written while the run makes its texts is the one written from
// the outcome kept afterwards, whatever the separator needs escaping and
// whether the run warns, notes, reads m off the chart or fails.
TEST(OutcomeJson, AnAnswerWrittenDuringTheRunIsTheOneWrittenAfterIt)
{
    const struct {
        const char* R;
        std::optional<std::string> m;
        const char* separator;
    } cases[] = {
        {"23", std::nullopt, "."},
        {"23", "0,5", ","},
        {"23", "0\"5", "\""},              // a quote as the separator
        {"23", "0\\5", "\\"},              // a backslash
        {"23", "0\u066B5", "\u066B"},      // two bytes of UTF-8
        {"0", std::nullopt, "."},          // a warning, with the result of R counting as 1
        {"15m", std::nullopt, "."},        // a warning with a note
        {"23", std::string(kAutoM), ","},  // m read off the chart, noted
        {"23", "x", "."},                  // a failure
    };
    std::string during;  // one buffer for all: each answer is appended
    CaseOutcome reused;
    for (const auto& [R, m, separator] : cases) {
        SCOPED_TRACE(testing::Message() << R << " " << m.value_or("-") << " " << separator);
        CalcCase calcCase;
        calcCase.R = R;
        calcCase.m = m;
        calcCase.separator = separator;
        std::string after;
        AppendAnswerLine(after, R"("x")", RunCase(calcCase));

        const std::size_t start = during.size();
        AnswerLine answer(during, R"("x")", reused, separator);
        const bool succeeded = RunCase(TextsOf(calcCase), reused, answer);
        answer.Finish(succeeded);
        EXPECT_EQ(succeeded, !reused.failure);
        EXPECT_FALSE(reused.results);
        EXPECT_EQ(during.substr(start), after);
    }
}

// Texts longer than the run makes, between short ones, keep their places:
// the line is the one written from the outcome, whatever their lengths.
TEST(OutcomeJson, AnAnswerLineTakesTextsOfAnyLength)
{
    CaseOutcome outcome;
    outcome.messages = {"R must be >0!"};
    outcome.notes = {"a note"};
    const std::string longText(100, '9'), longer(300, '8');
    for (const TCalcResults& texts :
         {TCalcResults{"1", longText, "2", "3", longer, "4"}, TCalcResults{longer, "1", "2", "3", "4", longText},
          TCalcResults{longText, longText, longText, longText, longText, longText}}) {
        std::string during = "earlier line\n";
        AnswerLine answer(during, "7", outcome, ",");
        ResultViews views;
        std::copy(texts.begin(), texts.end(), views.begin());
        answer.Write(views);
        answer.Finish(true);

        CaseOutcome kept = outcome;
        kept.results = texts;
        std::string after = "earlier line\n";
        AppendAnswerLine(after, "7", kept);
        EXPECT_EQ(during, after);
    }
}

}  // namespace
}  // namespace vexno
