// SPDX-License-Identifier: GPL-3.0-or-later
// The batch: what a line's answer holds, which lines are cases, and the run
// over real descriptors, where no answer may be lost or invented.
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "cli/Batch.h"
#include "cli/BatchLine.h"
#include "cli/PlainBatchLine.h"

namespace vexno {
namespace {

using Json = nlohmann::json;

// Parses the answer as JSON. An answer that is not valid JSON throws and so fails the test.
Json Answer(const std::string& line)
{
    return Json::parse(BatchAnswer(line));
}

// getline drops each newline. A last line without one still counts, and a trailing newline adds no
// empty line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(Batch, AnswersACaseWithTheSixTexts)
{
    // Sets all ten inputs plus band 4 and the '.' separator. The six expected texts are in result
    // order.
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
    // rfind(..., 0) == 0 tests for a prefix: the keys must come as id, messages, results, error. H
    // = "0" stops the run at step 13.
    EXPECT_EQ(BatchAnswer(R"({"H":"0"})").rfind(R"({"id":null,"messages":[],"results":null,"error":{"step":13,)", 0),
              0u);
}

TEST(Batch, MissingKeysTakeTheWindowsInitialValuesWithTheCasesSeparator)
{
    // results[1] is written with the case's ',' separator.
    EXPECT_EQ(Answer(R"({"sep":","})")["results"][1], "0,333333333333485");
    // No sep means '.', and the initial texts then use '.' too.
    EXPECT_EQ(Answer(R"({})")["results"][2], "23032.6182022393");
}

TEST(Batch, ReportsWarningsAndErrorsWithTheirStep)
{
    // Both warnings appear as messages in input order, and the run still completes and writes
    // results.
    const Json warned = Answer(R"({"R":"0","f":"-7"})");
    EXPECT_EQ(warned["messages"], Json({"R must be >0!", "f must be >0!"}));
    EXPECT_EQ(warned["results"][5], "-147");

    // "0,63" cannot be read with '.' as the separator, so step 6 fails. The warning shown before
    // the failure is kept.
    const Json failed = Answer(R"({"R":"0","m":"0,63","sep":"."})");
    EXPECT_EQ(failed["messages"], Json({"R must be >0!"}));
    EXPECT_TRUE(failed["results"].is_null());
    EXPECT_EQ(
        failed["error"],
        Json({{"step", 6}, {"class", "EConvertError"}, {"message", "'0,63' is not a valid floating point value"}}));
}

TEST(Batch, NotesFollowTheErrorOnlyWhereThereAreAny)
{
    // A text that counts as 0 harmlessly adds nothing: the answer is the one for "0".
    EXPECT_EQ(BatchAnswer(R"({"L":"15 m"})"), BatchAnswer(R"({"L":"0"})"));

    // "15m" counts as 0, which gives the R warning. The note comes after "error":null and tells
    // which value replaced it.
    const std::string warned = BatchAnswer(R"({"R":"15m"})");
    EXPECT_NE(warned.find(R"("error":null,"notes":["R is '15m', which is not a whole number: it counts as 0, so )"
                          R"(R = 1 km is used instead."]})"),
              std::string::npos);
    EXPECT_EQ(Json::parse(warned)["messages"], Json({"R must be >0!"}));  // the warning's text alone

    // "abc" counts as 0, so H = 0 fails at step 13, and the note explains the 0.
    const Json failed = Answer(R"({"H":"abc"})");
    EXPECT_EQ(failed["error"]["step"], 13);
    EXPECT_EQ(failed["notes"], Json({"H is 'abc', which is not a whole number: it counts as 0."}));

    // The note of m read off the chart writes its numbers with the case's ',' separator.
    const Json automatic = Answer(R"({"m":"auto","sep":","})");
    EXPECT_TRUE(automatic["error"].is_null());
    ASSERT_EQ(automatic["notes"].size(), 1u);
    EXPECT_EQ(
        automatic["notes"][0].get<std::string>().rfind("m read off the chart: R/r = 0,01 and sqrt(h/H) = 0,149", 0),
        0u);
}

