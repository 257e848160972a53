// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Real48.h"

#include "calc/Exceptions.h"

namespace vexno {
#if !VEXNO_EXTENDED_SOFT
namespace {

// Entry e holds 2^(e - 168), that is 2^(e - 129 - 39). For example, e = 129 gives 2^-39, so a zero
// fraction (significand 2^39) loads as exactly 1.0.
constexpr std::array<long double, 256> MakeLoadScales()
{
    std::array<long double, 256> scale{};
    long double power = 1.0L;
    for (int i = 0; i < 168; ++i)
        power /= 2;  // 2^-168, for e = 0 (never used)
    for (auto& entry : scale) {
        entry = power;
        // Each halving and doubling of a power of two is exact in long double, so every entry is
        // exact.
        power *= 2;
    }
    return scale;
}

}  // namespace

namespace detail {
constexpr std::array<long double, 256> kReal48LoadScales = MakeLoadScales();
}  // namespace detail
#endif

Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5)
{
    return Real48{{b0, b1, b2, b3, b4, b5}};
}

void detail::ThrowReal48Overflow()
{
    throw EOverflow();
}

}  // namespace vexno
