// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended/SoftFloat80Detail.h"

namespace vexno::softfloat {

namespace {
// Each thread keeps its own flags; raised flags accumulate until ClearFlags, like the sticky
// exception bits of the x87 status word.
thread_local std::uint16_t tFlags = 0;
}  // namespace

std::uint16_t Flags()
{
    return tFlags;
}

void ClearFlags()
{
    tFlags = 0;
}

void RaiseFlags(std::uint16_t flags)
{
    tFlags |= flags;
}

namespace detail {

SoftFloat80 RoundAndPack(bool negative, int exponent, UInt128 m, bool sticky)
{
    // m must be nonzero; its top bit moves to bit 127 and the exponent compensates, so m *
    // 2^(exponent - 127) is unchanged.
    const int shift = CountLeadingZeros(m);
    m <<= shift;
    exponent -= shift;
    const std::uint16_t sign = negative ? 0x8000 : 0;

    // The upper 64 bits now form a significand worth significand * 2^(exponent - 63), so the
    // biased field is exponent + kBias.
    int biased = exponent + kBias;
    // Below the normal range the significand is shifted onto the denormal
    // grid first and rounded there once.
    if (biased < 1)
        m = ShiftRightJamming(m, 1 - biased);
    std::uint64_t significand = static_cast<std::uint64_t>(m >> 64);
    const std::uint64_t rest = static_cast<std::uint64_t>(m) | (sticky ? 1 : 0);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    // Ties to even on the 64 bits below the significand, with the sticky bit folded into them.
    if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {  // carried out of the top: 2^64
            significand = kIntegerBit;
            ++biased;
        }
    }
    if (biased < 1)  // the denormal may have rounded up to the smallest normal
        return FromBits(sign | ((significand & kIntegerBit) != 0 ? 1 : 0), significand);
    if (biased >= 0x7FFF) {
        RaiseFlags(kOverflow);
        return Infinity(negative);
    }
    return FromBits(static_cast<std::uint16_t>(sign | biased), significand);
}

SoftFloat80 InvalidResult()
{
    RaiseFlags(kInvalid);
    return kIndefinite;
}

namespace {
bool IsSignalling(SoftFloat80 x)
{
    return IsNaN(x) && (x.significand & kQuietBit) == 0;
}
SoftFloat80 Quieted(SoftFloat80 x)
{
    return FromBits(x.signExponent, x.significand | kQuietBit);
}
}  // namespace

SoftFloat80 PropagateNaN(SoftFloat80 a, SoftFloat80 b)
{
    const bool aNaN = IsNaN(a), bNaN = IsNaN(b);
    // A signalling NaN raises invalid even when the other operand is no NaN.
    if (IsSignalling(a) || IsSignalling(b))
        RaiseFlags(kInvalid);
    if (aNaN && bNaN) {
        const bool aQuiet = !IsSignalling(a), bQuiet = !IsSignalling(b);
        // One quiet and one signalling: the quiet one, returned as it is.
        if (aQuiet != bQuiet)
            return aQuiet ? a : b;
        if (a.significand != b.significand)
            return Quieted(a.significand > b.significand ? a : b);
        // Equal significands: the positive one.
        return Quieted(IsNegative(a) ? b : a);
    }
    return Quieted(aNaN ? a : b);
}

SoftFloat80 PropagateNaN(SoftFloat80 a)
{
    if (IsSignalling(a))
        RaiseFlags(kInvalid);
    return Quieted(a);
}

}  // namespace detail

}  // namespace vexno::softfloat
