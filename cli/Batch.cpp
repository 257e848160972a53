#include "Batch.h"

#include <unistd.h>

#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "FixedHost.h"
#include "OutcomeJson.h"

namespace vexno {
namespace {

using Json = nlohmann::json;

// Deeper nesting than any case needs is refused while parsing, before a
// recursive copy or dump of the value could exhaust the stack.
constexpr std::size_t kMaxNesting = 64;

// A text field of the case: absent, a string, or a value of the wrong type.
struct TextField {
    std::optional<std::string> text;
    bool wrongType = false;
};

// Reads a case from the parser's events without building a document. Only
// the keys of the top-level object matter; an "id" that is an object or an
// array is copied from the line afterwards.
class CaseReader final : public nlohmann::json_sax<Json> {
public:
    enum Field { H, h, R, f, P, m, beta, fstar, L, kFieldCount };
    // The key of each field, in the order above.
    static constexpr std::string_view kKeys[kFieldCount] = {"H", "h", "R", "f", "P", "m", "beta", "fstar", "L"};

    bool null() override { return Scalar(Json(nullptr)); }
    bool boolean(bool value) override { return Scalar(Json(value)); }
    bool number_integer(number_integer_t value) override
    {
        if (AtTop() && key_ == "band")
            band_ = value;
        return Scalar(Json(value));
    }
    bool number_unsigned(number_unsigned_t value) override
    {
        // Anything above 4 is out of range; keep it from wrapping negative.
        if (AtTop() && key_ == "band")
            band_ = value <= 4 ? static_cast<long long>(value) : 5;
        return Scalar(Json(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(Json(value)); }
    bool string(string_t& value) override
    {
        if (AtTop()) {
            if (TextField* field = FieldFor(key_)) {
                field->text = std::move(value);
                field->wrongType = false;
                return true;
            }
            if (key_ == "sep") {
                separator_ = std::move(value);
                return true;
            }
            if (key_ == "band")
                bandWrongType_ = true;
            if (key_ == "id") {
                id_ = Json(std::move(value));
                idStructured_ = false;
            }
        }
        return true;
    }
    bool binary(binary_t&) override { return Scalar(Json(nullptr)); }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& value) override
    {
        if (depth_ == 1)
            key_ = std::move(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        error_ = std::string("not a JSON case: ") + error.what();
        return false;
    }

    // The case, or the reason the line is not one.
    std::optional<CalcCase> Case(std::string& error) const
    {
        if (!error_.empty()) {
            error = error_;
            return std::nullopt;
        }
        for (int i = 0; i < kFieldCount; ++i) {
            if (fields_[i].wrongType) {
                error = "\"" + std::string(kKeys[i]) + "\" must be a string";
                return std::nullopt;
            }
        }
        if (bandWrongType_ || (band_ && (*band_ < 0 || *band_ > 4))) {
            error = "\"band\" must be an integer from 0 to 4";
            return std::nullopt;
        }
        CalcCase calcCase;
        if (separator_)
            calcCase.separator = *separator_;
        auto take = [&](Field field, std::string& into) {
            if (fields_[field].text)
                into = *fields_[field].text;
        };
        take(H, calcCase.H);
        take(h, calcCase.h);
        take(R, calcCase.R);
        take(f, calcCase.f);
        take(P, calcCase.P);
        take(fstar, calcCase.fStar);
        take(L, calcCase.L);
        calcCase.m = fields_[m].text;
        calcCase.betaStar = fields_[beta].text;
        if (band_)
            calcCase.band = static_cast<int>(*band_);
        return calcCase;
    }

    const Json& Id() const { return id_; }
    bool IdIsStructured() const { return idStructured_; }

private:
    bool AtTop() const { return depth_ == 1; }

    TextField* FieldFor(const std::string& key)
    {
        for (int i = 0; i < kFieldCount; ++i)
            if (key == kKeys[i])
                return &fields_[i];
        return nullptr;
    }

    // A value other than a string, at any depth.
    bool Scalar(Json value)
    {
        if (depth_ == 0)
            return NotAnObject();
        if (!AtTop())
            return true;
        if (TextField* field = FieldFor(key_)) {
            field->text.reset();
            field->wrongType = true;
        }
        if (key_ == "band")
            bandWrongType_ = !value.is_number_integer();
        if (key_ == "id") {
            id_ = std::move(value);
            idStructured_ = false;
        }
        return true;
    }

    bool Open(bool isObject)
    {
        if (depth_ == 0) {
            if (!isObject)
                return NotAnObject();
        } else if (AtTop()) {
            // An object or array as the value of a top-level key.
            if (TextField* field = FieldFor(key_)) {
                field->text.reset();
                field->wrongType = true;
            }
            if (key_ == "band")
                bandWrongType_ = true;
            if (key_ == "id")
                idStructured_ = true;
        }
        if (++depth_ > kMaxNesting) {
            error_ = "a case may nest at most 64 levels deep";
            return false;
        }
        return true;
    }

    bool Close()
    {
        --depth_;
        return true;
    }

    bool NotAnObject()
    {
        error_ = "a case must be a JSON object";
        return false;
    }

    std::size_t depth_ = 0;
    std::string key_;
    TextField fields_[kFieldCount];
    std::optional<std::string> separator_;
    std::optional<long long> band_;
    bool bandWrongType_ = false;
    Json id_ = nullptr;
    bool idStructured_ = false;
    std::string error_;
};

// The "id" of a line whose id is an object or an array, parsed as a document.
Json StructuredId(std::string_view line)
{
    const Json document = Json::parse(line, nullptr, false);
    const auto it = document.find("id");
    return it != document.end() ? *it : Json(nullptr);
}

void AppendAnswer(std::string& out, std::string_view line)
{
    CaseReader reader;
    Json::sax_parse(line, &reader);
    std::string error;
    const std::optional<CalcCase> calcCase = reader.Case(error);
    if (!calcCase) {
        // The parser's message may quote bytes of a broken line; the writer
        // replaces what is not UTF-8.
        AppendInputErrorLine(out, {}, error);
        return;
    }
    const Json id = reader.IdIsStructured() ? StructuredId(line) : reader.Id();
    AppendAnswerLine(out, id.dump(-1, ' ', false, Json::error_handler_t::replace), RunCase(*calcCase));
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Answers the complete lines at the start of pending and removes them.
void AnswerCompleteLines(std::string& pending, std::string& out)
{
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string_view line(pending.data() + start, end - start);
        if (IsBlank(line))
            continue;
        AppendAnswer(out, line);
        out += '\n';
    }
    pending.erase(0, start);
}

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::string BatchAnswer(std::string_view line)
{
    std::string out;
    AppendAnswer(out, line);
    return out;
}

void RunBatch(std::istream& in, std::ostream& out)
{
    std::string line;
    std::string answers;
    while (std::getline(in, line)) {
        if (IsBlank(line))
            continue;
        AppendAnswer(answers, line);
        answers += '\n';
        if (in.rdbuf()->in_avail() <= 0) {
            out << answers << std::flush;
            answers.clear();
        }
    }
    out << answers << std::flush;
}

void RunBatchOnDescriptors(int in, int out)
{
    std::string pending;
    std::string answers;
    char block[1 << 16];
    for (;;) {
        const ssize_t count = ::read(in, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        pending.append(block, static_cast<std::size_t>(count));
        AnswerCompleteLines(pending, answers);
        if (!WriteAll(out, answers))
            return;  // the reader has gone away
        answers.clear();
    }
    // A last line without a newline is still a case.
    if (!IsBlank(pending)) {
        AppendAnswer(answers, pending);
        answers += '\n';
    }
    WriteAll(out, answers);
}

}  // namespace vexno
