// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended/SoftFloat80.h"

#include <bit>
#include <cmath>
#include <utility>

#include "calc/extended/SoftFloat80Detail.h"

namespace vexno::softfloat {

using namespace detail;

namespace {

// a + b, or a - b when subtract; NaNs come out as the unit passes them on,
// with the sign they had.
SoftFloat80 AddOrSubtract(SoftFloat80 a, SoftFloat80 b, bool subtract)
{
    // The copies are changed below (b's sign flipped, the two swapped), while a and b stay as
    // passed so PropagateNaN sees the original encodings.
    Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported)
        return InvalidResult();
    if (ua.kind == Kind::NaN || ub.kind == Kind::NaN)
        return PropagateNaN(a, b);
    // From here on subtraction is addition of b with its sign flipped.
    ub.negative ^= subtract;
    if (ua.kind == Kind::Infinity) {
        // Infinities of opposite effective signs (inf - inf) have no value; otherwise a's infinity
        // wins over any finite b.
        if (ub.kind == Kind::Infinity && ub.negative != ua.negative)
            return InvalidResult();
        return Infinity(ua.negative);
    }
    if (ub.kind == Kind::Infinity)
        return Infinity(ub.negative);
    // Under round to nearest a sum of zeros is -0 only when both are -0: -0 + +0 and +0 - +0 give
    // +0.
    if (ua.kind == Kind::Zero && ub.kind == Kind::Zero)
        return Zero(ua.negative && ub.negative);
    // Adding zero is exact; RoundAndPack only rewrites the other operand's encoding (a
    // pseudo-denormal comes out with exponent field 1), and b's flipped sign makes 0 - x give -x.
    if (ua.kind == Kind::Zero)
        return RoundAndPack(ub.negative, ub.exponent + 1, UInt128{ub.significand} << 63, false);
    if (ub.kind == Kind::Zero)
        return RoundAndPack(ua.negative, ua.exponent + 1, UInt128{ua.significand} << 63, false);

    // Puts the larger magnitude in ua, so ma - mb below never goes negative and the result takes
    // ua's sign.
    if (ua.exponent < ub.exponent || (ua.exponent == ub.exponent && ua.significand < ub.significand))
        std::swap(ua, ub);
    // Top bit left free for the carry; 63 bits below the significand for the
    // rounding, the rest folded into the lowest.
    const UInt128 ma = UInt128{ua.significand} << 63;
    // Bits shifted past bit 0 are ORed into it; with an exponent gap of 70, the lost low bits of b
    // still make a nearly-half remainder round correctly.
    const UInt128 mb = ShiftRightJamming(UInt128{ub.significand} << 63, ua.exponent - ub.exponent);
    // RoundAndPack renormalizes whether or not the sum carried into bit 127.
    if (ua.negative == ub.negative)
        return RoundAndPack(ua.negative, ua.exponent + 1, ma + mb, false);
    const UInt128 difference = ma - mb;
    // Exact cancellation (x - x) gives +0 under round to nearest, whatever the signs.
    if (difference == 0)
        return Zero(false);
    // Cancellation can leave many leading zeros; RoundAndPack shifts them out and adjusts the
    // exponent.
    return RoundAndPack(ua.negative, ua.exponent + 1, difference, false);
}

}  // namespace

SoftFloat80 Add(SoftFloat80 a, SoftFloat80 b)
{
    return AddOrSubtract(a, b, false);
}

SoftFloat80 Sub(SoftFloat80 a, SoftFloat80 b)
{
    return AddOrSubtract(a, b, true);
}

