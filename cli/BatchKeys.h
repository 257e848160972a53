// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of a --batch line, by number, for both of its readers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/Quantities.h"

namespace vexno {

// A line's keys: the inputs' keys from the quantity table (by their
// CalcInput number), then the batch's own two.
inline constexpr int kSep = kCalcInputCount, kId = kCalcInputCount + 1;

// The inputs whose key is one letter, by that letter (most keys are).
inline constexpr std::array<std::int8_t, 128> kOneLetterKeys = [] {
    std::array<std::int8_t, 128> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kInputQuantities.size(); ++i)
        if (kInputQuantities[i].key.size() == 1)
            table[static_cast<std::size_t>(kInputQuantities[i].key[0])] = static_cast<std::int8_t>(i);
    return table;
}();

// The number of a key as written between the quotes; -1 for an unknown one.
inline int KeyOf(std::string_view key)
{
    if (key.size() == 1)
        return static_cast<unsigned char>(key[0]) < 128 ? kOneLetterKeys[static_cast<unsigned char>(key[0])] : -1;
    for (std::size_t i = 0; i < kInputQuantities.size(); ++i)
        if (kInputQuantities[i].key == key)
            return static_cast<int>(i);
    if (key == "sep")
        return kSep;
    if (key == "id")
        return kId;
    return -1;
}

}  // namespace vexno
