// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/InputNotes.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"

namespace vexno {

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
    std::string note(symbol);
    if (text.empty())
        note += " is empty";
    else
        note += " is '" + std::string(text) + "'";
    note += ", which is not a whole number: it counts as 0";
    if (!usedInstead.empty())
        note += ", so " + std::string(usedInstead) + " is used instead";
    note += '.';
    return note;
}

}  // namespace vexno
