// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <unordered_set>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "calc/DecimalSeparator.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "plan/JsonSyntax.h"

namespace vexno {
namespace {

namespace od = simdjson::ondemand;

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

std::string TooLarge(std::size_t size)
{
    // Translators: %1 is the file's size in bytes, %2 and %3 the largest size of a plan.
    return Substitute(Translated("the file has %1 bytes; a plan has at most %2 bytes (%3 MiB)"),
                      {std::to_string(size), std::to_string(kMaxPlanBytes), std::to_string(kMaxPlanBytes >> 20)});
}

// The kind of a JSON value, as it follows "not" in the messages.
const char* TypeName(od::json_type type)
{
    switch (type) {
    // Translators: the kinds of JSON value; each follows "not" in "%1 must be an object, not %2".
    case od::json_type::array: return Translated("array");
    case od::json_type::object: return Translated("object");
    case od::json_type::string: return Translated("a text");
    case od::json_type::number: return Translated("number");
    case od::json_type::boolean: return Translated("boolean");
    case od::json_type::null: return Translated("null");
    }
    return Translated("unknown");
}

// Where in the plan a value is that a message is about, put before the
// message: nothing at the top, the site, or a station by its number.
class Place {
public:
    static Place Top() { return Place(Kind::Top, 0); }
    static Place Site() { return Place(Kind::Site, 0); }
    static Place Station(std::size_t index) { return Place(Kind::Station, index); }

    std::string Say(const std::string& message) const
    {
        switch (kind_) {
        case Kind::Top: break;
        // Translators: %1 says what is wrong with a value of the plan's receiving site.
        case Kind::Site: return Substitute(Translated("site: %1"), {message});
        // Translators: %1 is the station's number in the plan, %2 what is wrong with one of its values.
        case Kind::Station: return Substitute(Translated("station %1: %2"), {std::to_string(index_ + 1), message});
        }
        return message;
    }

private:
    enum class Kind { Top, Site, Station };
    Place(Kind kind, std::size_t index) : kind_(kind), index_(index) {}

    Kind kind_;
    std::size_t index_;
};

std::string MoreTextAfterTheEnd(std::size_t byte)
{
    return Substitute(Translated("there is more text after the plan's end, at byte %1"), {std::to_string(byte)});
}

// The member's key in the file: the batch's key for the input ("beta", "fstar").
constexpr std::string_view KeyOf(CalcInput input)
{
    return QuantityOf(input).key;
}

// Where in the table the input is that the key names; the table's size for none.
template <typename Table>
std::size_t IndexOfKey(const Table& table, std::string_view key)
{
    std::size_t at = 0;
    while (at < table.size() && KeyOf(table[at].input) != key)
        ++at;
    return at;
}

// The keys met in one object, to refuse a key given twice: with "stations"
// twice, which one the user meant cannot be told, and saving would lose the other.
class KeySet {
public:
    void Add(std::string_view key)
    {
        if (!keys_.emplace(key).second)
            Refuse(Substitute(Translated("the key %1 appears twice in the same object"), {Quoted(key)}));
    }

private:
    std::unordered_set<std::string> keys_;
};

// Reads a plan with simdjson's On-Demand parser: one pass over the bytes,
// every value checked as it is met, every limit checked before going on, so
// time and memory grow with the size of the file and no more.
class PlanReader {
public:
    explicit PlanReader(std::string_view bytes) : bytes_(bytes), padded_(bytes) {}

    Plan Read()
    {
        Check(parser_.iterate(padded_).get(document_));
        iterated_ = true;
        od::json_type type{};
        Check(document_.type().get(type));
        if (type != od::json_type::object)
            Refuse(Translated("not a plan: the file holds no JSON object"));
        // A file of another kind or of a newer version is named as such,
        // not by the first thing in it this version would not take.
        CheckFormatAndVersion();
        // Read again from the start. Not by rewinding: a look that stopped
        // at broken JSON has left the document without its parser, and a
        // rewind would follow a null pointer.
        Check(parser_.iterate(padded_).get(document_));
        Plan plan = ReadTop();
        if (const char* rest; !document_.current_location().get(rest))
            Refuse(MoreTextAfterTheEnd(ByteOf(rest)));
        return plan;
    }

private:
    std::size_t ByteOf(const char* at) const { return static_cast<std::size_t>(at - padded_.data()) + 1; }

