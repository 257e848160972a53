// SPDX-License-Identifier: GPL-3.0-or-later
// f2xm1 and fyl2x in software: 2^x - 1 and y * log2(x) from series evaluated
// with 128-bit integers, good to about 2^-120 relative, then rounded once to
// the Extended format. Rounded that way a result differs from the correctly
// rounded one only where the exact value lies within 2^-56 of its last place
// of a halfway point between two Extended values.
#include <array>

#include "calc/extended/SoftFloat80.h"
#include "calc/extended/SoftFloat80Detail.h"

namespace vexno::softfloat {

using namespace detail;

namespace {

// A nonnegative number m * 2^exponent, m normalised to bit 127 (or zero).
struct Wide {
    UInt128 m = 0;
    int exponent = 0;
};

struct SignedWide {
    bool negative = false;
    Wide magnitude;
};

Wide Normalised(UInt128 m, int exponent)
{
    if (m == 0)
        return {};
    const int shift = CountLeadingZeros(m);
    return {m << shift, exponent - shift};
}

struct Product256 {
    UInt128 high, low;
};

Product256 Multiply(UInt128 a, UInt128 b)
{
    const auto a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const UInt128 p00 = UInt128{a0} * b0, p01 = UInt128{a0} * b1, p10 = UInt128{a1} * b0, p11 = UInt128{a1} * b1;
    const UInt128 middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    const UInt128 low = (middle << 64) | static_cast<std::uint64_t>(p00);
    const UInt128 high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    return {high, low};
}

// The product, truncated to its 128 leading bits.
Wide Multiply(const Wide& a, const Wide& b)
{
    if (a.m == 0 || b.m == 0)
        return {};
    const Product256 p = Multiply(a.m, b.m);
    if (p.high == 0)
        return Normalised(p.low, a.exponent + b.exponent);
    const int shift = CountLeadingZeros(p.high);
    const UInt128 m = shift == 0 ? p.high : (p.high << shift) | (p.low >> (128 - shift));
    return {m, a.exponent + b.exponent + 128 - shift};
}

// The sum, truncated; the smaller's bits below the larger's last place lost.
SignedWide Add(const SignedWide& a, const SignedWide& b)
{
    if (b.magnitude.m == 0)
        return a;
    if (a.magnitude.m == 0)
        return b;
    const bool aLarger = a.magnitude.exponent > b.magnitude.exponent ||
                         (a.magnitude.exponent == b.magnitude.exponent && a.magnitude.m >= b.magnitude.m);
    const SignedWide& large = aLarger ? a : b;
    const SignedWide& small = aLarger ? b : a;
    const int gap = large.magnitude.exponent - small.magnitude.exponent;
    const UInt128 ml = large.magnitude.m >> 1;
    const UInt128 ms = gap + 1 >= 128 ? 0 : small.magnitude.m >> (gap + 1);
    const UInt128 m = large.negative == small.negative ? ml + ms : ml - ms;
    return {large.negative, Normalised(m, large.magnitude.exponent + 1)};
}

// Fixed point with 126 fraction bits, for the series (all terms below 2).
constexpr int kFractionBits = 126;
constexpr UInt128 kFixedOne = UInt128{1} << kFractionBits;

UInt128 MultiplyFixed(UInt128 a, UInt128 b)
{
    const Product256 p = Multiply(a, b);
    return (p.high << (128 - kFractionBits)) | (p.low >> kFractionBits);
}

UInt128 FixedOf(const Wide& w)
{
    const int shift = -(w.exponent + kFractionBits);
    if (shift >= 128)
        return 0;
    // Callers keep the value below 2; anything else saturates.
    return shift >= 0 ? w.m >> shift : ~UInt128{0};
}

// 1/n in fixed point for n = 1 .. 63.
constexpr std::array<UInt128, 64> MakeReciprocals()
{
    std::array<UInt128, 64> table{};
    for (unsigned n = 1; n < table.size(); ++n)
        table[n] = kFixedOne / n;
    return table;
}
constexpr std::array<UInt128, 64> kReciprocals = MakeReciprocals();

constexpr UInt128 Make128(std::uint64_t high, std::uint64_t low)
{
    return (UInt128{high} << 64) | low;
}
// ln 2 and log2(e) to 128 bits.
constexpr Wide kLn2{Make128(0xB17217F7D1CF79AB, 0xC9E3B39803F2F6AF), -128};
constexpr Wide kLog2OfE{Make128(0xB8AA3B295C17F0BB, 0xBE87FED0691D3E88), -127};

Wide WideOf(const Unpacked& u)
{
    return {UInt128{u.significand} << 64, u.exponent - 127};
}

SoftFloat80 Rounded(const SignedWide& w)
{
    if (w.magnitude.m == 0)
        return Zero(w.negative);
    return RoundAndPack(w.negative, w.magnitude.exponent + 127, w.magnitude.m, true);
}

// (e^z - 1) / z = sum z^k / (k + 1)!, for |z| < 0.7: 31 terms reach 2^-128.
UInt128 ExpMinusOneOverZ(UInt128 zMagnitude, bool zNegative)
{
    UInt128 t = kFixedOne;
    for (int j = 31; j >= 2; --j) {
        const UInt128 term = MultiplyFixed(MultiplyFixed(zMagnitude, t), kReciprocals[static_cast<std::size_t>(j)]);
        t = zNegative ? kFixedOne - term : kFixedOne + term;
    }
    return t;
}

// atanh(s) / s = sum s^(2k) / (2k + 1), for s^2 below 0.03: 25 terms.
UInt128 AtanhOverS(UInt128 sSquared)
{
    UInt128 t = kReciprocals[49];
    for (int k = 23; k >= 0; --k)
        t = kReciprocals[static_cast<std::size_t>(2 * k + 1)] + MultiplyFixed(sSquared, t);
    return t;
}

// floor(2^bits / d) for d in [2^64, 2^66), by long division in 60-bit steps.
UInt128 Reciprocal(UInt128 d, int bits)
{
    UInt128 quotient = 0, remainder = 1;
    for (int left = bits; left > 0;) {
        const int step = left < 60 ? left : 60;
        remainder <<= step;
        quotient = (quotient << step) | (remainder / d);
        remainder %= d;
        left -= step;
    }
    return quotient;
}

}  // namespace

SoftFloat80 TwoToXMinusOne(SoftFloat80 x)
{
    const Unpacked u = Unpack(x);
    switch (u.kind) {
    case Kind::Unsupported: return InvalidResult();
    case Kind::NaN: return PropagateNaN(x);
    case Kind::Zero: return x;
    case Kind::Infinity: return u.negative ? FromBits(0xBFFF, kIntegerBit) : x;
    case Kind::Finite: break;
    }
    // 2^x - 1 = e^z - 1 with z = x ln 2.
    const Wide z = Multiply(WideOf(u), kLn2);
    const UInt128 ratio = ExpMinusOneOverZ(FixedOf(z), u.negative);
    const Wide result = Multiply(z, Wide{ratio, -kFractionBits});
    return Rounded({u.negative, result});
}

SoftFloat80 YLog2X(SoftFloat80 y, SoftFloat80 x)
{
    const Unpacked ux = Unpack(x), uy = Unpack(y);
    if (ux.kind == Kind::Unsupported || uy.kind == Kind::Unsupported)
        return InvalidResult();
    if (ux.kind == Kind::NaN || uy.kind == Kind::NaN)
        return PropagateNaN(x, y);
    if (ux.negative && ux.kind != Kind::Zero)
        return InvalidResult();
    if (ux.kind == Kind::Zero) {
        if (uy.kind == Kind::Zero)
            return InvalidResult();
        if (uy.kind == Kind::Finite)
            RaiseFlags(kZeroDivide);
        return Infinity(!uy.negative);
    }
    if (ux.kind == Kind::Infinity) {
        if (uy.kind == Kind::Zero)
            return InvalidResult();
        return Infinity(uy.negative);
    }
    // x finite and positive from here.
    const bool exactlyOne = ux.exponent == 0 && ux.significand == kIntegerBit;
    if (uy.kind == Kind::Infinity) {
        if (exactlyOne)
            return InvalidResult();
        const bool below = ux.exponent < 0;
        return Infinity(uy.negative != below);
    }
    if (exactlyOne || uy.kind == Kind::Zero)
        return Zero(uy.negative != (ux.exponent < 0 && uy.kind == Kind::Zero));

    // x = m 2^k with m in [sqrt(1/2), sqrt(2)); ln m = 2 atanh(s), s = (m-1)/(m+1).
    constexpr std::uint64_t kRootTwo = 0xB504F333F9DE6484;  // sqrt(2) * 2^63
    const bool halve = ux.significand > kRootTwo;
    const int k = ux.exponent + (halve ? 1 : 0);
    // With m = significand / 2^63 (or 2^64 when halved), s = |numerator| / denominator.
    const UInt128 base = halve ? UInt128{1} << 64 : UInt128{1} << 63;
    const bool below = ux.significand < base;
    const UInt128 numerator = below ? base - ux.significand : ux.significand - base;
    const UInt128 denominator = base + ux.significand;

    SignedWide log2x{k < 0, Normalised(static_cast<UInt128>(k < 0 ? -k : k), 0)};
    if (numerator != 0) {
        const Wide s = Multiply(Normalised(numerator, 0), Wide{Reciprocal(denominator, 191), -191});
        const Wide sSquared = Multiply(s, s);
        const Wide series = Multiply(s, Wide{AtanhOverS(FixedOf(sSquared)), -kFractionBits});
        Wide logOfM = Multiply(series, kLog2OfE);
        ++logOfM.exponent;  // 2 atanh(s) log2(e)
        log2x = Add(log2x, SignedWide{below, logOfM});
    }
    const Wide result = Multiply(WideOf(uy), log2x.magnitude);
    return Rounded({log2x.negative != uy.negative, result});
}

}  // namespace vexno::softfloat
