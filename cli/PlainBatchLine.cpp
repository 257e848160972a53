// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlainBatchLine.h"

#include <cstdint>

#include "calc/DecimalSeparator.h"
#include "cli/BatchKeys.h"
#include "plan/JsonSyntax.h"

namespace vexno {
namespace {

// A cursor over the line. Every check is bounded by the line's end; a byte
// it does not expect makes the whole line the full reader's.
class PlainCursor {
public:
    explicit PlainCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    bool AtEnd() const { return at_ == end_; }
    char Peek() const { return *at_; }

    void SkipSpace()
    {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n'))
            ++at_;
    }

    bool Take(char c)
    {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }

    // A string of printable ASCII without escapes: the text between its
    // quotes. (Such a string is valid JSON whatever else the line holds;
    // anything beyond ASCII would need the UTF-8 check the parser makes.)
    bool PlainString(std::string_view& text)
    {
        if (!Take('"'))
            return false;
        const char* start = at_;
        while (at_ < end_ && *at_ != '"') {
            const auto c = static_cast<unsigned char>(*at_);
            if (c < 0x20 || c > 0x7E || c == '\\')
                return false;
            ++at_;
        }
        if (at_ == end_)
            return false;
        text = std::string_view(start, static_cast<std::size_t>(at_ - start));
        ++at_;
        return true;
    }

    // A number as written, up to the next byte that cannot be part of one.
    bool Number(std::string_view& token)
    {
        const char* start = at_;
        while (at_ < end_ && ((*at_ >= '0' && *at_ <= '9') || *at_ == '-' || *at_ == '+' || *at_ == '.' ||
                              *at_ == 'e' || *at_ == 'E'))
            ++at_;
        token = std::string_view(start, static_cast<std::size_t>(at_ - start));
        return IsJsonNumber(token) && EndsValue();
    }

    // The id as written: a number or a plain string.
    bool Id(std::string_view& raw)
    {
        if (AtEnd())
            return false;
        if (Peek() != '"')
            return Number(raw);
        const char* start = at_;
        std::string_view text;
        if (!PlainString(text))
            return false;
        raw = std::string_view(start, static_cast<std::size_t>(at_ - start));
        return true;
    }

    // A band: one digit from 0 to 4, alone.
    bool Band(int& band)
    {
        if (at_ == end_ || *at_ < '0' || *at_ > '4')
            return false;
        band = *at_++ - '0';
        return EndsValue();
    }

private:
    // Whether a number may end here: at the line's end, white space or the
    // next punctuation.
    bool EndsValue() const
    {
        return at_ == end_ || *at_ == ' ' || *at_ == '\t' || *at_ == '\r' || *at_ == '\n' || *at_ == ',' || *at_ == '}';
    }

    const char* at_;
    const char* end_;
};

bool ReadValue(PlainCursor& cursor, int index, BatchLine& line)
{
    if (index == kId)
        return cursor.Id(line.rawId);
    if (index == kSep) {
        std::string_view separator;
        if (!cursor.PlainString(separator) || !IsUsableSeparator(separator))
            return false;
        line.texts.separator = separator;
        return true;
    }
    const auto input = static_cast<CalcInput>(index);
    switch (QuantityOf(input).kind) {
    case QuantityKind::WholeNumber: return cursor.PlainString(line.texts.Text(input));
    case QuantityKind::DecimalText: return cursor.PlainString(line.texts.OptionalText(input).emplace());
    default: return cursor.Band(line.texts.band);
    }
}

}  // namespace

bool ReadPlainLine(std::string_view text, BatchLine& line)
{
    line.rawId = {};
    line.texts = {};
    line.problem.clear();
    PlainCursor cursor(text);
    cursor.SkipSpace();
    if (!cursor.Take('{'))
        return false;
    cursor.SkipSpace();
    std::uint32_t seen = 0;
    if (!cursor.Take('}')) {
        do {
            cursor.SkipSpace();
            std::string_view key;
            if (!cursor.PlainString(key))
                return false;
            const int index = KeyOf(key);
            if (index < 0 || (seen & (1u << index)))
                return false;
            seen |= 1u << index;
            cursor.SkipSpace();
            if (!cursor.Take(':'))
                return false;
            cursor.SkipSpace();
            if (!ReadValue(cursor, index, line))
                return false;
            cursor.SkipSpace();
        } while (cursor.Take(','));
        if (!cursor.Take('}'))
            return false;
    }
    cursor.SkipSpace();
    return cursor.AtEnd();
}

}  // namespace vexno