    void Check(simdjson::error_code error)
    {
        if (!error)
            return;
        const char* at = nullptr;
        const bool located = iterated_ && !document_.current_location().get(at) && at < padded_.data() + bytes_.size();
        if (error == simdjson::TRAILING_CONTENT)
            Refuse(located ? MoreTextAfterTheEnd(ByteOf(at))
                           : std::string(Translated("there is more text after the plan's end")));
        if (error == simdjson::UNCLOSED_STRING || error == simdjson::INCOMPLETE_ARRAY_OR_OBJECT || !located)
            if (error != simdjson::UTF8_ERROR && error != simdjson::UNESCAPED_CHARS)
                Refuse(TextAfterTheEnd()
                           ? MoreTextAfterTheEnd(*TextAfterTheEnd() + 1)
                           : std::string(Translated("the file ends too early: it is truncated or not a plan")));
        // The parser's own words stay as it gives them.
        if (located)
            // Translators: %2 is the JSON parser's own message, in English.
            Refuse(Substitute(Translated("not a plan: the JSON text is broken at byte %1 (%2)"),
                              {std::to_string(ByteOf(at)), simdjson::error_message(error)}));
        // Translators: %1 is the JSON parser's own message, in English.
        Refuse(Substitute(Translated("not a plan: the JSON text is broken (%1)"), {simdjson::error_message(error)}));
    }

    // Where text follows the document's outer object or array, if it does.
    // The parser reports such text as an object left open.
    std::optional<std::size_t> TextAfterTheEnd() const
    {
        int depth = 0;
        bool inString = false;
        for (std::size_t i = 0; i < bytes_.size(); ++i) {
            const char c = bytes_[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                const std::size_t rest = bytes_.find_first_not_of(" \t\r\n", i + 1);
                return rest == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(rest);
            }
        }
        return std::nullopt;
    }

    void CountValue()
    {
        if (++values_ > kMaxPlanValues)
            Refuse(Substitute(Translated("the file holds more than %1 values; a plan has far fewer"),
                              {std::to_string(kMaxPlanValues)}));
    }

    // The key of a member, checked against the others of its object. Its
    // text as written is kept for an unknown member: unescaping ends the
    // parser's view of it.
    std::string_view Key(od::field& field, KeySet& keys)
    {
        rawKey_ = RawKey(field);
        std::string_view key;
        Check(field.unescaped_key().get(key));
        keys.Add(key);
        return key;
    }

    // The key as written, quotes and escapes included.
    static std::string_view RawKey(od::field& field)
    {
        const char* start = field.key().raw();
        std::size_t length = 0;
        while (start[length] != '"')
            length += start[length] == '\\' ? 2 : 1;
        return std::string_view(start - 1, length + 2);
    }

    od::json_type TypeOf(od::value& value)
    {
        od::json_type type{};
        Check(value.type().get(type));
        return type;
    }

    // Reads a value of any kind to its end, checking all of it: the parser
    // checks only what is read and skips the rest by its brackets. depth
    // counts the objects and arrays the value is in.
    void Skim(od::value value, int depth)
    {
        CountValue();
        const od::json_type type = TypeOf(value);
        if ((type == od::json_type::array || type == od::json_type::object) && depth >= kMaxPlanNesting)
            Refuse(Substitute(Translated("values nest more than %1 levels deep"), {std::to_string(kMaxPlanNesting)}));
        switch (type) {
        case od::json_type::array: {
            od::array array;
            Check(value.get_array().get(array));
            for (auto element : array) {
                od::value item;
                Check(std::move(element).get(item));
                Skim(item, depth + 1);
            }
            return;
        }
        case od::json_type::object: {
            od::object object;
            Check(value.get_object().get(object));
            KeySet keys;
            for (auto member : object) {
                od::field field;
                Check(std::move(member).get(field));
                Key(field, keys);
                Skim(field.value(), depth + 1);
            }
            return;
        }
        case od::json_type::string: {
            std::string_view text;
            Check(value.get_string().get(text));
            return;
        }
        case od::json_type::number:
            if (!IsJsonNumber(TrimTrailingSpace(value.raw_json_token())))
                Check(simdjson::NUMBER_ERROR);
            return;
        case od::json_type::boolean: {
            bool flag;
            Check(value.get_bool().get(flag));
            return;
        }
        case od::json_type::null: {
            bool isNull = false;
            Check(value.is_null().get(isNull));
            if (!isNull)
                Check(simdjson::N_ATOM_ERROR);
            return;
        }
        }
    }