TEST(Batch, AnMOutsideTheChartIsAnErrorOfItsOwnAndTheBatchGoesOn)
{
    // h = 1 with the initial H puts sqrt(h/H) below the chart's 0.1. The second line shows the run
    // goes on after that error.
    std::istringstream in(R"({"id":1,"m":"auto","R":"0","h":"1"})"
                          "\n"
                          R"({"id":2,"m":"auto"})"
                          "\n");
    std::ostringstream out;
    // An empty string from RunBatch means the run ended without a read or write failure.
    ASSERT_EQ(RunBatch(in, out, 2), "");
    const std::vector<std::string> answers = SplitLines(out.str());
    ASSERT_EQ(answers.size(), 2u);
    const Json outside = Json::parse(answers[0]);
    EXPECT_EQ(outside["messages"], Json({"R must be >0!"}));
    EXPECT_EQ(outside["error"]["step"], 6);
    EXPECT_EQ(outside["error"]["class"], "EOutsideChart");
    EXPECT_EQ(outside["error"]["message"].get<std::string>().rfind("sqrt(h/H) = 0.047 is below 0.1", 0), 0u);
    // This error comes with no notes key at all.
    EXPECT_FALSE(outside.contains("notes"));
    EXPECT_EQ(Json::parse(answers[1])["results"].size(), 6u);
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

TEST(Batch, OnlyAnObjectOfKnownKeysOfTheirTypesIsACase)
{
    // The id nests 200000 brackets deep, and the line must still come back as an input error.
    const std::string deep = R"({"id":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    const struct {
        std::string line;
        std::string problem;  // the start of the message
        // This is the id the answer must echo: the id when the line was read far enough to find
        // it, and null otherwise.
        Json id;
    } cases[] = {
        {"", "a blank line is not a case", nullptr},
        {" \t\r", "a blank line is not a case", nullptr},
        {"not json", "not valid JSON", nullptr},
        {"[1] x", "not valid JSON", nullptr},
        {R"("a" "b")", "not valid JSON", nullptr},
        {R"("abc")", "a case must be a JSON object, not a string", nullptr},
        {"[1,2]", "a case must be a JSON object, not an array", nullptr},
        {"42", "a case must be a JSON object, not a number", nullptr},
        {"null", "a case must be a JSON object, not null", nullptr},
        {R"({"id":1} {})", "not valid JSON: text after the case's object", 1},
        {R"({"id":2,"m":"\ud800"})", "not valid JSON", 2},
        {R"({"id":[1,,2]})", "not valid JSON", nullptr},
        {R"({"id":01})", "not valid JSON", nullptr},
        // A stray colon after a value, with a closing brace to spare: the
        // rest must not be skipped over as if it were the value's.
        {R"({"L":"id":3,"f":"-7"}})", "not valid JSON", nullptr},
        {R"({"L":"1"::3}})", "not valid JSON", nullptr},
        {R"({"id":8,"H":"5":3,"f":"-7"}})", "not valid JSON", 8},
        {R"({"L":"\u0031":3}})", "not valid JSON", nullptr},
        {deep, "not valid JSON", nullptr},
        {R"({"id":3,"H":450})", R"("H" must be a string)", 3},
        {R"({"id":3,"m":null})", R"("m" must be a string)", 3},
        {R"({"band":5,"id":"x"})", R"("band" must be an integer from 0 to 4)", "x"},
        {R"({"band":"IV,V"})", R"("band" must be an integer from 0 to 4)", nullptr},
        {R"({"band":4.0})", R"("band" must be an integer from 0 to 4)", nullptr},
        {R"({"band":-1})", R"("band" must be an integer from 0 to 4)", nullptr},
        {R"({"band":99999999999999999999})", R"("band" must be an integer from 0 to 4)", nullptr},
        {R"({"sep":1,"id":4})", R"("sep" must be a string)", 4},
        {R"({"Band":4,"id":5})", R"(unknown key "Band")", 5},
        {R"({"beta*":"0.1"})", R"(unknown key "beta*")", nullptr},
        {R"({"H":"1","h":"2","H":"3"})", R"(duplicate key "H")", nullptr},
        {R"({"id":6,"id":7})", R"(duplicate key "id")", 6},
        {R"({"\u0048":"1","H":"2"})", R"(duplicate key "H")", nullptr},  // the same key written two ways
    };
    // Every line that is not a case gives step 0, class "input", no messages and null results.
    for (const auto& [line, problem, id] : cases) {
        SCOPED_TRACE(line.substr(0, 60));
        const Json answer = Answer(line);
        EXPECT_EQ(answer["id"], id);
        EXPECT_EQ(answer["messages"], Json::array());
        EXPECT_TRUE(answer["results"].is_null());
        EXPECT_EQ(answer["error"]["step"], 0);
        EXPECT_EQ(answer["error"]["class"], "input");
        // Only the start of the message is compared.
        EXPECT_EQ(answer["error"]["message"].get<std::string>().substr(0, problem.size()), problem);
    }
}

