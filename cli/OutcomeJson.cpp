// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutcomeJson.h"

#include <cassert>
#include <charconv>
#include <cstddef>
#include <string>
#include <vector>

#include "calc/FailureExplanation.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "cli/JsonWriter.h"

namespace vexno {
namespace {

enum class Layout { Line, Document };

void WriteErrorStart(JsonWriter& json, int step, std::string_view errorClass, std::string_view message)
{
    json.Key("error");
    json.BeginObject();
    json.Key("step");
    json.Integer(step);
    json.Key("class");
    json.String(errorClass);
    json.Key("message");
    json.String(message);
}

// Written only when there are notes, after the error: an outcome without
// notes stays exactly what it was before they existed.
void WriteNotes(JsonWriter& json, const CaseOutcome& outcome)
{
    if (outcome.notes.empty())
        return;
    json.Key("notes");
    json.BeginArray();
    for (const std::string& note : outcome.notes)
        json.String(note);
    json.EndArray();
}

void WriteMessages(JsonWriter& json, const CaseOutcome& outcome)
{
    json.Key("messages");
    json.BeginArray();
    for (const std::string& message : outcome.messages)
        json.String(message);
    json.EndArray();
}

void WriteNoError(JsonWriter& json, const CaseOutcome& outcome)
{
    json.Key("error");
    json.Null();
    WriteNotes(json, outcome);
}

// The three fields every outcome has, in this order, then the notes.
void WriteOutcome(JsonWriter& json, const CaseOutcome& outcome, Layout layout, std::string_view separator)
{
    WriteMessages(json, outcome);

    json.Key("results");
    if (!outcome.results) {
        json.Null();
    } else if (layout == Layout::Line) {
        json.BeginArray();
        for (const std::string& text : *outcome.results)
            json.String(text);
        json.EndArray();
    } else {
        json.BeginObject();
        for (int i = 0; i < kCalcResultCount; ++i) {
            const auto result = static_cast<CalcResult>(i);
            json.Key(ResultLabel(result));  // plain ASCII: "sqrt(h/H)"
            json.BeginObject();
            json.Key("text");
            json.String((*outcome.results)[static_cast<std::size_t>(i)]);
            json.Key("unit");
            json.String(ResultUnit(result));
            json.EndObject();
        }
        json.EndObject();
    }

    if (!outcome.failure) {
        WriteNoError(json, outcome);
        return;
    }
    const CalcFailure& failure = *outcome.failure;
    WriteErrorStart(json, failure.step, FailureClassName(failure.errorClass), failure.message);
    if (layout == Layout::Document) {
        const FailureExplanation explanation = ExplainFailure(failure, separator);
        json.Key("explanation");
        json.String(explanation.sentence);
        json.Key("inputs");
        json.BeginArray();
        for (const CalcInput input : explanation.inputs)
            json.String(InputLabel(input));
        json.EndArray();
    }
    json.EndObject();
    WriteNotes(json, outcome);
}

// The --batch answer lines are one fixed shape, written here as that shape:
// each run of constant fragments and texts known to need no escaping goes in
// with one check for room and plain copies, without the general writer's
// state per key. Texts that may need escaping go through JsonWriter::Quote.

constexpr std::size_t SizeOf(std::string_view text)
{
    return text.size();
}
// A fragment written in the code: its size is known when compiling, so its
// copy becomes a few moves.
template <std::size_t N>
constexpr std::size_t SizeOf(const char (&)[N])
{
    return N - 1;
}

char* CopyTo(char* at, std::string_view text)
{
    std::char_traits<char>::copy(at, text.data(), text.size());
    return at + text.size();
}
template <std::size_t N>
char* CopyTo(char* at, const char (&fragment)[N])
{
    std::char_traits<char>::copy(at, fragment, N - 1);
    return at + N - 1;
}

// Appends the pieces as they are, making room for all of them at once.
template <typename... Pieces>
void Append(std::string& out, const Pieces&... pieces)
{
    const std::size_t start = out.size();
    out.resize(start + (SizeOf(pieces) + ...));
    char* at = out.data() + start;
    ((at = CopyTo(at, pieces)), ...);
}

// The texts of a list, escaped, between brackets the caller writes.
template <typename Texts>
void AppendTexts(std::string& out, const Texts& texts)
{
    bool first = true;
    for (const std::string_view text : texts) {
        if (!first)
            out += ',';
        first = false;
        JsonWriter::Quote(out, text);
    }
}

// The id exactly as the input wrote it, or null when it had none.
std::string_view IdJson(std::string_view rawId)
{
    return rawId.empty() ? "null" : rawId;
}

// A case's line up to its messages, with their list left open for the next
// field to close.
void AppendStart(std::string& out, std::string_view rawId, const std::vector<std::string>& messages)
{
    Append(out, R"({"id":)", IdJson(rawId), R"(,"messages":[)");
    AppendTexts(out, messages);
}

// The results' list, escaped, closing the messages' list before it.
template <typename Texts>
void AppendResults(std::string& out, const Texts& texts)
{
    Append(out, R"(],"results":[)");
    AppendTexts(out, texts);
    out += ']';
}

// A failure's error object, after the results. Class names are plain ASCII
// words; the message may come from anywhere and is escaped.
void AppendError(std::string& out, int step, std::string_view errorClass, std::string_view message)
{
    assert(JsonWriter::IsPlain(errorClass));
    char digits[16];
    const char* digitsEnd = std::to_chars(digits, digits + sizeof digits, step).ptr;
    Append(out, R"(,"error":{"step":)", std::string_view(digits, static_cast<std::size_t>(digitsEnd - digits)),
           R"(,"class":")", errorClass, R"(","message":)");
    JsonWriter::Quote(out, message);
    out += '}';
}

// The notes, only when there are any (an outcome without notes stays exactly
// what it was before they existed), and the line's closing brace.
void AppendEnd(std::string& out, const std::vector<std::string>& notes)
{
    if (!notes.empty()) {
        Append(out, R"(,"notes":[)");
        AppendTexts(out, notes);
        out += ']';
    }
    out += '}';
}

}  // namespace

void AppendAnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome)
{
    AppendStart(out, rawId, outcome.messages);
    if (outcome.results) {
        AppendResults(out, *outcome.results);
    } else {
        Append(out, R"(],"results":null)");
    }
    if (outcome.failure) {
        const CalcFailure& failure = *outcome.failure;
        AppendError(out, failure.step, FailureClassName(failure.errorClass), failure.message);
    } else {
        Append(out, R"(,"error":null)");
    }
    AppendEnd(out, outcome.notes);
}

