// SPDX-License-Identifier: GPL-3.0-or-later
// The batch reader of vexno-calc: JSON lines in, one JSON line out per line.
//
// Input: a first byte choosing the number of workers (1 to 4) for the run
// through a pipe, then the text the reader gets on its standard input, any
// bytes. In that text "\xF5\xF5" followed by a 16-bit little-endian count n
// and a byte b stands for n x 1024 copies of b (up to 1.5 MiB in all, at most
// 1024 newlines), so that short inputs reach lines around and past the
// 1 MiB cap.
//
// The text goes through the run on descriptors that vexno-calc uses, fed
// through a pipe in pieces of 1 to 13 bytes (64 KiB past the first 4 KiB),
// so that lines arrive split across reads, with the chosen number
// of workers. It must give one answer for every line, in order, each of them
// what the line alone gets. An independent reading of each line with another
// JSON parser decides whether it is a case; only a case may get results.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include <nlohmann/json.hpp>

#include "calc/DecimalSeparator.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "cli/Batch.h"
#include "cli/BatchLine.h"
#include "cli/PlainBatchLine.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;
using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxExpanded = 3 << 19;
constexpr std::size_t kMaxNesting = 64;
// Lines longer than this are not read again by the independent parser: under
// the fuzzer's instrumentation that would take most of the run's time.
constexpr std::size_t kMaxIndependentRead = 256 * 1024;

const char* const kErrorClasses[] = {"EConvertError", "EInvalidOp", "EZeroDivide", "EOverflow", "EOutsideChart"};
constexpr std::string_view kChartNote = "m read off the chart: ";

std::string Expand(std::string_view body)
{
    std::string text;
    for (std::size_t i = 0; i < body.size();) {
        if (body.size() - i >= 5 && body[i] == '\xF5' && body[i + 1] == '\xF5') {
            std::size_t count =
                static_cast<std::uint8_t>(body[i + 2]) | std::size_t{static_cast<std::uint8_t>(body[i + 3])} << 8;
            if (body[i + 4] == '\n')
                count = std::min<std::size_t>(count, 1);  // lines by the thousand say no more than a few
            text.append(std::min(count * 1024, kMaxExpanded - std::min(kMaxExpanded, text.size())), body[i + 4]);
            i += 5;
        } else {
            text += body[i++];
        }
    }
    return text;
}

std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// The deepest nesting of objects and arrays, from the brackets outside
// strings: counted before parsing, as a parsed document too deep would
// exhaust the stack of the recursive checks.
std::size_t BracketDepth(std::string_view line)
{
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

enum class Verdict { Case, NotACase, Unknown };

// Whether the line is a case, read with nlohmann's parser: one object of
// the known keys, each once, of its type, nested at most 64 deep. Unknown
// when that parser cannot hold a number the JSON grammar allows.
Verdict ReadIndependently(std::string_view line, Json& parsed)
{
    // nlohmann skips a byte order mark and takes a NUL byte for the end of
    // the text; neither is JSON.
    if (line.size() > kMaxLineBytes || line.substr(0, 3) == "\xEF\xBB\xBF" ||
        line.find('\0') != std::string_view::npos || BracketDepth(line) > kMaxNesting)
        return Verdict::NotACase;
    if (line.size() > kMaxIndependentRead)
        return Verdict::Unknown;
    bool duplicate = false;
    std::vector<std::string> keys;
    try {
        parsed = Json::parse(line, [&](int depth, Json::parse_event_t event, Json& value) {
            if (depth == 1 && event == Json::parse_event_t::key) {
                const std::string key = value.get<std::string>();
                duplicate = duplicate || std::find(keys.begin(), keys.end(), key) != keys.end();
                keys.push_back(key);
            }
            return true;
        });
    } catch (const Json::out_of_range&) {
        return Verdict::Unknown;
    } catch (const Json::exception&) {
        return Verdict::NotACase;
    }
    if (!parsed.is_object() || duplicate)
        return Verdict::NotACase;
    for (const auto& item : parsed.items()) {
        const std::string& key = item.key();
        const Json& value = item.value();
        const auto quantity = std::find_if(kInputQuantities.begin(), kInputQuantities.end(),
                                           [&key](const Quantity& input) { return input.key == key; });
        if (quantity == kInputQuantities.end() && key != "sep" && key != "id")
            return Verdict::NotACase;
        if (key == "band") {
            if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 4)
                return Verdict::NotACase;
        } else if (key == "sep") {
            if (!value.is_string() || !SeparatorProblem(value.get<std::string>()).empty())
                return Verdict::NotACase;
        } else if (key != "id" && !value.is_string()) {
            return Verdict::NotACase;
        }
    }
    return Verdict::Case;
}

