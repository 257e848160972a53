#include "PowersOfTen.h"

#include <limits>

namespace vexno {

long double ScaleByPowerOfTen(long double value, int n)
{
    if (n == 0) return value;
    const bool divide = n < 0;
    // Widen before negating: -INT_MIN does not fit an int.
    const long long magnitude = divide ? -static_cast<long long>(n) : n;
    if (divide && magnitude >= 5120) return 0.0L;

    const long double units = kPowersOfTenUnits[magnitude % 32];
    const long double thirtySeconds = kPowersOfTenThirtySeconds[(magnitude / 32) % 16];
    const long long bigIndex = magnitude / 512;
    // Beyond the table every power is past the Extended range.
    const long double fiveTwelfths = bigIndex < static_cast<long long>(kPowersOfTenFiveTwelfths.size())
                                         ? kPowersOfTenFiveTwelfths[bigIndex]
                                         : std::numeric_limits<long double>::infinity();

    for (const long double factor : {units, thirtySeconds, fiveTwelfths}) {
        if (factor == 1.0L) continue;
        value = divide ? value / factor : value * factor;
    }
    return value;
}

}  // namespace vexno