// The quick reader takes only what the JSON parser reads without a problem,
// and reads it the same; everything else is left to the parser.
TEST(Batch, TheQuickReaderReadsLinesAsTheParserDoes)
{
    // These lines include spaces, tabs and CR around members, an id beyond double range, an empty
    // text, and texts the core judges later.
    const std::string taken[] = {
        R"({})",
        R"( {"id":4711,"H":"321","h":"17","R":"23","f":"583","P":"41234","m":"0,63","beta":"0,4","fstar":"100","L":"31","band":4,"sep":","} )",
        "\t{ \"H\" : \"1\" ,\r\"band\":0 }\r",
        R"({"id":"run 1","m":"","beta":"x y"})",
        R"({"id":-1.5e+300,"band":2})",
        R"({"id":123456789012345678901234567890,"sep":"~"})",
        R"({"H":"$1F","L":"15 m","m":"auto"})",
        R"({"id":0})",
    };
    // The quick reader declines all of these. The parser then decides, and it may still accept
    // some of them, such as escapes, non-ASCII bytes or ids of other kinds.
    const std::string leftToTheParser[] = {
        "",
        " ",
        R"([])",
        R"({"H":"1",})",
        R"({"H":"1"} x)",
        R"({"H":"1"}{})",
        R"({"H":"1")",
        R"({"H" "1"})",
        R"({"H":1})",
        R"({"H":"1\u0030"})",
        R"({"\u0048":"1"})",
        "{\"H\":\"\xC3\xA9\"}",
        "{\"H\":\"\x7F\"}",
        "{\"H\":\"\t\"}",
        R"({"x":"1"})",
        R"({"H":"1","H":"2"})",
        R"({"band":5})",
        R"({"band":"4"})",
        R"({"band":01})",
        R"({"band":4.0})",
        R"({"band":-0})",
        R"({"sep":"5"})",
        R"({"sep":",,"})",
        "{\"sep\":\"\xD9\xAB\"}",
        R"({"id":01})",
        R"({"id":1.})",
        R"({"id":1x})",
        R"({"id":true})",
        R"({"id":[1]})",
        R"({"id":"a\"b"})",
    };
    // One reader is reused for every line, so nothing from one Read may carry over into the next.
    BatchLineReader reader;
    for (const std::string& text : taken) {
        SCOPED_TRACE(text);
        // Read gets the padded buffer but only the text's own length, so the padding lies past the
        // line's end.
        const std::string padded = text + std::string(kLinePadding, ' ');
        BatchLine quick, parsed;
        ASSERT_TRUE(ReadPlainLine(text, quick));
        reader.Read(padded.data(), text.size(), parsed);
        EXPECT_EQ(parsed.problem, "");
        EXPECT_EQ(quick.rawId, parsed.rawId);
        EXPECT_TRUE(quick.texts == parsed.texts);
    }
    for (const std::string& text : leftToTheParser) {
        BatchLine quick;
        EXPECT_FALSE(ReadPlainLine(text, quick)) << text;
    }
}

