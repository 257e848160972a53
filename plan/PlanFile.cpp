// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "calc/DecimalSeparator.h"
#include "calc/Quantities.h"

namespace vexno {
namespace {

using Json = nlohmann::ordered_json;

// Thrown while reading, caught at the top: the message says what is wrong.
struct Refusal {
    std::string message;
};

[[noreturn]] void Refuse(std::string message)
{
    throw Refusal{std::move(message)};
}

std::string Quoted(std::string_view key)
{
    return "\"" + std::string(key) + "\"";
}

const char* TypeName(const Json& value)
{
    return value.is_string() ? "a text" : value.type_name();
}

// A text member; absent takes the fallback.
std::string TextMember(Json& object, std::string_view key, const std::string& where, std::string fallback)
{
    const auto it = object.find(key);
    if (it == object.end())
        return fallback;
    if (!it->is_string())
        Refuse(where + Quoted(key) + " must be a text in quotes, not " + TypeName(*it));
    std::string text = it->get<std::string>();
    if (text.size() > kMaxPlanText)
        Refuse(where + Quoted(key) + " is longer than " + std::to_string(kMaxPlanText) + " bytes");
    object.erase(it);
    return text;
}

PlanSite ReadSite(Json& site)
{
    if (!site.is_object())
        Refuse(std::string("\"site\" must be an object, not ") + TypeName(site));
    const std::string where = "site: ";
    const auto separatorIt = site.find("sep");
    std::string separator = ".";
    if (separatorIt != site.end()) {
        separator = TextMember(site, "sep", where, ".");
        // The texts are read with this separator, so it must be one the
        // calculation can tell apart from the digits, signs and exponent.
        if (const std::string problem = SeparatorProblem(separator); !problem.empty())
            Refuse(where + "\"sep\" " + std::string(kSeparatorRule) + " (it is " + problem + ")");
    }
    const PlanSite initial = InitialSite(separator);
    PlanSite result;
    result.separator = separator;
    result.h = TextMember(site, "h", where, initial.h);
    result.beta = TextMember(site, "beta", where, initial.beta);
    result.fstar = TextMember(site, "fstar", where, initial.fstar);
    result.L = TextMember(site, "L", where, initial.L);
    result.extras = std::move(site);
    return result;
}

PlanStation ReadStation(Json& station, std::size_t index, const std::string& separator)
{
    const std::string where = "station " + std::to_string(index + 1) + ": ";
    if (!station.is_object())
        Refuse(where + "must be an object, not " + TypeName(station));
    const PlanStation initial = InitialStation(separator);
    PlanStation result;
    result.name = TextMember(station, "name", where, "");
    result.channel = TextMember(station, "channel", where, "");
    result.H = TextMember(station, "H", where, initial.H);
    result.R = TextMember(station, "R", where, initial.R);
    result.f = TextMember(station, "f", where, initial.f);
    result.P = TextMember(station, "P", where, initial.P);
    result.m = TextMember(station, "m", where, initial.m);
    if (const auto it = station.find("band"); it != station.end()) {
        if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 4)
            Refuse(where + "\"band\" must be a whole number from 1 to 4, not " + it->dump());
        result.band = it->get<int>();
        station.erase(it);
    } else {
        result.band = initial.band;
    }
    result.extras = std::move(station);
    return result;
}

Json ParseDocument(std::string_view bytes)
{
    if (bytes.size() > kMaxPlanBytes)
        Refuse("the file is " + std::to_string(bytes.size() >> 20) + " MB; a plan is at most " +
               std::to_string(kMaxPlanBytes >> 20) + " MB");
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        Refuse("the file is empty");
    // Deep nesting is refused while parsing, before anything could recurse on it.
    const Json::parser_callback_t limitNesting = [](int depth, nlohmann::json::parse_event_t, Json&) {
        if (depth > kMaxPlanNesting)
            Refuse("values nest more than " + std::to_string(kMaxPlanNesting) + " levels deep");
        return true;
    };
    try {
        return Json::parse(bytes, limitNesting);
    } catch (const nlohmann::json::parse_error& error) {
        if (error.byte >= bytes.size())
            Refuse("the file ends too early: it is truncated or not a plan");
        Refuse("not a plan: the JSON text is broken at byte " + std::to_string(error.byte));
    }
}

Plan ReadDocument(Json document)
{
    if (!document.is_object())
        Refuse("not a plan: the file holds no JSON object");
    const auto format = document.find("format");
    if (format == document.end() || *format != kPlanFormat)
        Refuse("not a plan: \"format\" is not \"" + std::string(kPlanFormat) + "\"");
    document.erase(format);
    const auto version = document.find("version");
    if (version == document.end())
        Refuse("\"version\" is missing");
    if (!version->is_number_integer())
        Refuse(std::string("\"version\" must be a whole number, not ") + TypeName(*version));
    if (version->get<long long>() > kPlanVersion)
        Refuse("the plan has version " + version->dump() + ", newer than this program reads (" +
               std::to_string(kPlanVersion) + "); please update the program");
    if (version->get<long long>() < 1)
        Refuse("\"version\" must be " + std::to_string(kPlanVersion) + ", not " + version->dump());
    document.erase(version);

    Plan plan;
    for (const auto& [key, text] : {std::pair{"title", &plan.title}, std::pair{"remarks", &plan.remarks}}) {
        const auto member = document.find(key);
        if (member == document.end())
            continue;
        if (!member->is_string())
            Refuse("\"" + std::string(key) + "\" must be a text, not " + TypeName(*member));
        *text = member->get<std::string>();
        if (text->size() > kMaxPlanRemarks)
            Refuse("\"" + std::string(key) + "\" is longer than " + std::to_string(kMaxPlanRemarks) + " bytes");
        document.erase(member);
    }
    auto site = document.find("site");
    if (site == document.end())
        Refuse("\"site\" is missing");
    plan.site = ReadSite(*site);
    document.erase(site);

    auto stations = document.find("stations");
    if (stations == document.end())
        Refuse("\"stations\" is missing");
    if (!stations->is_array())
        Refuse(std::string("\"stations\" must be a list, not ") + TypeName(*stations));
    if (stations->size() > kMaxPlanStations)
        Refuse("the plan has " + std::to_string(stations->size()) + " stations; at most " +
               std::to_string(kMaxPlanStations) + " are read");
    plan.stations.reserve(stations->size());
    for (std::size_t i = 0; i < stations->size(); ++i)
        plan.stations.push_back(ReadStation((*stations)[i], i, plan.site.separator));
    document.erase(stations);
    plan.extras = std::move(document);
    return plan;
}

void AppendExtras(Json& object, const PlanExtras& extras)
{
    for (const auto& [key, value] : extras.items())
        if (!object.contains(key))
            object[key] = value;
}

}  // namespace

