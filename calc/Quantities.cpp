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

std::optional<int> ParseBand(std::string_view text)
{
    for (std::size_t i = 0; i < kBandCaptions.size(); ++i) {
        if (text == kBandCaptions[i])
            return static_cast<int>(i) + 1;
        if (text.size() == 1 && text[0] == static_cast<char>('1' + i))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace vexno