// The quick reader tests a text eight bytes at a time and knows the common
// layouts of a member: a byte that ends a text or leaves the line to the
// parser is found at every place of a word, near the line's end too, and
// nothing else changes what it takes.
TEST(Batch, TheQuickReaderFindsEachByteWhereverItIs)
{
    BatchLineReader reader;
    // Whether the quick reader takes the line, and then reads it as the parser does.
    const auto quickTakes = [&reader](const std::string& text) {
        BatchLine quick;
        if (!ReadPlainLine(text, quick))
            return false;
        const std::string padded = text + std::string(kLinePadding, ' ');
        BatchLine parsed;
        reader.Read(padded.data(), text.size(), parsed);
        EXPECT_EQ(parsed.problem, "") << text;
        EXPECT_TRUE(quick.rawId == parsed.rawId && quick.texts == parsed.texts) << text;
        return true;
    };
    // The two prefixes are a bare member and a member after an id, with spaces.
    for (const std::string before : {R"({"H":")", R"({"id":1, "m": ")"}) {
        for (const std::string& after : {std::string("\"}"), std::string(R"(","L":"15","band":2,"sep":"."})")}) {
            // Sizes 0..17 cover a text shorter than one 8-byte word, exactly one or two words, and
            // a partial third word. That places each stop byte at every offset of a word,
            // including next to the closing quote.
            for (std::size_t size = 0; size <= 17; ++size) {
                const std::string text(size, 'x');
                EXPECT_TRUE(quickTakes(before + text + after)) << before + text + after;
                for (std::size_t at = 0; at < size; ++at) {
                    // A quote, a backslash, control bytes, DEL or a byte with the high bit set,
                    // put anywhere in the text, must make the quick reader decline.
                    for (const char stop : {'"', '\\', '\x01', '\t', '\x1F', '\x7F', '\x80', '\xFF'}) {
                        std::string changed = text;
                        changed[at] = stop;
                        EXPECT_FALSE(quickTakes(before + changed + after)) << before + changed + after;
                    }
                }
            }
        }
    }
    // Every line cut short, inside a text or anywhere else, is left to the parser.
    const std::string whole = R"({"id":"run 12345678", "H": "123456789", "beta":"0.25","fstar":"100","band":3})";
    ASSERT_TRUE(quickTakes(whole));
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(quickTakes(whole.substr(0, size))) << whole.substr(0, size);
    // Keys like known ones, and layouts other than the common two.
    for (const char* key : {"b", "ban", "bane", "bands", "betA", "betas", "fsta", "fstarr", "fstar_long", "se", "sepx",
                            "i", "ids", "Id", "hh", "H "}) {
        EXPECT_FALSE(quickTakes(std::string(R"({"id":1,")") + key + R"(":"1"})")) << key;
        EXPECT_FALSE(quickTakes(std::string(R"({"id":1, ")") + key + R"(": "1"})")) << key;
    }
    // Spacing other than the common two layouts, including tabs and a newline, is still taken.
    for (const char* text : {R"({"id":1,  "H":"1" , "h" :"2",	"R":	"3",
"f":  "4"  ,"P":"5"})",
                             R"({"H":"1","h": "2", "R":"3",  "f" : "4"})", R"({ "m":"1","beta":"2","band":0 })"})
        EXPECT_TRUE(quickTakes(text)) << text;
}

TEST(Batch, ASeparatorThatCouldChangeANumberIsNoCase)
{
    // The backslash forms are JSON escapes, so "\\t" gives a tab as the separator. Each of these
    // is a character a number could be read with, or an empty or two-character text.
    for (const char* separator : {"0", "9", "+", "-", "E", "e", " ", "\\t", "\\n", "\\u0000", "\\u007f", "\\u009b",
                                  "\\u00a0", "\\u2212", "", ",,"}) {
        const Json answer = Answer(std::string(R"({"sep":")") + separator + "\"}");
        EXPECT_EQ(answer["error"]["class"], "input") << separator;
        EXPECT_EQ(answer["error"]["message"].get<std::string>().rfind("\"sep\" must be one character", 0), 0u)
            << separator;
    }
    // Quotes and backslashes are fine, and show up escaped inside the texts.
    EXPECT_EQ(Answer(R"({"sep":"\"","m":"0\"63","beta":"0\"1"})")["results"][1], "0\"333333333333485");
    EXPECT_EQ(Answer(R"({"sep":"\u066b","m":"0\u066b63","beta":"0\u066b1"})")["results"][1], "0٫333333333333485");
}

