// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PlainBatchLine.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "calc/DecimalSeparator.h"
#include "cli/BatchKeys.h"
#include "cli/ByteWords.h"
#include "plan/JsonSyntax.h"

namespace vexno {
namespace {

using namespace bytewords;

// The case of a line without keys, copied in one piece (an assignment of
// the constant is made as a fill and many stores).
constexpr CaseTexts kNoTexts{};
static_assert(std::is_trivially_copyable_v<CaseTexts>);

// How a key's value is read, by the key's number.
enum class ValueKind : std::uint8_t { Text, OptionalText, Band, Separator, Id };
constexpr std::array<ValueKind, kId + 1> kValueKinds = [] {
    std::array<ValueKind, kId + 1> kinds{};
    for (int index = 0; index < kCalcInputCount; ++index) {
        switch (kInputQuantities[static_cast<std::size_t>(index)].kind) {
        case QuantityKind::WholeNumber: kinds[static_cast<std::size_t>(index)] = ValueKind::Text; break;
        case QuantityKind::DecimalText: kinds[static_cast<std::size_t>(index)] = ValueKind::OptionalText; break;
        default: kinds[static_cast<std::size_t>(index)] = ValueKind::Band;
        }
    }
    kinds[kSep] = ValueKind::Separator;
    kinds[kId] = ValueKind::Id;
    return kinds;
}();

// The keys of two to seven letters as words of their bytes (as LoadWord
// gives them), by number; 0 for the others.
constexpr std::array<std::uint64_t, kId + 1> kKeyWords = [] {
    std::array<std::uint64_t, kId + 1> words{};
    for (int index = 0; index <= kId; ++index) {
        const std::string_view key = KeyName(index);
        if (key.size() >= 2 && key.size() < 8)
            for (std::size_t i = key.size(); i-- > 0;)
                words[static_cast<std::size_t>(index)] =
                    words[static_cast<std::size_t>(index)] << 8 | static_cast<unsigned char>(key[i]);
    }
    return words;
}();

bool IsSpace(char c)
{
    constexpr std::uint64_t kSpaces = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n';
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' && (kSpaces >> byte & 1);
}

// The bytes that end the body of a plain string: its closing quote, or one
// that leaves the line to the parser (a control, a backslash, or anything
// beyond printable ASCII, which would need the UTF-8 check the parser
// makes).
std::uint64_t StringStops(std::uint64_t word)
{
    return BytesOutside(word, 0x20, 0x7E) | BytesEqual(word, '"') | BytesEqual(word, '\\');
}

// The bytes from a comma to a one-letter key's text, as a line without
// spaces and one with a space after each colon and comma write them, '?'
// for the key: its bytes and which of them to compare, as LoadWord gives
// them.
struct MemberStart {
    std::uint64_t bytes = 0, mask = 0;
    int size = 0, letterAt = 0;
};

constexpr MemberStart MemberStartOf(std::string_view layout)
{
    MemberStart start;
    start.size = static_cast<int>(layout.size());
    for (std::size_t i = layout.size(); i-- > 0;) {
        const bool letter = layout[i] == '?';
        start.bytes = start.bytes << 8 | (letter ? 0 : static_cast<unsigned char>(layout[i]));
        start.mask = start.mask << 8 | (letter ? 0 : 0xFF);
        if (letter)
            start.letterAt = static_cast<int>(i);
    }
    return start;
}

constexpr MemberStart kMemberStarts[] = {MemberStartOf(R"(, "?": ")"), MemberStartOf(R"(,"?":")")};

// A cursor over the line. Every read is bounded by the line's end; a byte
// it does not expect makes the whole line the full reader's.
class PlainCursor {
public:
    explicit PlainCursor(std::string_view text) : begin_(text.data()), at_(text.data()), end_(text.data() + text.size())
    {
    }

    bool AtEnd() const { return at_ == end_; }

    // Most lines have no space between their tokens or one.
    void SkipSpace()
    {
        while (at_ != end_ && IsSpace(*at_))
            ++at_;
    }

    bool Take(char c)
    {
        if (at_ == end_ || *at_ != c)
            return false;
        ++at_;
        return true;
    }

    // The punctuation c after any white space.
    bool TakeAfterSpace(char c)
    {
        if (Take(c))
            return true;
        SkipSpace();
        return Take(c);
    }

    // A string of printable ASCII without escapes: the text between its
    // quotes. (Such a string is valid JSON whatever else the line holds.)
    bool PlainString(std::string_view& text)
    {
        if (!Take('"'))
            return false;
        const char* start = at_;
        for (;;) {
            if (at_ == end_)
                return false;
            // Past the line's end the word holds zeros, which stop the text
            // as controls do.
            if (const std::uint64_t stops = StringStops(WordAt(at_))) {
                at_ += LowestFlagged(stops);
                break;
            }
            at_ += 8;
        }
        if (at_ == end_ || *at_ != '"')
            return false;
        text = std::string_view(start, static_cast<std::size_t>(at_ - start));
        ++at_;
        return true;
    }

