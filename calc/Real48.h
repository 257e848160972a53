// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte real in which the calculation keeps its working values.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "calc/Fpu.h"

static_assert(std::endian::native == std::endian::little, "the six-byte real is read and written little-endian");

namespace vexno {

// Byte 0: exponent biased by 129 (0 means zero); bytes 1..5: 39 fraction
// bits, least significant first; byte 5 bit 7: sign.
struct Real48 {
    std::array<std::uint8_t, 6> bytes{};
    friend bool operator==(const Real48&, const Real48&) = default;
};

// Exact widening to Extended.
inline Extended LoadReal48(const Real48& value);

// Rounds to 40 significant bits, ties away from zero. Magnitudes below the
// format's range become zero; from 2^127 up (and infinities, NaNs) it throws
// EOverflow and leaves dest unchanged.
inline void StoreReal48(Real48& dest, Extended value);
// The same, returning false where StoreReal48 throws.
inline bool TryStoreReal48(Real48& dest, Extended value);
// A whole number, which always fits exactly: the same bytes as storing it
// as an Extended, without the trip through the floating-point unit.
inline void StoreWholeNumber(Real48& dest, std::int32_t value);

Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5);

namespace detail {
inline constexpr int kReal48Bias = 129;
inline constexpr std::uint64_t kReal48FractionMask = (std::uint64_t{1} << 39) - 1;
#if !VEXNO_EXTENDED_SOFT
// 2^(e - 129 - 39) for every biased exponent e.
extern const std::array<long double, 256> kReal48LoadScales;
#endif
// Throws EOverflow; out of line, off the path taken.
[[noreturn, gnu::cold]] void ThrowReal48Overflow();
}  // namespace detail

// On the x87 unit, the 40-bit significand read as an integer, times an
// exact power of two: both steps are exact, and unlike assembling the 80-bit
// pattern in memory they keep the value in registers. In software the
// pattern is assembled directly.
inline Extended LoadReal48(const Real48& value)
{
    const auto& b = value.bytes;
    if (b[0] == 0)
        return Extended(0);
    // Fraction bits 31..0 in bytes 1..4 (little-endian), 38..32 in byte 5.
    std::uint32_t low = 0;
    std::memcpy(&low, &b[1], 4);
    const std::uint64_t fraction = low | (std::uint64_t{b[5] & 0x7Fu} << 32);
#if VEXNO_EXTENDED_SOFT
    const std::uint64_t significand = ((std::uint64_t{1} << 39) | fraction) << 24;
    const int field = b[0] - detail::kReal48Bias + kExtendedBias;
    return Extended(softfloat::FromBits(static_cast<std::uint16_t>((b[5] & 0x80 ? 0x8000 : 0) | field), significand));
#else
    const auto significand = static_cast<std::int64_t>((std::uint64_t{1} << 39) | fraction);
    const long double magnitude = static_cast<long double>(significand) * detail::kReal48LoadScales[b[0]];
    return (b[5] & 0x80) ? -magnitude : magnitude;
#endif
}

// Inline so that the value reaches it in a register: passed to a call it
// would be copied through the stack in pieces the processor cannot forward.
inline bool TryStoreReal48(Real48& dest, Extended value)
{
    const ExtendedParts bits = PartsOf(value);
    const int exponentField = bits.exponentField;
    const bool negative = bits.negative;

    // Zeros and denormals (exponent field 0) are below the format's range.
    if (exponentField == 0) {
        dest = Real48{};
        return true;
    }
    // Infinities, NaNs and encodings without the integer bit (which the x87
    // unit itself rejects as invalid operands) cannot be stored.
    if (exponentField == 0x7FFF || (bits.significand >> 63) == 0)
        return false;

    int exponent = exponentField - kExtendedBias;
    // Keep 40 bits and add the highest dropped bit: ties go away from zero.
    std::uint64_t kept = (bits.significand >> 24) + ((bits.significand >> 23) & 1);
    if (kept == (std::uint64_t{1} << 40)) {
        kept = std::uint64_t{1} << 39;
        ++exponent;
    }
    const int biased = exponent + detail::kReal48Bias;
    if (biased <= 0) {
        dest = Real48{};
        return true;
    }
    if (biased >= 256)
        return false;

    // Assemble the six bytes in a register and write them once: byte 0 the
    // exponent, then 39 fraction bits, then the sign in the top bit.
    const std::uint64_t packed = static_cast<std::uint64_t>(biased) | ((kept & detail::kReal48FractionMask) << 8) |
                                 (negative ? std::uint64_t{1} << 47 : 0);
    std::memcpy(dest.bytes.data(), &packed, 6);
    return true;
}

inline void StoreWholeNumber(Real48& dest, std::int32_t value)
{
    if (value == 0) {
        dest = Real48{};
        return;
    }
    // |value| < 2^32 has at most 32 significant bits of the format's 40.
    const std::uint32_t magnitude =
        value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    const int exponent = std::bit_width(magnitude) - 1;
    const std::uint64_t fraction = (std::uint64_t{magnitude} << (39 - exponent)) & detail::kReal48FractionMask;
    const std::uint64_t packed = static_cast<std::uint64_t>(exponent + detail::kReal48Bias) | (fraction << 8) |
                                 (value < 0 ? std::uint64_t{1} << 47 : 0);
    std::memcpy(dest.bytes.data(), &packed, 6);
}

inline void StoreReal48(Real48& dest, Extended value)
{
    if (!TryStoreReal48(dest, value))
        detail::ThrowReal48Overflow();
}

}  // namespace vexno