TEST(Batch, EchoesTheIdByteForByte)
{
    // The ids cover every JSON kind, including numbers beyond 64-bit and double range. Each must
    // come back in its exact bytes, not rewritten.
    for (const std::string id :
         {"123456789012345678901234567890", "1E2", "1e400", "-0.0", "18446744073709551616", R"("\u0041\n")", R"("x")",
          "true", "null", R"([1, {"a" : [] }])", "{}", R"({"run":[1,[2,{"x":3}]]})"}) {
        // The same id is tried with a valid case and with an unknown key, so it is echoed for an
        // input error too.
        for (const std::string& rest : {std::string(R"(,"sep":".","m":"0.63"})"), std::string(R"(,"x":1})")}) {
            // Spaces around the id are not part of it, and nothing else changes.
            const std::string answer = BatchAnswer("{\"id\": " + id + " \t" + rest);
            // 6 is the length of {"id":, so the answer must begin with the id's own bytes.
            EXPECT_EQ(answer.substr(0, 6 + id.size()), "{\"id\":" + id) << id << rest;
            // substr(10) drops {"id":null, so everything after the id must match the answer for a
            // null id.
            EXPECT_EQ(answer.substr(6 + id.size()), BatchAnswer("{\"id\":null" + rest).substr(10)) << id << rest;
        }
    }
}

TEST(Batch, AnErrorMessageKeepsTheWholeTextOfTheInput)
{
    // A NUL inside the m text must not cut the message short.
    const Json answer = Answer(R"({"m":"1\u0000x","sep":"."})");
    // The explicit length keeps the NUL: 5 bytes for '1\0x' with its quotes, plus 36 for the rest,
    // gives 41.
    EXPECT_EQ(answer["error"]["message"].get<std::string>(),
              std::string("'1\0x' is not a valid floating point value", 41));
    // The message holds the decoded characters: one backslash, a real newline and a byte 1.
    const Json slashed = Answer(R"({"sep":"\\","m":"a\\b\n\u0001"})");
    EXPECT_EQ(slashed["error"]["message"], "'a\\b\n\x01' is not a valid floating point value");
}

// A mix of every kind of line, both separators, and lines that are no case.
std::string MixedLines(int count)
{
    // The ten kinds cycle. Each % becomes i % 5, and the blank and garbage lines are not cases.
    const char* const kinds[] = {
        R"({"id":%,"sep":",","m":"0,5","R":"%"})",
        R"({"id":"%","sep":".","H":"%","h":"3"})",
        "",
        R"({"id":%,"H":"0"})",
        R"({"id":%,"m":"auto","R":"%00"})",
        R"({"id":%,"f":"52,%"})",
        "garbage %",
        R"({"id":[%],"band":%})",
        "   ",
        R"({"id":%,"sep":"٫","beta":"0٫%"})",
    };
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string line = kinds[i % std::size(kinds)];
        for (std::size_t at; (at = line.find('%')) != std::string::npos;)
            line.replace(at, 1, std::to_string(i % 5));
        // Every 11th line ends with CRLF, so carriage returns are mixed in.
        text += line + (i % 11 == 0 ? "\r\n" : "\n");
    }
    return text;
}

