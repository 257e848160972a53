// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Quantities.h"

namespace vexno {

std::string InitialText(CalcInput input, std::string_view separator)
{
    // A decimal text has one point at most.
    const std::string_view initial = QuantityOf(input).initialText;
    const std::size_t point = initial.find('.');
    if (point == std::string_view::npos)
        return std::string(initial);
    std::string text;
    text.reserve(initial.size() - 1 + separator.size());
    text.append(initial.substr(0, point)).append(separator).append(initial.substr(point + 1));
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
