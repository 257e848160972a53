#include "JsonWriter.h"

#include <cassert>
#include <charconv>

namespace vexno {
namespace {

// Length of the well-formed UTF-8 sequence at the start of text, 0 if the
// bytes there are not one (overlong forms, surrogates and values above
// U+10FFFF included).
std::size_t Utf8SequenceAt(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

}  // namespace

void JsonWriter::NewLine()
{
    out_ += '\n';
    out_.append(static_cast<std::size_t>(2 * depth_), ' ');
}

void JsonWriter::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (depth_ == 0)
        return;
    if (!empty_[depth_])
        out_ += ',';
    empty_[depth_] = false;
    if (indented_)
        NewLine();
}

void JsonWriter::Open(char bracket)
{
    BeforeValue();
    out_ += bracket;
    ++depth_;
    assert(depth_ < kMaxDepth);
    empty_[depth_] = true;
}

void JsonWriter::Close(char bracket)
{
    const bool wasEmpty = empty_[depth_];
    --depth_;
    if (indented_ && !wasEmpty)
        NewLine();
    out_ += bracket;
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    Quote(key);
    out_ += indented_ ? ": " : ":";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view text)
{
    BeforeValue();
    Quote(text);
}

void JsonWriter::Quote(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    std::size_t plainStart = 0;  // the run of bytes since the last escape, copied in one piece
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = Utf8SequenceAt(text.substr(i))) {
                i += length;
                continue;
            }
        }
        out_.append(text, plainStart, i - plainStart);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c >= 0x80) {
                out_ += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
            } else {
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 0xF];
            }
        }
        plainStart = ++i;
    }
    out_.append(text, plainStart, std::string_view::npos);
    out_ += '"';
}

void JsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

void JsonWriter::Null()
{
    Raw("null");
}

void JsonWriter::Raw(std::string_view json)
{
    BeforeValue();
    out_ += json;
}

}  // namespace vexno
