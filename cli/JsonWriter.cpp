// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/JsonWriter.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "calc/Utf8.h"
#include "cli/ByteWords.h"

namespace vexno {
namespace {

// The bytes a JSON string cannot hold as they are, or that start a sequence
// to check: controls, the quote, the backslash and everything above ASCII.
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return table;
}();

// Whether any of the eight bytes of word needs care: below 0x20, a quote, a
// backslash or above 0x7F.
bool AnyNeedsCare(std::uint64_t word)
{
    using namespace bytewords;
    return (BytesBelow(word, 0x20) | BytesEqual(word, '"') | BytesEqual(word, '\\') | (word & kHighs)) != 0;
}

}  // namespace

void JsonWriter::NewLine()
{
    out_ += '\n';
    out_.append(static_cast<std::size_t>(2 * depth_), ' ');
}

void JsonWriter::Quote(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t plainStart = 0;  // the run of bytes since the last escape, copied in one piece
    for (std::size_t i = 0; i < text.size();) {
        if (text.size() - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + i, 8);
            if (!AnyNeedsCare(word)) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kNeedsCare[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t length = utf8::SequenceLength(text.substr(i))) {
                i += length;
                continue;
            }
        }
        out.append(text, plainStart, i - plainStart);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c >= 0x80) {
                out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
            } else {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            }
        }
        plainStart = ++i;
    }
    out.append(text, plainStart, std::string_view::npos);
    out += '"';
}

bool JsonWriter::IsPlain(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!kNeedsCare[c]) {
            ++i;
            continue;
        }
        const std::size_t length = c >= 0x80 ? utf8::SequenceLength(text.substr(i)) : 0;
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void JsonWriter::Integer(std::int64_t value)
{
    BeforeValue();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
}

}  // namespace vexno
