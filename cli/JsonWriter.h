// SPDX-License-Identifier: GPL-3.0-or-later
// Writes JSON text of a known shape straight into a string, without building
// a document first: one line, or indented by two spaces for people.
#pragma once

#include <cassert>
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
    // The key of the next value inside an object: a name of the fixed shape,
    // plain ASCII without quotes, backslashes or controls, written as it is.
    void Key(std::string_view key)
    {
        BeforeValue();
        out_ += '"';
        out_ += key;
        out_ += indented_ ? "\": " : "\":";
        afterKey_ = true;
    }
    // Any bytes: quotes, backslashes and control characters are escaped, and
    // bytes that are not UTF-8 become U+FFFD, so the text is always valid JSON.
    void String(std::string_view text)
    {
        BeforeValue();
        Quote(out_, text);
    }
    // Whether String writes the text as it is: valid UTF-8 without quotes,
    // backslashes or control characters.
    static bool IsPlain(std::string_view text);
    // What String writes, appended to out: for writers of a fixed shape that
    // put their keys and brackets in themselves.
    static void Quote(std::string& out, std::string_view text);
    void Integer(std::int64_t value);
    void Null() { Raw("null"); }
    // Text that is already a valid JSON value, written as it is.
    void Raw(std::string_view json)
    {
        BeforeValue();
        out_ += json;
    }

private:
    static constexpr int kMaxDepth = 16;

    void BeforeValue()
    {
        if (afterKey_) {
            afterKey_ = false;
        } else if (depth_ > 0) {
            if (!empty_[depth_])
                out_ += ',';
            empty_[depth_] = false;
            if (indented_)
                NewLine();
        }
    }
    void Open(char bracket)
    {
        BeforeValue();
        out_ += bracket;
        ++depth_;
        assert(depth_ < kMaxDepth);
        empty_[depth_] = true;
    }
    void Close(char bracket)
    {
        const bool wasEmpty = empty_[depth_];
        --depth_;
        if (indented_ && !wasEmpty)
            NewLine();
        out_ += bracket;
    }
    void NewLine();

    std::string& out_;
    bool indented_;
    int depth_ = 0;
    bool empty_[kMaxDepth] = {};  // whether the open container at each depth has no element yet
    bool afterKey_ = false;
};

}  // namespace vexno