    // Checks a value of any kind, as Skim, and gives its JSON text as written.
    std::string_view SkimRaw(od::value value, int depth)
    {
        const std::string_view token = value.raw_json_token();
        const od::json_type type = TypeOf(value);
        Skim(value, depth);
        if (type != od::json_type::array && type != od::json_type::object)
            return TrimTrailingSpace(token);
        const char* end = nullptr;
        Check(document_.current_location().get(end));
        return TrimTrailingSpace(std::string_view(token.data(), static_cast<std::size_t>(end - token.data())));
    }

    // A member this version does not know, checked and kept as written.
    PlanExtra Extra(od::field& field, std::string_view after, int depth)
    {
        return {std::string(after), std::string(rawKey_), std::string(SkimRaw(field.value(), depth))};
    }

    std::string Text(od::value value, std::string_view key, const Place& where, std::size_t maxBytes = kMaxPlanText)
    {
        CountValue();
        if (const od::json_type type = TypeOf(value); type != od::json_type::string)
            // Translators: %1 is a key of the file in quotes ("\"name\""), %2 the kind of value it has.
            Refuse(where.Say(
                Substitute(Translated("%1 must be a text in quotes, not %2"), {Quoted(key), TypeName(type)})));
        std::string_view text;
        Check(value.get_string().get(text));
        if (text.size() > maxBytes)
            // Translators: %1 is a key of the file in quotes ("\"name\""), %2 a number of bytes.
            Refuse(where.Say(
                Substitute(Translated("%1 is longer than %2 bytes"), {Quoted(key), std::to_string(maxBytes)})));
        return std::string(text);
    }

    // Looks at "format" and "version" only, wherever they are. A broken
    // file is left for the full reading to name.
    void CheckFormatAndVersion()
    {
        od::object top;
        Check(document_.get_object().get(top));
        std::optional<std::string> format;
        std::optional<od::json_type> versionType;
        std::string_view version;
        for (auto member : top) {
            od::field field;
            std::string_view key;
            if (std::move(member).get(field) || field.unescaped_key().get(key))
                return;
            od::value value = field.value();
            if (key == "format" && !format) {
                std::string_view text;
                format = value.get_string().get(text) ? std::string() : std::string(text);
            } else if (key == "version" && !versionType) {
                od::json_type type{};
                if (value.type().get(type))
                    return;
                versionType = type;
                version = TrimTrailingSpace(value.raw_json_token());
            }
        }
        if (format != kPlanFormat)
            Refuse(Substitute(Translated("not a plan: \"format\" is not %1"), {Quoted(kPlanFormat)}));
        if (!versionType)
            Refuse(Substitute(Translated("%1 is missing"), {Quoted("version")}));
        const bool whole = *versionType == od::json_type::number && IsJsonNumber(version) &&
                           version.find_first_of(".eE") == std::string_view::npos;
        if (!whole)
            Refuse(Substitute(Translated("\"version\" must be a whole number, not %1"), {TypeName(*versionType)}));
        if (version[0] == '-' || version == "0")
            Refuse(Substitute(Translated("\"version\" must be %1, not %2"), {std::to_string(kPlanVersion), version}));
        if (version != std::to_string(kPlanVersion))
            Refuse(Substitute(
                // Translators: %1 is the file's version, %2 the version this program reads.
                Translated("the plan has version %1, newer than this program reads (%2); please update the program"),
                {version, std::to_string(kPlanVersion)}));
    }

