// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Quantities.h"

namespace vexno {

std::string InitialText(CalcInput input, std::string_view separator)
{
    std::string text;
    for (const char c : QuantityOf(input).initialText) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
    return text;
}

}  // namespace vexno
