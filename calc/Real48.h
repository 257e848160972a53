// The six-byte real in which the calculation keeps its working values.
#pragma once

#include <array>
#include <cstdint>

namespace vexno {

// Byte 0: exponent biased by 129 (0 means zero); bytes 1..5: 39 fraction
// bits, least significant first; byte 5 bit 7: sign.
struct Real48 {
    std::array<std::uint8_t, 6> bytes{};
    friend bool operator==(const Real48&, const Real48&) = default;
};

// Exact widening to Extended.
long double LoadReal48(const Real48& value);

// Rounds to 40 significant bits, ties away from zero. Magnitudes below the
// format's range become zero; from 2^127 up (and infinities, NaNs) it throws
// EOverflow and leaves dest unchanged.
void StoreReal48(Real48& dest, long double value);

Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                  std::uint8_t b5);

}  // namespace vexno
