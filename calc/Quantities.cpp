// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Quantities.h"

namespace vexno {

std::string InitialText(CalcInput input, std::string_view separator)
{
    // The texts are written with the point, and a decimal text has one at most.
    const std::string_view initial = QuantityOf(input).initialText;
    const std::size_t point = initial.find('.');
    if (separator == "." || point == std::string_view::npos)
        return std::string(initial);
    std::string text(initial.substr(0, point));
    text += separator;
    text += initial.substr(point + 1);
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