    // After a member, the number of the next one's key when the next bytes
    // are a comma, a one-letter key whose value is a text, its colon and the
    // text's opening quote, written as most lines write them (see
    // kMemberStarts); the cursor is left at that quote. -1 without a move
    // for anything else.
    int NextKeyBeforeText()
    {
        if (end_ - at_ < 8)
            return -1;
        const std::uint64_t word = LoadWord(at_);
        for (const MemberStart& start : kMemberStarts) {
            if ((word & start.mask) != start.bytes)
                continue;
            const auto letter = static_cast<unsigned char>(word >> (8 * start.letterAt));
            const int index = letter < 128 ? kOneLetterKeys[letter] : -1;
            if (index < 0 || kValueKinds[static_cast<std::size_t>(index)] > ValueKind::OptionalText)
                return -1;
            at_ += start.size - 1;
            return index;
        }
        return -1;
    }

    // A key: its number, or -1 when it is unknown or not a plain string.
    int Key()
    {
        // Most keys are one letter, found without a scan, and the others
        // fit in a word with their closing quote.
        if (end_ - at_ >= 3 && at_[0] == '"' && at_[2] == '"') {
            const auto letter = static_cast<unsigned char>(at_[1]);
            at_ += 3;
            return letter < 128 ? kOneLetterKeys[letter] : -1;
        }
        if (end_ - at_ < 2 || *at_ != '"')
            return -1;
        const std::uint64_t word = WordAt(at_ + 1);
        const std::uint64_t stops = StringStops(word);
        if (stops == 0) {
            std::string_view key;
            return PlainString(key) ? KeyOf(key) : -1;
        }
        const int size = LowestFlagged(stops);
        if ((word >> (8 * size) & 0xFF) != '"' || size < 2)
            return -1;
        const std::string_view key(at_ + 1, static_cast<std::size_t>(size));
        const int index = kLongerKeys[LongerKeySlot(key)];
        if (index < 0 || KeyName(index).size() != key.size() ||
            kKeyWords[static_cast<std::size_t>(index)] != (word & ((std::uint64_t{1} << (8 * size)) - 1)))
            return -1;
        at_ += size + 2;
        return index;
    }

    // A number as written, up to the next byte that cannot be part of one.
    bool Number(std::string_view& token)
    {
        const char* start = at_;
        // Most are whole numbers without a sign: valid when they do not
        // start with a zero, or are one.
        while (at_ != end_ && IsDigit(*at_))
            ++at_;
        if (at_ == end_ || !IsNumberPunctuation(*at_)) {
            token = std::string_view(start, static_cast<std::size_t>(at_ - start));
            return !token.empty() && (token[0] != '0' || token.size() == 1) && EndsValue();
        }
        while (at_ != end_ && (IsDigit(*at_) || IsNumberPunctuation(*at_)))
            ++at_;
        token = std::string_view(start, static_cast<std::size_t>(at_ - start));
        return IsJsonNumber(token) && EndsValue();
    }

    // The id as written: a number or a plain string.
    bool Id(std::string_view& raw)
    {
        if (AtEnd())
            return false;
        if (*at_ != '"')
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
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsNumberPunctuation(char c) { return c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

    // Whether a number may end here: at the line's end, white space or the
    // next punctuation.
    bool EndsValue() const { return at_ == end_ || IsSpace(*at_) || *at_ == ',' || *at_ == '}'; }

    // The eight bytes from at (which is before the end), with zeros for
    // those past the line's end. Near the end the word is loaded from the
    // line's last eight bytes when it has that many, not bytes by bytes.
    std::uint64_t WordAt(const char* at) const
    {
        const auto left = static_cast<std::size_t>(end_ - at);
        if (left >= 8)
            return LoadWord(at);
        if (end_ - begin_ >= 8)
            return LoadWord(end_ - 8) >> (8 * (8 - left));
        char bytes[8] = {};
        std::memcpy(bytes, at, left);
        return LoadWord(bytes);
    }

    const char* begin_;
    const char* at_;
    const char* end_;
};

bool ReadValue(PlainCursor& cursor, int index, BatchLine& line)
{
    switch (kValueKinds[static_cast<std::size_t>(index)]) {
    case ValueKind::Text: return cursor.PlainString(line.texts.Text(static_cast<CalcInput>(index)));
    case ValueKind::OptionalText:
        return cursor.PlainString(line.texts.OptionalText(static_cast<CalcInput>(index)).emplace());
    case ValueKind::Band: return cursor.Band(line.texts.band);
    case ValueKind::Separator: {
        std::string_view separator;
        if (!cursor.PlainString(separator) || !IsUsableSeparator(separator))
            return false;
        line.texts.separator = separator;
        return true;
    }
    default: return cursor.Id(line.rawId);
    }
}

}  // namespace

bool ReadPlainLine(std::string_view text, BatchLine& line)
{
    line.rawId = {};
    std::memcpy(static_cast<void*>(&line.texts), &kNoTexts, sizeof kNoTexts);
    line.problem.clear();
    PlainCursor cursor(text);
    if (!cursor.TakeAfterSpace('{'))
        return false;
    std::uint32_t seen = 0;
    if (!cursor.TakeAfterSpace('}')) {
        for (int index = -1;;) {
            if (index < 0) {
                cursor.SkipSpace();
                index = cursor.Key();
                if (index < 0 || !cursor.TakeAfterSpace(':'))
                    return false;
                cursor.SkipSpace();
            }
            if (seen & (1u << index))
                return false;
            seen |= 1u << index;
            if (!ReadValue(cursor, index, line))
                return false;
            index = cursor.NextKeyBeforeText();
            if (index < 0 && !cursor.TakeAfterSpace(','))
                break;
        }
        if (!cursor.Take('}'))
            return false;
    }
    cursor.SkipSpace();
    return cursor.AtEnd();
}

}  // namespace vexno
