// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/InputNotes.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "calc/Translation.h"

namespace vexno {

// Any Exception from ParseInteger means the text is not whole; other exception types are not
// caught and pass on to the caller.
bool IsWholeNumberText(std::string_view text)
{
    try {
        ParseInteger(text);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

std::string NotWholeNumberNote(std::string_view symbol, std::string_view text, std::string_view usedInstead)
{
    // Whole sentences, so that a translation need not glue pieces together.
    const char* pattern = nullptr;
    // Four complete patterns: empty or quoted text, each with or without the closing clause;
    // symbol R, text 15m and R = 1 km give the header's example.
    if (usedInstead.empty())
        pattern = text.empty() ? Translated("%1 is empty, which is not a whole number: it counts as 0.")
                               : Translated("%1 is '%2', which is not a whole number: it counts as 0.");
    else
        pattern = text.empty()
                      ? Translated("%1 is empty, which is not a whole number: it counts as 0, so %3 is used instead.")
                      : Translated("%1 is '%2', which is not a whole number: it counts as 0, so %3 is used instead.");
    // All three values are always passed, and a pattern without %2 or %3 leaves those unused.
    return Substitute(pattern, {symbol, text, usedInstead});
}

}  // namespace vexno
