// The batch reader of vexno-calc: JSON lines in, one JSON line out per case.
//
// Input: the text the reader gets on its standard input, any bytes. Every
// line that is not blank is answered by exactly one line. The text goes
// through both readers: the stream one, and the one on file descriptors that
// vexno-calc uses, fed through a pipe in small pieces so that lines arrive
// split across reads.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "Batch.h"
#include "FuzzSupport.h"
#include "NumberText.h"
#include "Quantities.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;
using Json = nlohmann::ordered_json;

const char* const kErrorClasses[] = {"EConvertError", "EInvalidOp", "EZeroDivide", "EOverflow"};

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// The texts of the case's m and beta*, when the line is a case that sets them.
std::optional<std::string> CaseText(const Json& line, const char* key)
{
    if (!line.is_object())
        return std::nullopt;
    const auto it = line.find(key);
    if (it == line.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// A line that is a case gets its id back.
void CheckId(std::string_view line, const Json& answer, const std::string& details)
{
    const Json input = Json::parse(line);
    const auto id = input.find("id");
    FUZZ_CHECK(answer["id"] == (id == input.end() ? Json(nullptr) : Json::parse(id->dump())),
               "the answer carries the case's id", details);
}

void CheckAnswer(std::string_view line, const std::string& answerText)
{
    const std::string details = "line " + Show(line) + "\nanswer " + Show(answerText);
    FUZZ_CHECK(answerText.find('\n') == std::string::npos && answerText.find('\r') == std::string::npos,
               "an answer is one line", details);
    Json answer;
    try {
        answer = Json::parse(answerText);
    } catch (const Json::exception& error) {
        Violation("an answer is valid JSON (and valid UTF-8)", details + "\n" + error.what());
    }
    FUZZ_CHECK(answer.is_object() && Keys(answer) == std::vector<std::string>({"id", "messages", "results", "error"}),
               "an answer has the keys id, messages, results, error in this order", details);

    const Json& messages = answer["messages"];
    FUZZ_CHECK(messages.is_array() && messages.size() <= 2, "messages is a list of at most two warnings", details);
    for (const Json& message : messages)
        FUZZ_CHECK(message == "R must be >0!" || message == "f must be >0!", "messages holds the warnings' texts",
                   details);
    const Json& results = answer["results"];
    const Json& error = answer["error"];
    FUZZ_CHECK(results.is_null() != error.is_null(), "an answer has results or an error, never both, never neither",
               details);
    if (results.is_array()) {
        FUZZ_CHECK(results.size() == 6, "results holds six texts", details);
        for (const Json& text : results)
            FUZZ_CHECK(text.is_string(), "results holds six texts", details);
    } else {
        FUZZ_CHECK(results.is_null(), "results is null or six texts", details);
    }
    if (error.is_null()) {
        CheckId(line, answer, details);
        return;
    }

    FUZZ_CHECK(error.is_object() && Keys(error) == std::vector<std::string>({"step", "class", "message"}),
               "an error has the keys step, class, message in this order", details);
    FUZZ_CHECK(error["step"].is_number_integer() && error["class"].is_string() && error["message"].is_string(),
               "an error's step is an integer, its class and message texts", details);
    const long long step = error["step"].get<long long>();
    const std::string errorClass = error["class"].get<std::string>();
    const std::string message = error["message"].get<std::string>();
    if (errorClass == "input") {
        FUZZ_CHECK(step == 0 && messages.empty() && answer["id"].is_null() && !message.empty(),
                   "a line that is no case is answered at step 0 without id", details);
        return;
    }
    CheckId(line, answer, details);
    FUZZ_CHECK(step >= 1 && step <= 19, "a calculation error comes from steps 1 to 19", details);
    FUZZ_CHECK(std::find(std::begin(kErrorClasses), std::end(kErrorClasses), errorClass) != std::end(kErrorClasses),
               "a calculation error is one of the four classes", details);

    const Json input = Json::parse(line);
    if (errorClass == "EConvertError") {
        const auto text = CaseText(input, QuantityOf(step == 6 ? CalcInput::m : CalcInput::betaStar).key.data());
        FUZZ_CHECK(step == 6 || step == 8, "only m and beta* raise EConvertError", details);
        if (text && !(Tolerated("nul-in-message") && text->find('\0') != std::string::npos))
            FUZZ_CHECK(message == "'" + *text + "' is not a valid floating point value",
                       "EConvertError names the whole text", details);
    }
}

// What the descriptor reader answers when the input arrives in pieces of
// 1 to 13 bytes.
std::string AnswerThroughPipe(const std::string& input)
{
    int pipeEnds[2];
    FUZZ_CHECK(::pipe(pipeEnds) == 0, "a pipe can be made", "");
    const int output = ::memfd_create("answers", 0);
    FUZZ_CHECK(output >= 0, "a memory file can be made", "");
    std::thread writer([&input, end = pipeEnds[1]] {
        std::size_t at = 0;
        for (std::size_t piece = 1; at < input.size(); piece = piece % 13 + 1) {
            const ssize_t written = ::write(end, input.data() + at, std::min(piece, input.size() - at));
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
        }
        ::close(end);
    });
    RunBatchOnDescriptors(pipeEnds[0], output);
    writer.join();
    ::close(pipeEnds[0]);

    std::string answers(static_cast<std::size_t>(::lseek(output, 0, SEEK_END)), '\0');
    ::pread(output, answers.data(), answers.size(), 0);
    ::close(output);
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    RunBatch(in, out);
    SetDecimalSeparator(".");

    std::vector<std::string_view> cases;
    for (const std::string_view line : Lines(input))
        if (!IsBlank(line))
            cases.push_back(line);
    const std::string output = out.str();
    const std::vector<std::string_view> answers = Lines(output);
    FUZZ_CHECK(output.empty() || output.back() == '\n', "every answer ends with a newline", Show(output));
    FUZZ_CHECK(answers.size() == cases.size(), "every line that is not blank gets exactly one answer",
               "input " + Show(input) + "\noutput " + Show(output));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        CheckAnswer(cases[i], std::string(answers[i]));
        FUZZ_CHECK(BatchAnswer(cases[i]) == answers[i], "a line's answer does not depend on the lines before it",
                   "line " + Show(cases[i]));
    }
    const std::string throughPipe = AnswerThroughPipe(input);
    FUZZ_CHECK(throughPipe == output, "the descriptor reader answers as the stream reader, however the input is split",
               "input " + Show(input) + "\nstream " + Show(output) + "\ndescriptors " + Show(throughPipe));
    return 0;
}
