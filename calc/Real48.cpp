#include "Real48.h"

#include <cstring>

#include "Exceptions.h"
#include "Fpu.h"

namespace vexno {
namespace {

constexpr int kReal48Bias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

constexpr std::array<long double, 256> MakeLoadScales()
{
    std::array<long double, 256> scale{};
    long double power = 1.0L;
    for (int i = 0; i < 168; ++i) power /= 2;  // 2^-168, for e = 0 (never used)
    for (auto& entry : scale) {
        entry = power;
        power *= 2;
    }
    return scale;
}

}  // namespace

namespace detail {
constexpr std::array<long double, 256> kReal48LoadScales = MakeLoadScales();
}  // namespace detail

Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                  std::uint8_t b5)
{
    return Real48{{b0, b1, b2, b3, b4, b5}};
}

void StoreReal48(Real48& dest, long double value)
{
    const ExtendedParts bits = PartsOf(value);
    const int exponentField = bits.exponentField;
    const bool negative = bits.negative;

    // Zeros and denormals (exponent field 0) are below the format's range.
    if (exponentField == 0) {
        dest = Real48{};
        return;
    }
    // Infinities, NaNs and encodings without the integer bit (which the x87
    // unit itself rejects as invalid operands) cannot be stored.
    if (exponentField == 0x7FFF || (bits.significand >> 63) == 0) throw EOverflow();

    int exponent = exponentField - kExtendedBias;
    // Keep 40 bits and add the highest dropped bit: ties go away from zero.
    std::uint64_t kept = (bits.significand >> 24) + ((bits.significand >> 23) & 1);
    if (kept == (std::uint64_t{1} << 40)) {
        kept = std::uint64_t{1} << 39;
        ++exponent;
    }
    const int biased = exponent + kReal48Bias;
    if (biased <= 0) {
        dest = Real48{};
        return;
    }
    if (biased >= 256) throw EOverflow();

    // Assemble the six bytes in a register and write them once: byte 0 the
    // exponent, then 39 fraction bits, then the sign in the top bit.
    const std::uint64_t packed = static_cast<std::uint64_t>(biased) | ((kept & kFractionMask) << 8) |
                                 (negative ? std::uint64_t{1} << 47 : 0);
    std::memcpy(dest.bytes.data(), &packed, 6);
}

}  // namespace vexno