SoftFloat80 Mul(SoftFloat80 a, SoftFloat80 b)
{
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported)
        return InvalidResult();
    if (ua.kind == Kind::NaN || ub.kind == Kind::NaN)
        return PropagateNaN(a, b);
    const bool negative = ua.negative != ub.negative;
    // Infinity times zero is invalid; an infinity times anything else nonzero is an infinity with
    // the product's sign.
    if (ua.kind == Kind::Infinity || ub.kind == Kind::Infinity) {
        if (ua.kind == Kind::Zero || ub.kind == Kind::Zero)
            return InvalidResult();
        return Infinity(negative);
    }
    if (ua.kind == Kind::Zero || ub.kind == Kind::Zero)
        return Zero(negative);
    // Two 64-bit significands multiply exactly into 128 bits, so there is no sticky bit;
    // sa*2^(ea-63) * sb*2^(eb-63) is the product times 2^((ea+eb+1) - 127).
    return RoundAndPack(negative, ua.exponent + ub.exponent + 1, UInt128{ua.significand} * ub.significand, false);
}

SoftFloat80 Div(SoftFloat80 a, SoftFloat80 b)
{
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported)
        return InvalidResult();
    if (ua.kind == Kind::NaN || ub.kind == Kind::NaN)
        return PropagateNaN(a, b);
    const bool negative = ua.negative != ub.negative;
    // inf/inf is invalid; an infinity over anything else, zero included, is an infinity without
    // the zero-divide flag.
    if (ua.kind == Kind::Infinity) {
        if (ub.kind == Kind::Infinity)
            return InvalidResult();
        return Infinity(negative);
    }
    if (ub.kind == Kind::Infinity)
        return Zero(negative);
    // Only a finite nonzero value over zero raises zero-divide; 0/0 is invalid.
    if (ub.kind == Kind::Zero) {
        if (ua.kind == Kind::Zero)
            return InvalidResult();
        RaiseFlags(kZeroDivide);
        return Infinity(negative);
    }
    if (ua.kind == Kind::Zero)
        return Zero(negative);

    // A 64-bit quotient with its top bit set, then 64 more bits of it; the
    // last remainder only says whether anything is left.
    const int shift = ua.significand >= ub.significand ? 63 : 64;
    // When sa < sb the ratio lies in (1/2, 1), so one more bit of shift keeps high in [2^63,
    // 2^64).
    const UInt128 dividend = UInt128{ua.significand} << shift;
    const auto high = static_cast<std::uint64_t>(dividend / ub.significand);
    // The remainder is below sb < 2^64, so shifting it by 64 stays within 128 bits.
    const UInt128 remainder = (dividend % ub.significand) << 64;
    const auto low = static_cast<std::uint64_t>(remainder / ub.significand);
    const bool sticky = remainder % ub.significand != 0;
    // The 128-bit quotient is about sa/sb * 2^(shift+64), so this exponent gives sa/sb *
    // 2^(ea-eb).
    return RoundAndPack(negative, ua.exponent - ub.exponent + 63 - shift, (UInt128{high} << 64) | low, sticky);
}

SoftFloat80 Sqrt(SoftFloat80 x)
{
    const Unpacked u = Unpack(x);
    switch (u.kind) {
    case Kind::Unsupported: return InvalidResult();
    case Kind::NaN: return PropagateNaN(x);
    // The root of -0 is -0, so zeros pass through unchanged.
    case Kind::Zero: return x;
    case Kind::Infinity: return u.negative ? InvalidResult() : x;
    case Kind::Finite: break;
    }
    if (u.negative)
        return InvalidResult();

    // x = n * 2^(2h) with n in [2^126, 2^128): the root of n has 64 bits.
    const int unscaled = u.exponent - 63;
    // The shift makes unscaled - shift even (an odd negative gives -1 under C++'s %, still
    // nonzero); example: x in [1,2) has unscaled -63, so shift 63 and half -63.
    const int shift = (unscaled - 63) % 2 == 0 ? 63 : 64;
    const UInt128 n = UInt128{u.significand} << shift;
    const int half = (unscaled - shift) / 2;

    // A double's root is within a few thousand units; one Newton step and
    // the final corrections make it the integer root, floor(sqrt(n)).
    const double estimate = std::sqrt(static_cast<double>(n));
    // For n near 2^128 the double can round to 2^64, which no 64-bit integer holds.
    std::uint64_t root = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    root = static_cast<std::uint64_t>((UInt128{root} + n / root) / 2);
    while (UInt128{root} * root > n)
        --root;
    // The guard keeps root + 1 from wrapping; after both loops root^2 <= n < (root+1)^2.
    while (root != ~std::uint64_t{0} && UInt128{root + 1} * (root + 1) <= n)
        ++root;
    // A root is never halfway between two integers: it rounds up exactly
    // when n exceeds root^2 + root.
    int exponent = 63 + half;
    // sqrt(n) exceeds root + 1/2 iff n > root^2 + root + 1/4, which for integers means n > root^2
    // + root.
    if (n - UInt128{root} * root > root) {
        ++root;
        // Rounding up from 2^64 - 1 wraps to 0: the root is 2^64, written as 2^63 at the next
        // exponent.
        if (root == 0) {
            root = kIntegerBit;
            ++exponent;
        }
    }
    // The result is root * 2^half; a root of any finite positive Extended value lies well inside
    // the normal range, so no overflow or denormal step is needed.
    return FromBits(static_cast<std::uint16_t>(exponent + kBias), root);
}

