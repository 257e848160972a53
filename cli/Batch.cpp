#include "Batch.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>

namespace vexno {
namespace {

using Json = nlohmann::ordered_json;

struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string TextField(const Json& object, const char* key, std::string fallback)
{
    const auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) throw InputError(std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

CalcCase CaseFromJson(const Json& object)
{
    if (!object.is_object()) throw InputError("a case must be a JSON object");
    CalcCase calcCase;
    // sep: one character, anything else (or nothing) means '.'.
    if (const auto it = object.find("sep"); it != object.end() && it->is_string())
        calcCase.separator = it->get<std::string>();
    calcCase.H = TextField(object, "H", calcCase.H);
    calcCase.h = TextField(object, "h", calcCase.h);
    calcCase.R = TextField(object, "R", calcCase.R);
    calcCase.f = TextField(object, "f", calcCase.f);
    calcCase.P = TextField(object, "P", calcCase.P);
    if (object.contains("m")) calcCase.m = TextField(object, "m", "");
    if (object.contains("beta")) calcCase.betaStar = TextField(object, "beta", "");
    calcCase.fStar = TextField(object, "fstar", calcCase.fStar);
    calcCase.L = TextField(object, "L", calcCase.L);
    if (const auto it = object.find("band"); it != object.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 4)
            throw InputError("\"band\" must be an integer from 0 to 4");
        calcCase.band = it->get<int>();
    }
    return calcCase;
}

Json ErrorLine(const std::string& message)
{
    Json line;
    line["id"] = nullptr;
    line["messages"] = Json::array();
    line["results"] = nullptr;
    line["error"] = {{"step", 0}, {"class", "input"}, {"message", message}};
    return line;
}

bool IsBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

}  // namespace

Json OutcomeJson(const CaseOutcome& outcome)
{
    Json json;
    json["messages"] = outcome.messages;
    json["results"] = outcome.results ? Json(*outcome.results) : Json(nullptr);
    if (outcome.failure)
        json["error"] = {{"step", outcome.failure->step},
                         {"class", outcome.failure->errorClass},
                         {"message", outcome.failure->message}};
    else
        json["error"] = nullptr;
    return json;
}

std::string BatchAnswer(std::string_view line)
{
    Json answer;
    try {
        const Json object = Json::parse(line);
        const CalcCase calcCase = CaseFromJson(object);
        const auto id = object.find("id");
        answer["id"] = id != object.end() ? *id : Json(nullptr);
        answer.update(OutcomeJson(RunCase(calcCase)));
    } catch (const Json::exception& error) {
        answer = ErrorLine(std::string("not a JSON case: ") + error.what());
    } catch (const InputError& error) {
        answer = ErrorLine(error.what());
    }
    // Invalid UTF-8 in a text is written with replacement characters, not thrown.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RunBatch(std::istream& in, std::ostream& out)
{
    std::string line;
    while (std::getline(in, line)) {
        if (IsBlank(line)) continue;
        out << BatchAnswer(line) << '\n';
        if (in.rdbuf()->in_avail() <= 0) out.flush();
    }
    out.flush();
}

}  // namespace vexno
