// SPDX-License-Identifier: GPL-3.0-or-later
// Which characters can be the decimal separator, and the default one: the
// separator of the user's locale, as the C library's locale data gives it.
// The window and vexno-calc both take their default from here, so the two
// programs always agree.
#pragma once

#include <string>
#include <string_view>

namespace vexno {

// Empty when the UTF-8 text can be the decimal separator; otherwise what it
// is instead ("a digit", "more than one character", ...). A separator must be
// one Unicode character that cannot be read as part of a number or hide in
// a text: not E or e, nor any digit, numeral, sign, dash, space, combining
// mark, control or invisible formatting character (bidirectional ones among
// them), private-use or unassigned code point (calc/SeparatorCharacters.h).
// The phrase is English and marked for the catalogues: where people read
// it, it is Translated.
std::string SeparatorProblem(std::string_view separator);

// Whether SeparatorProblem finds nothing wrong with the separator. Cheap for
// the separators in daily use, which a batch checks on every line.
bool IsUsableSeparator(std::string_view separator);

// The phrase callers put before a SeparatorProblem.
inline constexpr std::string_view kSeparatorRule =
    "must be one character that is not a digit, a sign, E, e, a space or a control character";

struct LocaleSeparator {
    std::string separator;  // UTF-8, always usable: '.' when the locale's cannot be used
    std::string warning;    // why the locale's own separator was not taken; empty when it was
};

// The decimal separator of the named locale ("de_DE.UTF-8"); an empty name,
// or one the system cannot load, means the user's locale (LC_ALL, LC_NUMERIC,
// LANG). The process's own C locale is left as it is.
LocaleSeparator LocaleDecimalSeparator(const std::string& localeName = {});

}  // namespace vexno