namespace {

// The magnitude |x| rounded to an integer (ties to even), for |x| < 2^64.
UInt128 RoundedMagnitude(const Unpacked& u)
{
    // |x| lies in [2^e, 2^(e+1)), so e < -1 means |x| < 1/2, which rounds to 0.
    if (u.exponent < -1)
        return 0;
    if (u.exponent >= 63)
        return UInt128{u.significand} << (u.exponent - 63);
    const int fractionBits = 63 - u.exponent;  // 1..64
    // For e = -1 every bit is fraction and a shift by 64 is undefined, so the integer part is
    // written as 0; 0.5 then ties to 0, while 1.5 (integer 1, odd) goes to 2.
    const std::uint64_t integer = fractionBits == 64 ? 0 : u.significand >> fractionBits;
    const std::uint64_t fraction = u.significand << (64 - fractionBits);
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    const bool up = fraction > kHalf || (fraction == kHalf && (integer & 1) != 0);
    return UInt128{integer} + (up ? 1 : 0);
}

}  // namespace

SoftFloat80 RoundToIntegral(SoftFloat80 x)
{
    const Unpacked u = Unpack(x);
    switch (u.kind) {
    case Kind::Unsupported: return InvalidResult();
    case Kind::NaN: return PropagateNaN(x);
    case Kind::Zero:
    case Kind::Infinity: return x;
    case Kind::Finite: break;
    }
    // Already integral; repacking the exact value returns it in canonical encoding.
    if (u.exponent >= 63)
        return RoundAndPack(u.negative, u.exponent + 1, UInt128{u.significand} << 63, false);
    const UInt128 magnitude = RoundedMagnitude(u);
    // A value rounded to zero keeps its sign: -0.3 gives -0.
    if (magnitude == 0)
        return Zero(u.negative);
    return RoundAndPack(u.negative, 127, magnitude, false);
}

SoftFloat80 Scale(SoftFloat80 x, SoftFloat80 scale)
{
    const Unpacked u = Unpack(x), s = Unpack(scale);
    if (u.kind == Kind::Unsupported || s.kind == Kind::Unsupported)
        return InvalidResult();
    if (u.kind == Kind::NaN || s.kind == Kind::NaN)
        return PropagateNaN(x, scale);
    if (s.kind == Kind::Infinity) {
        if (!s.negative)
            return u.kind == Kind::Zero ? InvalidResult() : (u.kind == Kind::Infinity ? x : Infinity(u.negative));
        return u.kind == Kind::Infinity ? InvalidResult() : (u.kind == Kind::Zero ? x : Zero(u.negative));
    }
    if (u.kind != Kind::Finite)
        return x;
    // Truncated toward zero; past 2^20 every result is an infinity or zero.
    int count = 0;
    // Example: a scale of 3.7 has exponent 1, so count = significand >> 62 = 3; -0.9 has exponent
    // -1, giving 0; a zero scale leaves 0.
    if (s.kind == Kind::Finite)
        count = s.exponent >= 20 ? (1 << 20)
                : s.exponent < 0 ? 0
                                 : static_cast<int>(s.significand >> (63 - s.exponent));
    if (s.negative)
        count = -count;
    // Overflow and underflow of the scaled exponent are left to RoundAndPack.
    return RoundAndPack(u.negative, u.exponent + count + 1, UInt128{u.significand} << 63, false);
}

