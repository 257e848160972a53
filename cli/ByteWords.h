// SPDX-License-Identifier: GPL-3.0-or-later
// Tests on eight bytes at once for the JSON writer's and the quick reader's
// scans: the usual tricks for a zero or small byte in a word, in portable
// C++. Each test sets the high bit of every byte it finds. A byte found
// borrows or carries into the next higher one, which may then be flagged
// without cause, but never into a lower one: so whether any byte is flagged
// is exact, and so is the lowest flag of a word loaded by LoadWord.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vexno::bytewords {

inline constexpr std::uint64_t kOnes = 0x0101010101010101, kHighs = 0x8080808080808080;

// The eight bytes at data, the first in the lowest byte of the word (the
// program runs on little-endian machines only; see calc/Real48.h).
inline std::uint64_t LoadWord(const char* data)
{
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// The bytes equal to c.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char c)
{
    const std::uint64_t x = word ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighs;
}

// The bytes below limit, which is at most 0x80.
constexpr std::uint64_t BytesBelow(std::uint64_t word, unsigned char limit)
{
    return (word - kOnes * limit) & ~word & kHighs;
}

// The bytes outside low to high, where low is at most 0x80 and high below
// 0x80.
constexpr std::uint64_t BytesOutside(std::uint64_t word, unsigned char low, unsigned char high)
{
    return ((word - kOnes * low) | (word + kOnes * static_cast<unsigned char>(0x7F - high)) | word) & kHighs;
}

// The place of the lowest flagged byte, 0 to 7; flags must not be 0.
constexpr int LowestFlagged(std::uint64_t flags)
{
    return std::countr_zero(flags) / 8;
}

}  // namespace vexno::bytewords