// Answers each line on its own. This is the reference a batch run must match byte for byte.
std::string Expected(const std::string& input)
{
    std::string expected;
    for (const std::string& line : SplitLines(input))
        expected += BatchAnswer(line) + "\n";
    return expected;
}

TEST(Batch, LineNAnswersLineNAtEveryNumberOfJobs)
{
    // The last line has no newline and must still be answered.
    const std::string input = MixedLines(3000) + R"({"id":"last, without a newline"})";
    const std::string expected = Expected(input);
    const std::vector<std::string> answers = SplitLines(expected);
    ASSERT_EQ(answers.size(), 3001u);
    for (const std::string& answer : answers)
        ASSERT_TRUE(Json::accept(answer)) << answer;
    // Whatever the number of jobs, the answers must come out in input order and match exactly.
    for (unsigned jobs : {1u, 2u, 3u, 8u}) {
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_EQ(RunBatch(in, out, jobs), "");
        EXPECT_TRUE(out.str() == expected) << "jobs " << jobs;
    }
    // Empty input gives no answers and no error.
    std::istringstream empty("");
    std::ostringstream none;
    EXPECT_EQ(RunBatch(empty, none, 2), "");
    EXPECT_EQ(none.str(), "");
}

TEST(Batch, ALineOverTheCapIsAnsweredWithoutBeingKept)
{
    // 7 bytes of {"id":" plus kMaxLineBytes - 9 x's plus 2 bytes of "} make exactly kMaxLineBytes.
    // overCap is one byte longer.
    const std::string atCap = R"({"id":")" + std::string(kMaxLineBytes - 9, 'x') + R"("})";
    ASSERT_EQ(atCap.size(), kMaxLineBytes);
    const std::string overCap = R"({"id":")" + std::string(kMaxLineBytes - 8, 'x') + R"("})";
    // Five times the cap of '['. The second copy ends the input without a newline.
    const std::string huge(5 * kMaxLineBytes, '[');
    const std::string input = atCap + "\n" + overCap + "\n" + huge + "\n{\"id\":4}\n" + huge;
    for (unsigned jobs : {1u, 2u}) {
        std::istringstream in(input);
        std::ostringstream out;
        EXPECT_EQ(RunBatch(in, out, jobs), "");
        const std::vector<std::string> answers = SplitLines(out.str());
        ASSERT_EQ(answers.size(), 5u);
        // A line of exactly the cap is still read as a whole case.
        EXPECT_EQ(Json::parse(answers[0])["id"], std::string(kMaxLineBytes - 9, 'x'));
        // The over-cap line and both huge lines get the same fixed answer, with a null id, because
        // the line is not kept and its id is never read.
        for (std::size_t i : {1u, 2u, 4u}) {
            EXPECT_EQ(answers[i], R"({"id":null,"messages":[],"results":null,"error":{"step":0,"class":"input",)"
                                  R"j("message":"the line is longer than 1 MiB (1048576 bytes)"}})j");
        }
        EXPECT_EQ(Json::parse(answers[3])["id"], 4);
    }
}

// Feeds the text into a descriptor in small pieces, pausing now and then,
// as a slow writer would.
void FeedSlowly(int fd, const std::string& text, std::size_t piece)
{
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = ::write(fd, text.data() + at, std::min(piece, text.size() - at));
        // A full non-blocking pipe returns EAGAIN. The write is retried after a short sleep.
        if (written < 0 && errno == EAGAIN) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        ASSERT_GT(written, 0);
        at += static_cast<std::size_t>(written);
        // True when at falls in the first piece of each span of 50 pieces, so with piece 997 the
        // feeder pauses about every 49850 bytes.
        if (at % (50 * piece) < piece)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::close(fd);
}