AnswerLine::AnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome, std::string_view separator)
    : out_(out), rawId_(rawId), outcome_(outcome), plainTexts_(JsonWriter::IsPlain(UsableSeparator(separator)))
{
}

void AnswerLine::Write(const ResultViews& texts)
{
    // The messages are all there by now: a run warns before it writes results.
    AppendStart(out_, rawId_, outcome_.messages);
    if (!plainTexts_) {
        AppendResults(out_, texts);
        Append(out_, R"(,"error":null)");
        return;
    }
    for ([[maybe_unused]] const std::string_view text : texts)
        assert(JsonWriter::IsPlain(text));
    Append(out_, R"(],"results":[")", texts[0], R"(",")", texts[1], R"(",")", texts[2], R"(",")", texts[3], R"(",")",
           texts[4], R"(",")", texts[5], R"("],"error":null)");
}

void AnswerLine::Finish(bool succeeded)
{
    // A failed run wrote no results, so the whole line is still to come.
    if (!succeeded) {
        AppendAnswerLine(out_, rawId_, outcome_);
        return;
    }
    AppendEnd(out_, outcome_.notes);
}

void WriteAnswerFields(JsonWriter& json, const CaseOutcome& outcome)
{
    WriteOutcome(json, outcome, Layout::Line, {});
}

void AppendInputErrorLine(std::string& out, std::string_view rawId, std::string_view message)
{
    Append(out, R"({"id":)", IdJson(rawId), R"(,"messages":[],"results":null)");
    AppendError(out, 0, "input", message);
    out += '}';
}

std::string OutcomeDocument(const CaseOutcome& outcome, std::string_view separator)
{
    std::string out;
    JsonWriter json(out, JsonWriter::Style::Indented);
    json.BeginObject();
    WriteOutcome(json, outcome, Layout::Document, separator);
    json.EndObject();
    return out;
}

}  // namespace vexno
