// SPDX-License-Identifier: GPL-3.0-or-later
// Which Unicode characters cannot be a decimal separator, by their general
// category: a separator must not read as part of a number, hide, or change
// how the text around it is shown.
#pragma once

#include <cstdint>
#include <span>

namespace vexno {

enum class CharacterKind : std::uint8_t {
    Accepted,
    Digit,       // Nd
    Numeral,     // No, Nl: superscripts, fractions, roman numerals
    Mark,        // Mn, Mc, Me: combines with the character before it
    Format,      // Cf: invisible, bidirectional controls among them
    Space,       // Zs, Zl, Zp
    Control,     // Cc
    PrivateUse,  // Co
    Surrogate,   // Cs: never a character of well-formed UTF-8
    Unassigned,  // Cn, noncharacters among them
    Sign,        // dashes and the characters that read as plus or minus
};

// The kind of a code point (U+0000 to U+10FFFF); beyond them, Unassigned.
CharacterKind SeparatorCharacterKind(std::int32_t point);

// The table behind it, written by scripts/gen-separator-characters.py:
// each entry is the first code point of a run of one kind, shifted left by
// eight, with the kind in the low byte; entries are in ascending order.
constexpr std::uint32_t SeparatorCharacterRun(std::uint32_t first, CharacterKind kind)
{
    return first << 8 | static_cast<std::uint8_t>(kind);
}
extern const std::span<const std::uint32_t> kSeparatorCharacterRuns;
// The Unicode version the table was written from.
extern const char kSeparatorCharacterUnicodeVersion[];

}  // namespace vexno
