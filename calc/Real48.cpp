#include "Real48.h"

#include <cstring>

#include "Exceptions.h"

namespace vexno {
namespace {

// The x87 80-bit layout: 64-bit significand with explicit integer bit, then
// sign and 15-bit exponent biased by 16383.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

constexpr int kExtendedBias = 16383;
constexpr int kReal48Bias = 129;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

ExtendedBits BitsOf(long double value)
{
    ExtendedBits bits{};
    std::memcpy(&bits.significand, &value, 8);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return bits;
}

long double FromBits(ExtendedBits bits)
{
    long double value = 0.0L;
    std::memcpy(&value, &bits.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &bits.signAndExponent, 2);
    return value;
}

}  // namespace

Real48 MakeReal48(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4,
                  std::uint8_t b5)
{
    return Real48{{b0, b1, b2, b3, b4, b5}};
}

long double LoadReal48(const Real48& value)
{
    const auto& b = value.bytes;
    if (b[0] == 0) return 0.0L;
    std::uint64_t fraction = 0;
    for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
    fraction &= kFractionMask;
    const bool negative = (b[5] & 0x80) != 0;
    ExtendedBits bits{};
    bits.significand = (std::uint64_t{1} << 63) | (fraction << 24);
    bits.signAndExponent = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (b[0] - kReal48Bias + kExtendedBias));
    return FromBits(bits);
}

void StoreReal48(Real48& dest, long double value)
{
    const ExtendedBits bits = BitsOf(value);
    const int exponentField = bits.signAndExponent & 0x7FFF;
    const bool negative = (bits.signAndExponent & 0x8000) != 0;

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

    Real48 result;
    result.bytes[0] = static_cast<std::uint8_t>(biased);
    std::uint64_t fraction = kept & kFractionMask;
    for (int i = 1; i <= 5; ++i) {
        result.bytes[i] = static_cast<std::uint8_t>(fraction & 0xFF);
        fraction >>= 8;
    }
    if (negative) result.bytes[5] |= 0x80;
    dest = result;
}

}  // namespace vexno