void CheckAnswer(std::string_view line, std::string_view answerText)
{
    const std::string details = "line " + Show(line.substr(0, 2000)) + "\nanswer " + Show(answerText.substr(0, 2000));
    FUZZ_CHECK(answerText.find('\n') == std::string_view::npos, "an answer is one line", details);

    // The id is the line's own text; the rest of the answer is checked as
    // JSON with the id set aside (it may hold numbers nlohmann cannot).
    FUZZ_CHECK(answerText.substr(0, 6) == "{\"id\":", "an answer starts with its id", details);
    const std::size_t idEnd = answerText.rfind(",\"messages\":[");
    FUZZ_CHECK(idEnd != std::string_view::npos, "an answer has messages", details);
    const std::string_view rawId = answerText.substr(6, idEnd - 6);
    Json answer;
    try {
        answer = Json::parse(std::string("{\"id\":null") + std::string(answerText.substr(idEnd)));
    } catch (const Json::exception& error) {
        Violation("an answer is valid JSON (and valid UTF-8)", details + "\n" + error.what());
    }
    std::vector<std::string> keys = Keys(answer);
    const bool hasNotes = !keys.empty() && keys.back() == "notes";
    if (hasNotes)
        keys.pop_back();
    FUZZ_CHECK(keys == std::vector<std::string>({"id", "messages", "results", "error"}),
               "an answer has the keys id, messages, results, error in this order, then notes or nothing", details);
    if (rawId != "null") {
        FUZZ_CHECK(line.find(rawId) != std::string_view::npos, "an id is echoed as the line wrote it", details);
        if (rawId.size() <= kMaxIndependentRead)
            try {
                (void)Json::parse(rawId);
            } catch (const Json::out_of_range&) {
                // A number beyond a double: JSON all the same.
            } catch (const Json::exception& error) {
                Violation("an echoed id is valid JSON", details + "\n" + error.what());
            }
    }

    const Json& messages = answer["messages"];
    FUZZ_CHECK(messages.is_array() && messages.size() <= 2, "messages is a list of at most two warnings", details);
    for (const Json& message : messages)
        FUZZ_CHECK(message == "R must be >0!" || message == "f must be >0!", "messages holds the warnings' texts",
                   details);
    int chartNotes = 0;
    if (hasNotes) {
        const Json& notes = answer["notes"];
        FUZZ_CHECK(notes.is_array() && !notes.empty(), "notes, where written, is a list of at least one", details);
        for (const Json& note : notes) {
            FUZZ_CHECK(note.is_string() && !note.get<std::string>().empty(), "a note is a text", details);
            chartNotes += note.get<std::string>().rfind(kChartNote, 0) == 0;
        }
    }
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
    if (!error.is_null()) {
        FUZZ_CHECK(error.is_object() && Keys(error) == std::vector<std::string>({"step", "class", "message"}),
                   "an error has the keys step, class, message in this order", details);
        FUZZ_CHECK(error["step"].is_number_integer() && error["class"].is_string() && error["message"].is_string(),
                   "an error's step is an integer, its class and message texts", details);
    }
    const bool inputError = !error.is_null() && error["class"] == "input";
    if (line.size() > kMaxLineBytes)
        FUZZ_CHECK(inputError && rawId == "null" && error["message"] == "the line is longer than 1 MiB (1048576 bytes)",
                   "a line over the cap is answered as such", details);

    Json parsed;
    const Verdict verdict = ReadIndependently(line, parsed);
    if (verdict == Verdict::NotACase) {
        FUZZ_CHECK(inputError, "a line that is not a case gets no results and no calculation error", details);
    } else if (verdict == Verdict::Case) {
        FUZZ_CHECK(!inputError, "a case is calculated", details);
        const auto id = parsed.find("id");
        FUZZ_CHECK(id == parsed.end() ? rawId == "null" : Json::parse(rawId) == *id, "a case's id comes back", details);
    }
    if (inputError) {
        FUZZ_CHECK(error["step"] == 0 && messages.empty() && !hasNotes && !error["message"].get<std::string>().empty(),
                   "a line that is no case is answered at step 0 with a reason", details);
        return;
    }
    // An m of auto is read off the chart and named in one note, or fails as
    // off the chart; no other m is.
    const bool automatic = verdict == Verdict::Case && parsed.contains("m") && parsed["m"] == "auto";
    if (verdict == Verdict::Case && !automatic)
        FUZZ_CHECK(chartNotes == 0 && (error.is_null() || error["class"] != "EOutsideChart"),
                   "only an m of auto is read off the chart", details);
    if (automatic && error.is_null())
        FUZZ_CHECK(chartNotes == 1, "an m of auto that gives results names the m it used", details);
    if (error.is_null())
        return;

    const long long step = error["step"].get<long long>();
    const std::string errorClass = error["class"].get<std::string>();
    const std::string message = error["message"].get<std::string>();
    FUZZ_CHECK(step >= 1 && step <= 19, "a calculation error comes from steps 1 to 19", details);
    FUZZ_CHECK(std::find(std::begin(kErrorClasses), std::end(kErrorClasses), errorClass) != std::end(kErrorClasses),
               "a calculation error is one of the five classes", details);
    if (errorClass == "EOutsideChart")
        FUZZ_CHECK(step == 6 && chartNotes == 0, "an m off the chart fails where m is read, with no m named", details);
    if (errorClass == "EConvertError" && verdict == Verdict::Case) {
        FUZZ_CHECK(step == 6 || step == 8, "only m and beta* raise EConvertError", details);
        const auto text = parsed.find(QuantityOf(step == 6 ? CalcInput::m : CalcInput::betaStar).key);
        if (text != parsed.end()) {
            const std::string typed = text->get<std::string>();
            if (!(Tolerated("nul-in-message") && typed.find('\0') != std::string::npos))
                FUZZ_CHECK(message == "'" + typed + "' is not a valid floating point value",
                           "EConvertError names the whole text", details);
        }
    }
}

