// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/BatchLine.h"

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "calc/DecimalSeparator.h"
#include "calc/Quantities.h"
#include "cli/BatchKeys.h"
#include "plan/JsonSyntax.h"

namespace vexno {
namespace {

namespace od = simdjson::ondemand;

static_assert(kLinePadding >= simdjson::SIMDJSON_PADDING);

// Deeper nesting than any id needs is refused before it can exhaust the
// stack: a line may nest at most this many objects and arrays.
constexpr std::size_t kMaxNesting = 64;

// The text of a string value written without escapes, taken straight from
// the line: the parser's first pass has checked its UTF-8 and that it holds
// no control character, so the bytes between the quotes are the text.
// Nothing when the token is not a string or has escapes. (Plain loops: the
// texts are short, and a library search costs more to start than to run.)
std::optional<std::string_view> PlainString(std::string_view token)
{
    if (token.empty() || token.front() != '"')
        return std::nullopt;
    for (std::size_t i = 1; i < token.size(); ++i) {
        if (token[i] == '"')
            return token.substr(1, i - 1);
        if (token[i] == '\\')
            return std::nullopt;
    }
    return std::nullopt;
}

// The key of a field, from the line where it has no escapes, else unescaped
// by the parser. lineEnd bounds the search for its closing quote.
simdjson::error_code KeyOfField(od::field& field, const char* lineEnd, std::string_view& key)
{
    const char* start = field.key().raw();
    for (const char* at = start; at < lineEnd && *at != '\\'; ++at) {
        if (*at == '"') {
            key = std::string_view(start, static_cast<std::size_t>(at - start));
            return simdjson::SUCCESS;
        }
    }
    return field.unescaped_key().get(key);
}

const char* TypeName(od::json_type type)
{
    switch (type) {
    case od::json_type::array: return "an array";
    case od::json_type::string: return "a string";
    case od::json_type::number: return "a number";
    case od::json_type::boolean: return "true or false";
    case od::json_type::null: return "null";
    default: return "an object";
    }
}

// Reads a value of any kind to its end, checking all of it: the parser
// checks only what is read, and skips the rest by its brackets.
// depth counts the containers this value is in, itself included if it is one.
simdjson::error_code CheckValue(od::value value, std::size_t depth)
{
    od::json_type type;
    if (const auto error = value.type().get(type))
        return error;
    if ((type == od::json_type::array || type == od::json_type::object) && depth > kMaxNesting)
        return simdjson::DEPTH_ERROR;
    switch (type) {
    case od::json_type::array: {
        od::array array;
        if (const auto error = value.get_array().get(array))
            return error;
        for (auto element : array) {
            od::value item;
            if (auto error = std::move(element).get(item); error || (error = CheckValue(item, depth + 1)))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case od::json_type::object: {
        od::object object;
        if (const auto error = value.get_object().get(object))
            return error;
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (auto error = std::move(member).get(field);
                error || (error = field.unescaped_key().get(key)) || (error = CheckValue(field.value(), depth + 1)))
                return error;
        }
        return simdjson::SUCCESS;
    }
    case od::json_type::string: {
        std::string_view text;
        return value.get_string().get(text);
    }
    case od::json_type::number:
        // Left unread: the parser would refuse numbers beyond 64 bits or a double.
        return IsJsonNumber(TrimTrailingSpace(value.raw_json_token())) ? simdjson::SUCCESS : simdjson::NUMBER_ERROR;
    case od::json_type::boolean: {
        bool flag;
        return value.get_bool().get(flag);
    }
    case od::json_type::null: {
        bool isNull = false;
        if (const auto error = value.is_null().get(isNull))
            return error;
        return isNull ? simdjson::SUCCESS : simdjson::N_ATOM_ERROR;
    }
    }
    return simdjson::TAPE_ERROR;
}

// Reads a document that is not an object to its end, checking all of it.
simdjson::error_code CheckNonObject(od::document& document, od::json_type type)
{
    simdjson::error_code error = simdjson::SUCCESS;
    switch (type) {
    case od::json_type::array: {
        od::value value;
        if (!(error = document.get_value().get(value)))
            error = CheckValue(value, 1);
        break;
    }
    case od::json_type::string: {
        std::string_view text;
        error = document.get_string().get(text);
        break;
    }
    case od::json_type::number: {
        double number;
        error = document.get_double().get(number);
        break;
    }
    case od::json_type::boolean: {
        bool flag;
        error = document.get_bool().get(flag);
        break;
    }
    case od::json_type::null: {
        bool isNull = false;
        error = document.is_null().get(isNull);
        if (!error && !isNull)
            error = simdjson::N_ATOM_ERROR;
        break;
    }
    default: break;
    }
    if (const char* rest; !error && !document.current_location().get(rest))
        error = simdjson::TRAILING_CONTENT;
    return error;
}

std::string NotJson(simdjson::error_code error)
{
    return std::string("not valid JSON: ") + simdjson::error_message(error);
}

std::string Quoted(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

// The first problem in reading order is the one reported; reading goes on
// after one that leaves the JSON readable, to find the id.
void Note(BatchLine& line, std::string problem)
{
    if (line.problem.empty())
        line.problem = std::move(problem);
}

// Opens the line's object. Otherwise notes why the line is not one and
// returns false.
bool OpenObject(od::parser& parser,
                const char* data,
                std::size_t size,
                od::document& document,
                od::object& object,
                BatchLine& line)
{
    if (const auto error = parser.iterate(data, size, size + kLinePadding).get(document)) {
        Note(line, error == simdjson::EMPTY ? "a blank line is not a case" : NotJson(error));
        return false;
    }
    od::json_type type;
    if (const auto error = document.type().get(type)) {
        Note(line, error == simdjson::EMPTY ? "a blank line is not a case" : NotJson(error));
        return false;
    }
    if (type != od::json_type::object) {
        if (const auto error = CheckNonObject(document, type))
            Note(line, NotJson(error));
        else
            Note(line, std::string("a case must be a JSON object, not ") + TypeName(type));
        return false;
    }
    if (const auto error = document.get_object().get(object)) {
        Note(line, NotJson(error));
        return false;
    }
    return true;
}

// Reads the values of a line's fields into the line, one reader for each
// kind of key. Each returns false when the JSON cannot be read further;
// a value of the wrong type is noted, and reading goes on.
class FieldValues {
public:
    FieldValues(BatchLine& line, od::document& document) : line_(line), document_(document) {}

    bool Read(int index, std::string_view key, od::value value)
    {
        if (index == kSep)
            return Separator(value);
        if (index == kId)
            return Id(value);
        const auto input = static_cast<CalcInput>(index);
        switch (QuantityOf(input).kind) {
        case QuantityKind::WholeNumber: return Text(value, key, line_.texts.Text(input));
        case QuantityKind::DecimalText: return Text(value, key, line_.texts.OptionalText(input).emplace());
        default: return Band(value);
        }
    }

private:
    bool Text(od::value value, std::string_view key, std::string_view& text)
    {
        if (const std::optional<std::string_view> plain = PlainString(value.raw_json_token())) {
            text = *plain;  // the common case, without copying through the parser
            // Read past it all the same: the parser skips a value left unread
            // by its brackets alone, and would take a stray ':' after it.
            od::raw_json_string unused;
            if (const auto error = value.get_raw_json_string().get(unused))
                return WrongType(error, Quoted(key) + " must be a string");
            return true;
        }
        // Unescaped into the parser's buffer, which keeps it until the next line.
        if (const auto error = value.get_string().get(text))
            return WrongType(error, Quoted(key) + " must be a string");
        return true;
    }

    bool Band(od::value value)
    {
        std::int64_t band;
        if (const auto error = value.get_int64().get(band); error || band < 0 || band > 4) {
            if (error && error != simdjson::INCORRECT_TYPE && error != simdjson::NUMBER_OUT_OF_RANGE) {
                Note(line_, NotJson(error));
                return false;
            }
            Note(line_, "\"band\" must be an integer from 0 to 4");
            return true;
        }
        line_.texts.band = static_cast<int>(band);
        return true;
    }

    bool Separator(od::value value)
    {
        std::string_view separator;
        if (const auto error = value.get_string().get(separator))
            return WrongType(error, "\"sep\" must be a string");
        if (const std::string problem = SeparatorProblem(separator); !problem.empty()) {
            Note(line_, "\"sep\" " + std::string(kSeparatorRule) + " (it is " + problem + ")");
            return true;
        }
        line_.texts.separator = separator;
        return true;
    }

    // The id: checked to its end, then taken from the line as written.
    bool Id(od::value value)
    {
        const std::string_view token = value.raw_json_token();
        od::json_type idType;
        auto error = value.type().get(idType);
        if (!error)
            error = CheckValue(value, 2);
        if (error) {
            Note(line_, NotJson(error));
            return false;
        }
        std::string_view raw = TrimTrailingSpace(token);
        if (idType == od::json_type::array || idType == od::json_type::object) {
            const char* end;
            if (const auto locationError = document_.current_location().get(end)) {
                Note(line_, NotJson(locationError));
                return false;
            }
            raw = TrimTrailingSpace(std::string_view(token.data(), static_cast<std::size_t>(end - token.data())));
        }
        line_.rawId = raw;
        return true;
    }

    // A value the parser would not give as the type asked for: noted as of
    // the wrong type, unless the JSON itself is broken there.
    bool WrongType(simdjson::error_code error, std::string problem)
    {
        if (error != simdjson::INCORRECT_TYPE) {
            Note(line_, NotJson(error));
            return false;
        }
        Note(line_, std::move(problem));
        return true;
    }

    BatchLine& line_;
    od::document& document_;
};

}  // namespace

struct BatchLineReader::Parser {
    od::parser parser{kMaxLineBytes};
};

BatchLineReader::BatchLineReader() : parser_(std::make_unique<Parser>()) {}

BatchLineReader::~BatchLineReader() = default;

void BatchLineReader::Read(const char* data, std::size_t size, BatchLine& line)
{
    line.rawId = {};
    line.texts = {};  // the window's initial values, and '.' as the separator
    line.problem.clear();
    od::document document;
    od::object object;
    if (!OpenObject(parser_->parser, data, size, document, object, line))
        return;

    FieldValues values(line, document);
    std::uint32_t seen = 0;
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (auto error = std::move(member).get(field); error || (error = KeyOfField(field, data + size, key))) {
            Note(line, NotJson(error));
            return;
        }
        const int index = KeyOf(key);
        if (index < 0) {
            Note(line, "unknown key " + Quoted(key));
            continue;
        }
        if (seen & (1u << index)) {
            Note(line, "duplicate key " + Quoted(key));
            continue;
        }
        seen |= 1u << index;
        if (!values.Read(index, key, field.value()))
            return;
    }
    // The object must be all there is: the parser does not look past it.
    if (const char* rest; !document.current_location().get(rest))
        Note(line, "not valid JSON: text after the case's object");
}

}  // namespace vexno
