// SPDX-License-Identifier: GPL-3.0-or-later
// Extended powers of ten for scaling decimal numbers, applied as up to three
// factors: 10^(n mod 32), 10^(32 * ((n div 32) mod 16)), 10^(512 * (n div 512)).
#pragma once

#include <array>
#include <cstddef>

#include "calc/Fpu.h"

namespace vexno {

extern const std::array<Extended, 32> kPowersOfTenUnits;          // 10^0 .. 10^31
extern const std::array<Extended, 16> kPowersOfTenThirtySeconds;  // 10^0, 10^32 .. 10^480
extern const std::array<Extended, 10> kPowersOfTenFiveTwelfths;   // 10^0, 10^512 .. 10^4608

// value * 10^n (n > 0) or value / 10^-n (n < 0), each factor rounded once,
// in the order above. n <= -5120 gives zero. Flags are left to the caller.
// Inline: every number text is scaled, and an Extended passed to a call
// goes through memory.
inline Extended ScaleByPowerOfTen(Extended value, int n)
{
    if (n == 0)
        return value;
    const bool divide = n < 0;
    // Widen before negating: -INT_MIN does not fit an int.
    const long long magnitude = divide ? -static_cast<long long>(n) : n;
    if (divide && magnitude >= 5120)
        return Extended(0);

    const auto unitsIndex = static_cast<std::size_t>(magnitude % 32);
    const auto thirtySecondsIndex = static_cast<std::size_t>((magnitude / 32) % 16);
    const auto fiveTwelfthsIndex = static_cast<std::size_t>(magnitude / 512);
    // A factor of 10^0 is skipped; beyond the table every power is past the
    // Extended range.
    const Extended fiveTwelfths = fiveTwelfthsIndex < kPowersOfTenFiveTwelfths.size()
                                      ? kPowersOfTenFiveTwelfths[fiveTwelfthsIndex]
                                      : kExtendedInfinity;
    if (divide) {
        if (unitsIndex != 0)
            value /= kPowersOfTenUnits[unitsIndex];
        if (thirtySecondsIndex != 0)
            value /= kPowersOfTenThirtySeconds[thirtySecondsIndex];
        if (fiveTwelfthsIndex != 0)
            value /= fiveTwelfths;
    } else {
        if (unitsIndex != 0)
            value *= kPowersOfTenUnits[unitsIndex];
        if (thirtySecondsIndex != 0)
            value *= kPowersOfTenThirtySeconds[thirtySecondsIndex];
        if (fiveTwelfthsIndex != 0)
            value *= fiveTwelfths;
    }
    return value;
}

}  // namespace vexno
