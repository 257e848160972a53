// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OutcomeJson.h"

#include <cassert>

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

void WriteId(JsonWriter& json, std::string_view rawId)
{
    json.Key("id");
    if (rawId.empty())
        json.Null();
    else
        json.Raw(rawId);
}

}  // namespace

void AppendAnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome)
{
    JsonWriter json(out);
    json.BeginObject();
    WriteId(json, rawId);
    WriteAnswerFields(json, outcome);
    json.EndObject();
}

AnswerLine::AnswerLine(std::string& out, std::string_view rawId, const CaseOutcome& outcome, std::string_view separator)
    : out_(out),
      rawId_(rawId),
      outcome_(outcome),
      json_(out),
      plainTexts_(JsonWriter::IsPlain(UsableSeparator(separator)))
{
}

void AnswerLine::Write(CalcResult result, std::string_view text)
{
    // The messages are all there by the first result: a run warns before it
    // writes any.
    if (result == CalcResult::r) {
        json_.BeginObject();
        WriteId(json_, rawId_);
        WriteMessages(json_, outcome_);
        json_.Key("results");
        json_.BeginArray();
    }
    assert(!plainTexts_ || JsonWriter::IsPlain(text));
    if (plainTexts_)
        json_.PlainString(text);
    else
        json_.String(text);
}

void AnswerLine::Finish(bool succeeded)
{
    if (!succeeded) {
        AppendAnswerLine(out_, rawId_, outcome_);
        return;
    }
    json_.EndArray();
    WriteNoError(json_, outcome_);
    json_.EndObject();
}

void WriteAnswerFields(JsonWriter& json, const CaseOutcome& outcome)
{
    WriteOutcome(json, outcome, Layout::Line, {});
}

void AppendInputErrorLine(std::string& out, std::string_view rawId, std::string_view message)
{
    JsonWriter json(out);
    json.BeginObject();
    WriteId(json, rawId);
    json.Key("messages");
    json.BeginArray();
    json.EndArray();
    json.Key("results");
    json.Null();
    WriteErrorStart(json, 0, "input", message);
    json.EndObject();
    json.EndObject();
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