    Plan ReadTop()
    {
        od::object top;
        Check(document_.get_object().get(top));
        Plan plan;
        KeySet keys;
        bool site = false, stations = false;
        std::string after;
        for (auto member : top) {
            od::field field;
            Check(std::move(member).get(field));
            const std::string_view key = Key(field, keys);
            if (key == "format" || key == "version") {
                Skim(field.value(), 1);
            } else if (key == "title") {
                plan.title = Text(field.value(), key, Place::Top(), kMaxPlanRemarks);
            } else if (key == "remarks") {
                plan.remarks = Text(field.value(), key, Place::Top(), kMaxPlanRemarks);
            } else if (key == "site") {
                plan.site = ReadSite(field.value());
                site = true;
            } else if (key == "stations") {
                plan.stations = ReadStations(field.value());
                stations = true;
            } else {
                plan.extras.push_back(Extra(field, after, 1));
                continue;
            }
            after = key;
        }
        if (!site)
            Refuse(Substitute(Translated("%1 is missing"), {Quoted("site")}));
        if (!stations)
            Refuse(Substitute(Translated("%1 is missing"), {Quoted("stations")}));
        // Texts left out take the initial ones, written with the site's
        // separator, which may come after the stations in the file.
        const PlanStation initial = InitialStation(plan.site.separator);
        for (std::size_t i = 0; i < plan.stations.size(); ++i)
            for (std::size_t t = 0; t < kStationInputs.size(); ++t)
                if (!(givenTexts_[i] & (1u << t)))
                    plan.stations[i].*kStationInputs[t].text = initial.*kStationInputs[t].text;
        return plan;
    }

    PlanSite ReadSite(od::value value)
    {
        CountValue();
        if (const od::json_type type = TypeOf(value); type != od::json_type::object)
            Refuse(Substitute(Translated("\"site\" must be an object, not %1"), {TypeName(type)}));
        const Place where = Place::Site();
        od::object object;
        Check(value.get_object().get(object));
        KeySet keys;
        std::array<std::optional<std::string>, kSiteInputs.size()> given;
        PlanSite site;
        std::string after;
        for (auto member : object) {
            od::field field;
            Check(std::move(member).get(field));
            const std::string_view key = Key(field, keys);
            if (const std::size_t at = IndexOfKey(kSiteInputs, key); at < kSiteInputs.size()) {
                given[at] = Text(field.value(), key, where);
            } else if (key == "sep") {
                site.separator = Text(field.value(), key, where);
                // The texts are read with this separator, so it must be one the
                // calculation can tell apart from the digits, signs and exponent.
                if (const std::string problem = SeparatorProblem(site.separator); !problem.empty())
                    // Translators: %1 says what the separator is instead ("a digit", "more than one character").
                    Refuse(where.Say(Substitute(Translated("\"sep\" must be one character that is not a digit, a "
                                                           "sign, E, e, a space or a control character (it is %1)"),
                                                {Translated(problem)})));
            } else {
                site.extras.push_back(Extra(field, after, 2));
                continue;
            }
            after = key;
        }
        const PlanSite initial = InitialSite(site.separator);
        for (std::size_t t = 0; t < kSiteInputs.size(); ++t)
            site.*kSiteInputs[t].text = given[t].value_or(initial.*kSiteInputs[t].text);
        return site;
    }

    std::vector<PlanStation> ReadStations(od::value value)
    {
        CountValue();
        if (const od::json_type type = TypeOf(value); type != od::json_type::array)
            Refuse(Substitute(Translated("\"stations\" must be a list, not %1"), {TypeName(type)}));
        od::array array;
        Check(value.get_array().get(array));
        std::vector<PlanStation> stations;
        for (auto element : array) {
            if (stations.size() == kMaxPlanStations)
                Refuse(Substitute(Translated("the plan has more than %1 stations; at most %1 are read"),
                                  {std::to_string(kMaxPlanStations)}));  // counted no further
            od::value item;
            Check(std::move(element).get(item));
            stations.push_back(ReadStation(item, stations.size()));
        }
        return stations;
    }

    PlanStation ReadStation(od::value value, std::size_t index)
    {
        CountValue();
        const Place where = Place::Station(index);
        if (const od::json_type type = TypeOf(value); type != od::json_type::object)
            // Translators: %1 is the station's number in the plan, %2 the kind of value it has.
            Refuse(Substitute(Translated("station %1: must be an object, not %2"),
                              {std::to_string(index + 1), TypeName(type)}));
        od::object object;
        Check(value.get_object().get(object));
        KeySet keys;
        PlanStation station;
        station.band = InitialInputs::band;
        std::uint8_t given = 0;
        const auto text = [&](std::size_t t, od::field& field, std::string_view key) {
            station.*kStationInputs[t].text = Text(field.value(), key, where);
            given |= static_cast<std::uint8_t>(1u << t);
        };
        std::string after;
        for (auto member : object) {
            od::field field;
            Check(std::move(member).get(field));
            const std::string_view key = Key(field, keys);
            if (key == "name") {
                station.name = Text(field.value(), key, where);
            } else if (key == "channel") {
                station.channel = Text(field.value(), key, where);
                if (station.channel.empty())
                    continue;  // not written back, so nothing is placed after it
            } else if (const std::size_t at = IndexOfKey(kStationInputs, key); at < kStationInputs.size()) {
                text(at, field, key);
            } else if (key == "band") {
                station.band = Band(field.value(), where);
            } else {
                station.extras.push_back(Extra(field, after, 3));
                continue;
            }
            after = key;
        }
        givenTexts_.push_back(given);
        return station;
    }

