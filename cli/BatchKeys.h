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

// The key of each number as a line writes it.
constexpr std::string_view KeyName(int index)
{
    if (index < kCalcInputCount)
        return kInputQuantities[static_cast<std::size_t>(index)].key;
    return index == kSep ? "sep" : "id";
}

// Where a key of two or more letters may be found in kLongerKeys: a slot no
// two keys share, so that one comparison tells whether a key is known.
constexpr std::size_t LongerKeySlot(std::string_view key)
{
    return (static_cast<unsigned char>(key[0]) + 3u * static_cast<unsigned char>(key[1]) + 7u * key.size()) % 64;
}

// The keys of two or more letters, by their slot.
inline constexpr std::array<std::int8_t, 64> kLongerKeys = [] {
    std::array<std::int8_t, 64> table{};
    table.fill(-1);
    for (int index = 0; index <= kId; ++index) {
        const std::string_view key = KeyName(index);
        if (key.size() < 2)
            continue;
        std::int8_t& slot = table[LongerKeySlot(key)];
        if (slot >= 0)
            throw "two keys share a slot: change LongerKeySlot";
        slot = static_cast<std::int8_t>(index);
    }
    return table;
}();

// The number of a key as written between the quotes; -1 for an unknown one.
inline int KeyOf(std::string_view key)
{
    if (key.size() == 1)
        return static_cast<unsigned char>(key[0]) < 128 ? kOneLetterKeys[static_cast<unsigned char>(key[0])] : -1;
    if (key.empty())
        return -1;
    const int index = kLongerKeys[LongerKeySlot(key)];
    return index >= 0 && KeyName(index) == key ? index : -1;
}

}  // namespace vexno
