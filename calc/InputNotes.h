// SPDX-License-Identifier: GPL-3.0-or-later
// Notes that tell the user honestly what a run made of a spin box whose
// text is not a whole number: it reads as 0, silently as the window always
// has, but the warnings and failure accounts that follow from it say so.
#pragma once

#include <string>
#include <string_view>

namespace vexno {

// Whether a spin box's text reads as a whole number (ParseInteger takes it).
bool IsWholeNumberText(std::string_view text);

// What a run uses in place of an R or f below 1, as the notes name it.
inline constexpr std::string_view kRUsedInstead = "R = 1 km";
inline constexpr std::string_view kFUsedInstead = "f = 100 MHz";

// "R is '15m', which is not a whole number: it counts as 0, so R = 1 km is
// used instead", for the input with the given symbol. usedInstead
// ("R = 1 km") may be empty: the note then ends after "counts as 0".
std::string NotWholeNumberNote(std::string_view symbol, std::string_view text, std::string_view usedInstead = {});

}  // namespace vexno
