// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/PowersOfTen.h"

#include <limits>

namespace vexno {

long double ScaleByPowerOfTen(long double value, int n)
{
    if (n == 0)
        return value;
    const bool divide = n < 0;
    // Widen before negating: -INT_MIN does not fit an int.
    const long long magnitude = divide ? -static_cast<long long>(n) : n;
    if (divide && magnitude >= 5120)
        return 0.0L;

    const long long unitsIndex = magnitude % 32;
    const long long thirtySecondsIndex = (magnitude / 32) % 16;
    const long long fiveTwelfthsIndex = magnitude / 512;
    // A factor of 10^0 is skipped; beyond the table every power is past the
    // Extended range.
    const long double fiveTwelfths = fiveTwelfthsIndex < static_cast<long long>(kPowersOfTenFiveTwelfths.size())
                                         ? kPowersOfTenFiveTwelfths[fiveTwelfthsIndex]
                                         : std::numeric_limits<long double>::infinity();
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
