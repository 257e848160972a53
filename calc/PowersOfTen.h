// SPDX-License-Identifier: GPL-3.0-or-later
// Extended powers of ten for scaling decimal numbers, applied as up to three
// factors: 10^(n mod 32), 10^(32 * ((n div 32) mod 16)), 10^(512 * (n div 512)).
#pragma once

#include <array>

#include "calc/Fpu.h"

namespace vexno {

extern const std::array<Extended, 32> kPowersOfTenUnits;          // 10^0 .. 10^31
extern const std::array<Extended, 16> kPowersOfTenThirtySeconds;  // 10^0, 10^32 .. 10^480
extern const std::array<Extended, 10> kPowersOfTenFiveTwelfths;   // 10^0, 10^512 .. 10^4608

// value * 10^n (n > 0) or value / 10^-n (n < 0), each factor rounded once,
// in the order above. n <= -5120 gives zero. Flags are left to the caller.
Extended ScaleByPowerOfTen(Extended value, int n);

}  // namespace vexno