    int Band(od::value value, const Place& where)
    {
        CountValue();
        const od::json_type type = TypeOf(value);
        const std::string_view token = TrimTrailingSpace(value.raw_json_token());
        if (type == od::json_type::number && token.size() == 1 && token[0] >= '1' && token[0] <= '4')
            return token[0] - '0';
        Refuse(where.Say(
            // Translators: %1 is the value as the file writes it.
            Substitute(Translated("\"band\" must be a whole number from 1 to 4, not %1"), {SkimRaw(value, 3)})));
    }

    std::string_view bytes_;
    simdjson::padded_string padded_;
    od::parser parser_;
    od::document document_;
    bool iterated_ = false;  // the document exists: its location may be asked
    std::size_t values_ = 0;
    std::string_view rawKey_;               // of the member Key() read last
    std::vector<std::uint8_t> givenTexts_;  // for each station, which of kStationTexts the file gave
};

// A text as JSON, escaped as the plan files have always been written.
std::string JsonText(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes one object, two spaces to a level, with the unknown members read
// from the file back in their places.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, int level, const PlanExtras& extras)
        : out_(out), indent_(static_cast<std::size_t>(level) * 2, ' '), extras_(extras), written_(extras.size())
    {
        out_ += '{';
        ExtrasAfter("");
    }

    void Member(std::string_view key, const std::string& json)
    {
        Raw(JsonText(std::string(key)), json);
        ExtrasAfter(key);
    }

    // Where a member left out would be.
    void Omitted(std::string_view key) { ExtrasAfter(key); }

    const std::string& Indent() const { return indent_; }

    void End()
    {
        for (std::size_t i = 0; i < extras_.size(); ++i)
            if (!written_[i])
                Raw(extras_[i].key, extras_[i].value);
        out_ += first_ ? "}" : "\n" + indent_ + "}";
    }

private:
    void Raw(std::string_view key, std::string_view json)
    {
        out_ += first_ ? "\n" : ",\n";
        out_ += indent_;
        out_ += "  ";
        out_ += key;
        out_ += ": ";
        out_ += json;
        first_ = false;
    }

    void ExtrasAfter(std::string_view key)
    {
        for (std::size_t i = 0; i < extras_.size(); ++i) {
            if (!written_[i] && extras_[i].after == key) {
                Raw(extras_[i].key, extras_[i].value);
                written_[i] = true;
            }
        }
    }

    std::string& out_;
    std::string indent_;
    const PlanExtras& extras_;
    std::vector<bool> written_;
    bool first_ = true;
};

std::string SiteJson(const PlanSite& site)
{
    std::string out;
    ObjectWriter object(out, 1, site.extras);
    for (const auto& [input, text] : kSiteInputs)
        object.Member(KeyOf(input), JsonText(site.*text));
    object.Member("sep", JsonText(site.separator));
    object.End();
    return out;
}

std::string StationJson(const PlanStation& station)
{
    std::string out;
    ObjectWriter object(out, 2, station.extras);
    object.Member("name", JsonText(station.name));
    if (station.channel.empty())
        object.Omitted("channel");
    else
        object.Member("channel", JsonText(station.channel));
    for (const auto& [input, text] : kStationInputs)
        object.Member(KeyOf(input), JsonText(station.*text));
    object.Member("band", std::to_string(station.band));
    object.End();
    return out;
}

std::string StationsJson(const std::vector<PlanStation>& stations)
{
    if (stations.empty())
        return "[]";
    std::string out = "[";
    for (std::size_t i = 0; i < stations.size(); ++i) {
        out += i ? ",\n    " : "\n    ";
        out += StationJson(stations[i]);
    }
    return out + "\n  ]";
}

// The members of each object in the order WritePlan writes them: unknown
// members that follow known ones come out in this order too, whatever
// order the file had, so a plan read from its own writing is the same plan.
template <class Table>
std::vector<std::string_view> KeyOrder(std::initializer_list<std::string_view> before,
                                       const Table& inputs,
                                       std::initializer_list<std::string_view> after)
{
    std::vector<std::string_view> order{""};  // unknown members that come first
    order.insert(order.end(), before);
    for (const auto& member : inputs)
        order.push_back(KeyOf(member.input));
    order.insert(order.end(), after);
    return order;
}

void PutInWritingOrder(PlanExtras& extras, const std::vector<std::string_view>& order)
{
    const auto rank = [&order](const PlanExtra& extra) {
        return std::find(order.begin(), order.end(), extra.after) - order.begin();
    };
    std::stable_sort(extras.begin(), extras.end(),
                     [&rank](const PlanExtra& a, const PlanExtra& b) { return rank(a) < rank(b); });
}

void PutInWritingOrder(Plan& plan)
{
    static const std::vector<std::string_view> top = {"", "format", "version", "title", "remarks", "site", "stations"};
    static const std::vector<std::string_view> site = KeyOrder({}, kSiteInputs, {"sep"});
    static const std::vector<std::string_view> station = KeyOrder({"name", "channel"}, kStationInputs, {"band"});
    PutInWritingOrder(plan.extras, top);
    PutInWritingOrder(plan.site.extras, site);
    for (PlanStation& each : plan.stations)
        PutInWritingOrder(each.extras, station);
}

// The C library's words for the error stay as it gives them.
std::string CannotBeRead(int error)
{
    // Translators: %1 is the system's message for the error.
    return Substitute(Translated("it cannot be read: %1"), {std::strerror(error)});
}

}  // namespace

PlanReadResult ReadPlan(std::string_view bytes)
{
    if (bytes.size() > kMaxPlanBytes)
        return {std::nullopt, TooLarge(bytes.size())};
    if (bytes.starts_with("\xEF\xBB\xBF"))  // a byte order mark an editor may have added
        bytes.remove_prefix(3);
    if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {std::nullopt, Translated("the file is empty")};
    try {
        Plan plan = PlanReader(bytes).Read();
        PutInWritingOrder(plan);
        return {std::move(plan), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.message};
    }
}

PlanReadResult ReadPlanFile(const std::string& path)
{
    // Not blocking: a FIFO would wait for a writer before it could be refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {std::nullopt, CannotBeRead(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return {std::nullopt, CannotBeRead(errno)};
    if (S_ISDIR(status.st_mode))
        return {std::nullopt, Translated("it is a folder, not a file")};
    if (!S_ISREG(status.st_mode))
        return {std::nullopt,
                Translated("it is not a regular file but a pipe, device or socket; plans are read from files")};
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxPlanBytes)
        return {std::nullopt, TooLarge(static_cast<std::size_t>(status.st_size))};
    // Read as far as the file goes, a block at a time, up to one byte past
    // the limit in case it grew since: memory for the size the file has,
    // not for the largest plan allowed.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
    while (bytes.size() <= kMaxPlanBytes) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {std::nullopt, CannotBeRead(errno)};
        if (got == 0)
            break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    if (bytes.size() > kMaxPlanBytes)
        return {std::nullopt, Substitute(Translated("the file grew past %1 bytes while it was read"),
                                         {std::to_string(kMaxPlanBytes)})};
    return ReadPlan(bytes);
}

std::string WritePlan(const Plan& plan)
{
    std::string out;
    ObjectWriter document(out, 0, plan.extras);
    document.Member("format", JsonText(std::string(kPlanFormat)));
    document.Member("version", std::to_string(kPlanVersion));
    // The report's heading and remarks only when given, so that plans
    // without them stay byte for byte as older programs wrote them.
    for (const auto& [key, text] : {std::pair{"title", &plan.title}, std::pair{"remarks", &plan.remarks}}) {
        if (text->empty())
            document.Omitted(key);
        else
            document.Member(key, JsonText(*text));
    }
    document.Member("site", SiteJson(plan.site));
    document.Member("stations", StationsJson(plan.stations));
    document.End();
    return out + "\n";
}

}  // namespace vexno
