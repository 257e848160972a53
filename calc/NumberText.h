// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: reading decimal and integer texts, writing results.
// Texts are UTF-8; the decimal separator is one Unicode character.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Fpu.h"

namespace vexno {

// Every text is read and written with the decimal separator the caller
// passes: one character of UTF-8. There is no separator of the program's
// own here; each front end keeps the one it shows.

// Whether the text is exactly one UTF-8 character.
bool IsOneCharacter(std::string_view text);
// The separator itself when it can be one (SeparatorProblem finds nothing
// wrong with it), else ".".
std::string_view UsableSeparator(std::string_view separator);

// Decimal text to Extended; throws EConvertError.
Extended ParseDecimal(std::string_view text, std::string_view separator);
// The same, empty where ParseDecimal throws: for callers to whom a text that
// is not a number is a common outcome rather than an exception.
std::optional<Extended> TryParseDecimal(std::string_view text, std::string_view separator);

// General format, 15 significant digits; never fails.
std::string FormatGeneral(Extended value, std::string_view separator);

// The same text in a fixed buffer, for callers that must not allocate. At
// most 26 bytes with a one-character separator (up to 4 bytes of UTF-8).
class GeneralText {
public:
    std::string_view view() const { return {chars_.data(), size_}; }
    void Clear() { size_ = 0; }
    GeneralText& Append(std::string_view part)
    {
        part.copy(chars_.data() + size_, part.size());
        size_ += part.size();
        return *this;
    }
    GeneralText& AppendZeros(int count)
    {
        for (int i = 0; i < count; ++i)
            chars_[size_++] = '0';
        return *this;
    }

private:
    std::array<char, 32> chars_;  // only the first size_ are ever read
    std::size_t size_ = 0;
};
// Writes into text, replacing what it held. Filled in place: a returned copy
// would be read back in wide loads right after its bytes were written one by
// one, which the processor cannot serve from its store buffer.
void FormatGeneralText(Extended value, std::string_view separator, GeneralText& text);

// Nearest integer, ties to even; throws EInvalidOp outside 32 bits.
std::int32_t RoundToInteger(Extended value);
std::string FormatInteger(std::int32_t value);
// The same text in a fixed buffer, for callers that must not allocate.
void FormatIntegerText(std::int32_t value, GeneralText& text);

// Decimal or $hex text to a 32-bit integer; throws EConvertError.
std::int32_t ParseInteger(std::string_view text);

// A spin box's Value: its text read as an integer, minValue if unreadable.
std::int32_t ReadSpinEditValue(std::string_view text, std::int32_t minValue = 0);

}  // namespace vexno