std::int64_t ToInt64(SoftFloat80 x)
{
    constexpr std::int64_t kIndefiniteInteger = INT64_MIN;
    const Unpacked u = Unpack(x);
    if (u.kind == Kind::Zero)
        return 0;
    // NaNs, infinities, unsupported encodings and |x| >= 2^64 are all invalid.
    if (u.kind != Kind::Finite || u.exponent >= 64) {
        RaiseFlags(kInvalid);
        return kIndefiniteInteger;
    }
    const UInt128 magnitude = RoundedMagnitude(u);
    const UInt128 limit = UInt128{1} << 63;
    // The negative side may reach 2^63 (INT64_MIN); the positive side must stay below it.
    if (u.negative ? magnitude > limit : magnitude >= limit) {
        RaiseFlags(kInvalid);
        return kIndefiniteInteger;
    }
    const auto bits = static_cast<std::uint64_t>(magnitude);
    // Negated in unsigned arithmetic; 2^63 stays 2^63 and converts to INT64_MIN.
    return static_cast<std::int64_t>(u.negative ? 0 - bits : bits);
}

std::partial_ordering Compare(SoftFloat80 a, SoftFloat80 b)
{
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    if (ua.kind == Kind::Unsupported || ub.kind == Kind::Unsupported) {
        RaiseFlags(kInvalid);
        return std::partial_ordering::unordered;
    }
    if (ua.kind == Kind::NaN || ub.kind == Kind::NaN) {
        if ((ua.kind == Kind::NaN && (a.significand & kQuietBit) == 0) ||
            (ub.kind == Kind::NaN && (b.significand & kQuietBit) == 0))
            RaiseFlags(kInvalid);
        return std::partial_ordering::unordered;
    }
    // Magnitudes ordered by kind, then exponent, then significand.
    const auto rank = [](const Unpacked& u) { return u.kind == Kind::Zero ? 0 : u.kind == Kind::Finite ? 1 : 2; };
    const auto magnitudeOrder = [&](const Unpacked& p, const Unpacked& q) {
        if (rank(p) != rank(q))
            return rank(p) <=> rank(q);
        // Two zeros, or two infinities, have equal magnitudes.
        if (rank(p) != 1)
            return std::strong_ordering::equal;
        if (p.exponent != q.exponent)
            return p.exponent <=> q.exponent;
        return p.significand <=> q.significand;
    };
    // A zero's sign is ignored, so -0 and +0 compare equal.
    const bool aNegative = ua.negative && ua.kind != Kind::Zero;
    const bool bNegative = ub.negative && ub.kind != Kind::Zero;
    if (aNegative != bNegative)
        return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
    const std::strong_ordering order = magnitudeOrder(ua, ub);
    // Both negative: the larger magnitude is the smaller value, so the order is reversed.
    return aNegative ? 0 <=> order : order;
}

SoftFloat80 Pow10(SoftFloat80 x)
{
    const SoftFloat80 t = Mul(x, kLog2Of10);
    const SoftFloat80 n = RoundToIntegral(t);
    // The fraction lies within [-1/2, 1/2], inside f2xm1's domain; for x = 2, t is about 6.644, n
    // = 7, 2^(t-n) is about 0.78125, and scaling by 2^7 gives 100.
    const SoftFloat80 fraction = Sub(t, n);
    return Scale(Add(TwoToXMinusOne(fraction), kOne), n);
}

SoftFloat80 Log10(SoftFloat80 x)
{
    return YLog2X(kLog10Of2, x);
}

}  // namespace vexno::softfloat