// Reads everything from a descriptor, slowly at first, as a slow reader would.
std::string DrainSlowly(int fd)
{
    std::string text;
    char block[512];
    for (int round = 0;; ++round) {
        if (round < 40)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // In the first 40 rounds it sleeps 2 ms and then reads at most 100 bytes, so the batch's
        // output backs up. After that it reads whole blocks.
        const ssize_t count = ::read(fd, block, round < 40 ? 100 : sizeof block);
        if (count < 0 && errno == EAGAIN) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // 0 means every writer has closed, and a negative count other than EAGAIN is an error.
        // Either ends the drain.
        if (count <= 0)
            break;
        text.append(block, static_cast<std::size_t>(count));
    }
    ::close(fd);
    return text;
}

TEST(Batch, NonBlockingDescriptorsAreWaitedOnNotTakenForTheEnd)
{
    const std::string input = MixedLines(4000);
    const std::string expected = Expected(input);
    for (const bool nonBlockingIn : {true, false}) {
        int in[2], out[2];
        ASSERT_EQ(::pipe(in), 0);
        ASSERT_EQ(::pipe(out), 0);
        // The test's own ends, in[1] and out[0], are always non-blocking. Each pass also makes
        // either the batch's input end or its output end non-blocking, so EAGAIN must be waited on
        // and not taken as the end.
        for (const int end : {in[1], out[0], nonBlockingIn ? in[0] : out[1]})
            ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        // 997 bytes per write splits lines at changing places.
        std::thread feeder(FeedSlowly, in[1], std::cref(input), 997);
        std::string answers;
        std::thread drainer([&] { answers = DrainSlowly(out[0]); });
        // Closing out[1] after the run lets the drainer see end of file.
        EXPECT_EQ(RunBatchOnDescriptors(in[0], out[1], 2), "");
        ::close(out[1]);
        ::close(in[0]);
        feeder.join();
        drainer.join();
        EXPECT_TRUE(answers == expected) << (nonBlockingIn ? "non-blocking input" : "non-blocking output");
    }
}

TEST(Batch, EveryReadOrWriteErrorEndsTheRunNamingIt)
{
    // An in-memory file of 20000 mixed lines. Its offset is rewound before each fault.
    const int input = ::memfd_create("cases", 0);
    const std::string lines = MixedLines(20000);
    ASSERT_EQ(::write(input, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    const int answers = ::memfd_create("answers", 0);
    // Reading a directory descriptor fails with EISDIR.
    const int directory = ::open("/", O_RDONLY | O_DIRECTORY);
    const int full = ::open("/dev/full", O_WRONLY);
    // The read end is closed, so writes fail with EPIPE while SIGPIPE is ignored.
    int closedReader[2];
    ASSERT_EQ(::pipe(closedReader), 0);
    ::close(closedReader[0]);
    // Both ends are closed, so both numbers are descriptors that are no longer open.
    int closed[2];
    ASSERT_EQ(::pipe(closed), 0);
    ::close(closed[0]);
    ::close(closed[1]);
    const auto previous = ::signal(SIGPIPE, SIG_IGN);

    const struct {
        const char* what;
        int in, out;
        std::string failure;
    } faults[] = {
        {"a directory as input", directory, answers, "cannot read the input: Is a directory"},
        {"a closed input", closed[0], answers, "cannot read the input: Bad file descriptor"},
        {"a full device as output", input, full, "cannot write the answers: No space left on device"},
        {"output to a pipe nobody reads", input, closedReader[1], "cannot write the answers: Broken pipe"},
        {"a closed output", input, closed[1], "cannot write the answers: Bad file descriptor"},
    };
    for (const auto& [what, in, out, failure] : faults) {
        ::lseek(input, 0, SEEK_SET);
        for (unsigned jobs : {1u, 3u})
            EXPECT_EQ(RunBatchOnDescriptors(in, out, jobs), failure) << what << ", jobs " << jobs;
    }
    ::signal(SIGPIPE, previous);
    // The answers file is still empty, so neither read failure produced an answer.
    EXPECT_EQ(::lseek(answers, 0, SEEK_END), 0) << "no answer to input that could not be read";
    for (const int fd : {input, answers, directory, full, closedReader[1]})
        ::close(fd);
}

}  // namespace
}  // namespace vexno
