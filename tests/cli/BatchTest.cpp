#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "Batch.h"

namespace vexno {
namespace {

using Json = nlohmann::json;

Json Answer(const std::string& line)
{
    return Json::parse(BatchAnswer(line));
}

TEST(Batch, AnswersACaseWithTheSixTexts)
{
    const Json answer = Answer(R"({"id":7,"H":"450","h":"10","R":"1","f":"500","P":"5000","m":"0.63",)"
                               R"("beta":"0.1","fstar":"100","L":"15","band":4,"sep":"."})");
    EXPECT_EQ(answer["id"], 7);
    EXPECT_EQ(answer["messages"], Json::array());
    EXPECT_EQ(answer["results"], Json({"100", "0.333333333333485", "23032.6182022393", "0.149071198499986",
                                       "0.00995748332713374", "-143"}));
    EXPECT_TRUE(answer["error"].is_null());
}

TEST(Batch, KeepsTheKeyOrderOfTheAnswer)
{
    EXPECT_EQ(BatchAnswer(R"({"H":"0"})").rfind(R"({"id":null,"messages":[],"results":null,"error":{"step":13,)", 0),
              0u);
}

TEST(Batch, MissingKeysTakeTheWindowsInitialValuesWithTheCasesSeparator)
{
    EXPECT_EQ(Answer(R"({"sep":","})")["results"][1], "0,333333333333485");
    // No sep means '.', and the initial texts then use '.' too.
    EXPECT_EQ(Answer(R"({})")["results"][2], "23032.6182022393");
    // A separator of more than one character counts as '.'.
    EXPECT_EQ(Answer(R"({"sep":",,","m":"0,63"})")["error"]["class"], "EConvertError");
}

TEST(Batch, ReportsWarningsAndErrorsWithTheirStep)
{
    const Json warned = Answer(R"({"R":"0","f":"-7"})");
    EXPECT_EQ(warned["messages"], Json({"R must be >0!", "f must be >0!"}));
    EXPECT_EQ(warned["results"][5], "-147");

    const Json failed = Answer(R"({"R":"0","m":"0,63","sep":"."})");
    EXPECT_EQ(failed["messages"], Json({"R must be >0!"}));
    EXPECT_TRUE(failed["results"].is_null());
    EXPECT_EQ(
        failed["error"],
        Json({{"step", 6}, {"class", "EConvertError"}, {"message", "'0,63' is not a valid floating point value"}}));
}

TEST(Batch, EveryCaseStartsFromAFreshWorkingRecord)
{
    // A band chosen in one case must not leak into a later case without one.
    ASSERT_TRUE(Answer(R"({"band":1})")["error"].is_null());
    // With Kb still zero the gain ratio is zero and its logarithm fails.
    const Json noBand = Answer(R"({"band":0})");
    EXPECT_EQ(noBand["error"]["step"], 19);
    EXPECT_EQ(noBand["error"]["class"], "EZeroDivide");
}

TEST(Batch, MalformedLinesGiveAnInputError)
{
    for (const char* line : {"not json", "[1,2]", R"({"H":450})", R"({"band":5})", R"({"band":"IV,V"})",
                             R"({"id":3,"m":null})", "{\"m\":\"\\ud800\"}"}) {
        SCOPED_TRACE(line);
        const Json answer = Answer(line);
        EXPECT_TRUE(answer["id"].is_null());
        EXPECT_EQ(answer["messages"], Json::array());
        EXPECT_TRUE(answer["results"].is_null());
        EXPECT_EQ(answer["error"]["step"], 0);
        EXPECT_EQ(answer["error"]["class"], "input");
        EXPECT_FALSE(answer["error"]["message"].get<std::string>().empty());
    }
}

TEST(Batch, GoesOnAfterABadLineAndSkipsBlankOnes)
{
    std::istringstream in("{\"id\":1}\n\nbroken\n   \n{\"id\":2}\n");
    std::ostringstream out;
    RunBatch(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<Json> answers;
    while (std::getline(lines, line))
        answers.push_back(Json::parse(line));
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["id"], 1);
    EXPECT_EQ(answers[1]["error"]["class"], "input");
    EXPECT_EQ(answers[2]["id"], 2);
}

}  // namespace
}  // namespace vexno

namespace vexno {
namespace {

TEST(Batch, RefusesDeepNestingInsteadOfExhaustingTheStack)
{
    const std::string deep = R"({"id":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const Json answer = Json::parse(BatchAnswer(deep));
    EXPECT_EQ(answer["error"]["class"], "input");
    EXPECT_TRUE(answer["id"].is_null());

    // Nesting a case could plausibly use still works.
    const Json nested = Json::parse(BatchAnswer(R"({"id":{"run":[1,[2,{"x":3}]]}})"));
    EXPECT_EQ(nested["id"]["run"][1][1]["x"], 3);
}

TEST(Batch, AnErrorMessageKeepsTheWholeTextOfTheInput)
{
    // A NUL inside the m text must not cut the message short.
    const Json answer = Json::parse(BatchAnswer(R"({"m":"1\u0000x","sep":"."})"));
    EXPECT_EQ(answer["error"]["message"].get<std::string>(),
              std::string("'1\0x' is not a valid floating point value", 41));
}

}  // namespace
}  // namespace vexno

namespace vexno {
namespace {

TEST(Batch, EscapesQuotesBackslashesAndControlCharactersInTexts)
{
    // A quote as the separator shows up inside the result texts.
    const nlohmann::json quoted = nlohmann::json::parse(BatchAnswer(R"({"sep":"\"","m":"0\"63","beta":"0\"1"})"));
    EXPECT_EQ(quoted["results"][1], "0\"333333333333485");

    const nlohmann::json slashed = nlohmann::json::parse(BatchAnswer(R"({"sep":"\\","m":"a\\b\n\u0001"})"));
    EXPECT_EQ(slashed["error"]["message"], "'a\\b\n\x01' is not a valid floating point value");
}

TEST(Batch, EchoesAnIdOfAnyKind)
{
    for (const char* id : {"null", "true", "-12", "18446744073709551615", "1.5", "\"x\"", "[1,{\"a\":[]}]", "{}"}) {
        const std::string line = std::string(R"({"id":)") + id + "}";
        EXPECT_EQ(nlohmann::json::parse(BatchAnswer(line))["id"], nlohmann::json::parse(id)) << id;
    }
    // The last of repeated keys counts, as in any JSON reader.
    EXPECT_EQ(nlohmann::json::parse(BatchAnswer(R"({"id":[1],"id":2})"))["id"], 2);
}

}  // namespace
}  // namespace vexno