PlanReadResult ReadPlan(std::string_view bytes)
{
    try {
        return {ReadDocument(ParseDocument(bytes)), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    } catch (const nlohmann::json::exception& error) {
        return {std::nullopt, std::string("not a plan: ") + error.what()};
    }
}

PlanReadResult ReadPlanFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {std::nullopt, std::string("it cannot be read: ") + std::strerror(errno)};
    // Read as far as the file goes, a block at a time: a plan is a few
    // kilobytes, and memory for the largest one allowed would cost more
    // than the reading.
    std::string bytes;
    char block[1 << 16];
    while (bytes.size() <= kMaxPlanBytes && file.read(block, sizeof block).gcount() > 0)
        bytes.append(block, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return {std::nullopt, std::string("it cannot be read: ") + std::strerror(errno)};
    if (bytes.size() > kMaxPlanBytes)
        return {std::nullopt,
                "the file is larger than " + std::to_string(kMaxPlanBytes >> 20) + " MB; a plan is never that large"};
    return ReadPlan(bytes);
}

std::string WritePlan(const Plan& plan)
{
    Json document;
    document["format"] = kPlanFormat;
    document["version"] = kPlanVersion;
    if (!plan.title.empty())
        document["title"] = plan.title;
    if (!plan.remarks.empty())
        document["remarks"] = plan.remarks;
    Json site;
    site["h"] = plan.site.h;
    site["beta"] = plan.site.beta;
    site["fstar"] = plan.site.fstar;
    site["L"] = plan.site.L;
    site["sep"] = plan.site.separator;
    AppendExtras(site, plan.site.extras);
    document["site"] = std::move(site);
    Json stations = Json::array();
    for (const PlanStation& station : plan.stations) {
        Json object;
        object["name"] = station.name;
        if (!station.channel.empty())
            object["channel"] = station.channel;
        object["H"] = station.H;
        object["R"] = station.R;
        object["f"] = station.f;
        object["P"] = station.P;
        object["m"] = station.m;
        object["band"] = station.band;
        AppendExtras(object, station.extras);
        stations.push_back(std::move(object));
    }
    document["stations"] = std::move(stations);
    AppendExtras(document, plan.extras);
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace vexno
