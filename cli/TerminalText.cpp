// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TerminalText.h"

#include <cstdint>

#include "calc/Utf8.h"

namespace vexno {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069.
bool IsBidiControl(std::int32_t point)
{
    return point == 0x061C || point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069);
}

// Writes the most significant nibble first. For example, value 0x1B with 2 digits shifts by 4 and
// then 0, giving "1b".
void AppendHex(std::string& out, std::uint32_t value, int digits)
{
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

}  // namespace

std::string TerminalSafe(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text[0]);
        const std::size_t length = utf8::SequenceLength(text);
        // A length of 0 marks a byte that does not start a valid sequence. Only that one byte is
        // escaped, and the scan resumes at the next byte.
        if (length == 0) {
            out += "\\x";
            AppendHex(out, lead, 2);
            text.remove_prefix(1);
            continue;
        }
        const std::int32_t point = utf8::CodePoint(text, length);
        if (point == '\n') {
            out += "\\n";
        } else if (point == '\t') {
            out += "\\t";
        } else if (point == '\r') {
            out += "\\r";
        } else if (point < 0x20 || point == 0x7F) {
            out += "\\x";
            AppendHex(out, static_cast<std::uint32_t>(point), 2);
        } else if ((point >= 0x80 && point <= 0x9F) || IsBidiControl(point)) {
            out += "\\u";
            AppendHex(out, static_cast<std::uint32_t>(point), 4);
        } else {
            // Any other character keeps its original UTF-8 bytes.
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace vexno
