// Writes JSON text of a known shape straight into a string, without building
// a document first: one line, or indented by two spaces for people.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexno {

class JsonWriter {
public:
    enum class Style { Line, Indented };

    explicit JsonWriter(std::string& out, Style style = Style::Line) : out_(out), indented_(style == Style::Indented) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next value inside an object.
    void Key(std::string_view key);
    // Any bytes: quotes, backslashes and control characters are escaped, and
    // bytes that are not UTF-8 become U+FFFD, so the text is always valid JSON.
    void String(std::string_view text);
    void Integer(std::int64_t value);
    void Null();
    // Text that is already a valid JSON value, written as it is.
    void Raw(std::string_view json);

private:
    static constexpr int kMaxDepth = 16;

    void BeforeValue();
    void Quote(std::string_view text);
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();

    std::string& out_;
    bool indented_;
    int depth_ = 0;
    bool empty_[kMaxDepth] = {};  // whether the open container at each depth has no element yet
    bool afterKey_ = false;
};

}  // namespace vexno