std::string ReadBack(int answers)
{
    std::string text(static_cast<std::size_t>(::lseek(answers, 0, SEEK_END)), '\0');
    FUZZ_CHECK(::pread(answers, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()),
               "the answers can be read back", "");
    ::close(answers);
    return text;
}

// What the run answers when the input arrives through a pipe in small
// pieces, with the given number of workers.
std::string AnswerThroughPipe(const std::string& input, unsigned jobs)
{
    int pipeEnds[2];
    FUZZ_CHECK(::pipe(pipeEnds) == 0, "a pipe can be made", "");
    const int output = ::memfd_create("answers", 0);
    FUZZ_CHECK(output >= 0, "a memory file can be made", "");
    std::thread writer([&input, end = pipeEnds[1]] {
        std::size_t at = 0;
        for (std::size_t piece = 1; at < input.size(); piece = piece % 13 + 1) {
            const std::size_t size = at < 4096 ? piece : 65536;
            const ssize_t written = ::write(end, input.data() + at, std::min(size, input.size() - at));
            if (written <= 0)
                break;
            at += static_cast<std::size_t>(written);
        }
        ::close(end);
    });
    const std::string failure = RunBatchOnDescriptors(pipeEnds[0], output, jobs);
    writer.join();
    ::close(pipeEnds[0]);
    FUZZ_CHECK(failure.empty(), "a run between a pipe and a file succeeds", failure);
    return ReadBack(output);
}

// A line the quick reader takes is one the parser reads without a problem,
// and to the same case.
void CheckQuickReading(std::string_view text)
{
    BatchLine quick;
    if (text.size() > kMaxLineBytes || !ReadPlainLine(text, quick))
        return;
    static BatchLineReader reader;
    const std::string padded = std::string(text) + std::string(kLinePadding, ' ');
    BatchLine parsed;
    reader.Read(padded.data(), text.size(), parsed);
    FUZZ_CHECK(parsed.problem.empty() && quick.rawId == parsed.rawId && quick.texts == parsed.texts,
               "the quick reader reads a line as the parser does", "line " + Show(text.substr(0, 2000)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned jobs = 1 + data[0] % 4;
    const std::string input = Expand(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    const std::string output = AnswerThroughPipe(input, jobs);

    const std::vector<std::string_view> lines = Lines(input);
    const std::vector<std::string_view> answers = Lines(output);
    FUZZ_CHECK(output.empty() || output.back() == '\n', "every answer ends with a newline", Show(output));
    FUZZ_CHECK(answers.size() == lines.size(), "every line gets exactly one answer, in order, blank ones too",
               "input " + Show(input.substr(0, 2000)) + "\noutput " + Show(output.substr(0, 2000)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CheckAnswer(lines[i], answers[i]);
        CheckQuickReading(lines[i]);
        FUZZ_CHECK(BatchAnswer(lines[i]) == answers[i],
                   "a line's answer depends neither on the lines around it nor on how the input is split or "
                   "how many workers run",
                   "line " + Show(lines[i].substr(0, 2000)) + ", " + std::to_string(jobs) + " workers");
    }
    return 0;
}
