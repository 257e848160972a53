// SPDX-License-Identifier: GPL-3.0-or-later
// How a plan takes a typed input text: by the main window's rules, with one
// convenience the window does not have. A number followed by the column's
// unit or a decimal multiple of it ("78 km", "20 kW") becomes the plain
// number in the column's unit ("78", "20000"), so that it computes as typed.
// Any other text the quantity does not take stays as typed and is marked,
// with a note that quotes it and says what the run uses instead.
#pragma once

#include <string>
#include <string_view>

#include "calc/Calculate.h"

namespace vexno {

// The text with its unit taken off and the number scaled to the column's
// unit, written with the separator. The text unchanged when it has no unit
// the column knows, or when the scaled number would not be taken either
// (half a metre in a column of whole kilometres).
std::string WithoutUnit(CalcInput input, std::string_view text, std::string_view separator);

// Whether the quantity takes the text as the main window would: a whole
// number for the spin box inputs, a number with the separator for m (or
// "auto") and beta*.
bool TakesText(CalcInput input, std::string_view text, std::string_view separator);

// For a text the quantity does not take: what the run makes of it, quoting
// the text ("R is '78 km', which is not a whole number: it counts as 0, so
// R = 1 km is used instead."). Empty for a text it takes.
std::string InputTextNote(CalcInput input, std::string_view text, std::string_view separator);

}  // namespace vexno
