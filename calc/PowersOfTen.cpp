// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/PowersOfTen.h"

namespace vexno {

Extended ScaleByPowerOfTen(Extended value, int n)
{
    if (n == 0)
        return value;
    const bool divide = n < 0;
    // Widen before negating: -INT_MIN does not fit an int.
    const long long magnitude = divide ? -static_cast<long long>(n) : n;
    if (divide && magnitude >= 5120)
        return Extended(0);

    const long long unitsIndex = magnitude % 32;
    const long long thirtySecondsIndex = (magnitude / 32) % 16;
    const long long fiveTwelfthsIndex = magnitude / 512;
    // A factor of 10^0 is skipped; beyond the table every power is past the
    // Extended range.
    const Extended fiveTwelfths = fiveTwelfthsIndex < static_cast<long long>(kPowersOfTenFiveTwelfths.size())
                                      ? kPowersOfTenFiveTwelfths[static_cast<std::size_t>(fiveTwelfthsIndex)]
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
