// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Quantities.h"

#include <algorithm>
#include <array>

namespace vexno {

std::string InitialText(CalcInput input, std::string_view separator)
{
    // A decimal text has one point at most; the text is put together in a
    // buffer and made a string once.
    const std::string_view initial = QuantityOf(input).initialText;
    if (separator == ".")  // the texts are written with it
        return std::string(initial);
    const std::size_t point = initial.find('.');
    if (point == std::string_view::npos)
        return std::string(initial);
    std::array<char, 32> buffer;
    if (initial.size() + separator.size() > buffer.size())
        return std::string(initial.substr(0, point)).append(separator).append(initial.substr(point + 1));
    char* end = std::copy(initial.begin(), initial.begin() + static_cast<std::ptrdiff_t>(point), buffer.data());
    end = std::copy(separator.begin(), separator.end(), end);
    end = std::copy(initial.begin() + static_cast<std::ptrdiff_t>(point) + 1, initial.end(), end);
    return std::string(buffer.data(), end);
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
