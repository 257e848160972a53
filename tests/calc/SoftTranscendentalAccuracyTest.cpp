// SPDX-License-Identifier: GPL-3.0-or-later
// The software f2xm1 and fyl2x, and 10^x and log10 as the calculation takes
// them, against exact values from MPFR, over the arguments a calculation can
// reach: 10^x of any Extended product up to where it overflows or vanishes,
// log10 of six-byte values.
//
// f2xm1 and fyl2x are rounded once from a 120-bit approximation: at most
// 1/2 ulp + 2^-50 ulp from the exact value. 10^x adds the error of
// t = x log2(10) (log2(10) to 64 bits, 0.35 ulp, and the product's
// rounding), which moves 2^t by up to 0.94 |t| ulp, and the rounding of
// 1 + f: at most 1.5 + 0.94 |t| ulp. log10 adds the rounding of log10(2) to
// 64 bits, 0.73 ulp: at most 1.23 ulp.
//
// VEXNO_ACCURACY_CASES sets the number of arguments per function (100000).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "calc/extended/SoftFloat80.h"
#if defined(__x86_64__)
#include "tests/calc/support/X87Reference.h"
#endif

namespace vexno {
namespace {

using softfloat::FromBits;

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

long CaseCount()
{
    const char* text = std::getenv("VEXNO_ACCURACY_CASES");
    return text ? std::strtol(text, nullptr, 10) : 100000;
}

// An MPFR number holding an Extended value exactly, or an exact result.
class Exact {
public:
    Exact() { mpfr_init2(value_, 256); }
    ~Exact() { mpfr_clear(value_); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;
    mpfr_ptr get() { return value_; }

    void Set(SoftFloat80 x)
    {
        const int field = softfloat::ExponentField(x);
        mpfr_set_uj(value_, x.significand, MPFR_RNDN);
        mpfr_mul_2si(value_, value_, (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
        if (softfloat::IsNegative(x))
            mpfr_neg(value_, value_, MPFR_RNDN);
    }

private:
    mpfr_t value_;
};

// How far the finite result lies from the exact value, in units of the last
// place of the exact value's binade (the denormal grid below the normals).
double UlpError(SoftFloat80 result, mpfr_ptr exact)
{
    Exact got, difference;
    got.Set(result);
    mpfr_sub(difference.get(), got.get(), exact, MPFR_RNDN);
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    long exponent = mpfr_get_exp(exact);  // exact = m 2^exponent, m in [1/2, 1)
    if (exponent - 1 < -16382)
        exponent = -16381;
    mpfr_mul_2si(difference.get(), difference.get(), -(exponent - 1 - 63), MPFR_RNDN);
    return mpfr_get_d(difference.get(), MPFR_RNDN);
}

SoftFloat80 FromDouble(double value)
{
    if (value == 0)
        return FromBits(std::signbit(value) ? 0x8000 : 0, 0);
    int exponent;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return FromBits(static_cast<std::uint16_t>((value < 0 ? 0x8000 : 0) | (exponent - 1 + 16383)), significand);
}

// A random Extended with the given range of binary exponents, full 64 bits.
SoftFloat80 RandomIn(std::mt19937_64& random, int lowExponent, int highExponent, bool anySign)
{
    const int exponent =
        lowExponent + static_cast<int>(random() % static_cast<std::uint64_t>(highExponent - lowExponent + 1));
    const bool negative = anySign && (random() & 1) != 0;
    return FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + 16383)), random() | kTop);
}

TEST(SoftTranscendentalAccuracy, TwoToXMinusOneIsRoundedOnceFromTheExactValue)
{
    std::mt19937_64 random(1);
    Exact x, exact;
    double worst = 0, worstUnit = 0;
#if defined(__x86_64__)
    x87::Settle();
#endif
    for (long i = 0, n = CaseCount(); i < n; ++i) {
        // |f| <= 1/2 as 10^x uses it, most of them near 1/2, some tiny.
        const SoftFloat80 f = RandomIn(random, i % 16 == 0 ? -80 : -4, -2, true);
        x.Set(f);
        mpfr_exp2(exact.get(), x.get(), MPFR_RNDN);
        mpfr_sub_ui(exact.get(), exact.get(), 1, MPFR_RNDN);
        const double error = UlpError(softfloat::TwoToXMinusOne(f), exact.get());
        worst = std::max(worst, error);
#if defined(__x86_64__)
        worstUnit = std::max(worstUnit, UlpError(x87::TwoToXMinusOne(f).value, exact.get()));
#endif
        ASSERT_LE(error, 0.5 + 0x1p-50) << i;
    }
    RecordProperty("worst_ulp", std::to_string(worst));
    std::printf("f2xm1: worst error %.6f ulp (the x87 unit's: %.6f)\n", worst, worstUnit);
}

TEST(SoftTranscendentalAccuracy, YLog2XIsRoundedOnceFromTheExactValue)
{
    std::mt19937_64 random(2);
    Exact x, y, exact, log2x;
    y.Set(softfloat::kLog10Of2);
    double worst = 0, worstUnit = 0;
#if defined(__x86_64__)
    x87::Settle();
#endif
    for (long i = 0, n = CaseCount(); i < n; ++i) {
        // Six-byte values (40-bit significands) across their range, every
        // eighth one with a full significand and every eighth near 1.
        SoftFloat80 g = RandomIn(random, i % 8 == 1 ? -1 : -129, i % 8 == 1 ? 0 : 126, false);
        if (i % 8 != 0)
            g.significand &= ~((std::uint64_t{1} << 24) - 1);
        x.Set(g);
        mpfr_log2(log2x.get(), x.get(), MPFR_RNDN);
        mpfr_mul(exact.get(), log2x.get(), y.get(), MPFR_RNDN);
        if (mpfr_zero_p(exact.get()))
            continue;
        const double error = UlpError(softfloat::Log10(g), exact.get());
        worst = std::max(worst, error);
        ASSERT_LE(error, 0.5 + 0x1p-50) << i;
#if defined(__x86_64__)
        worstUnit = std::max(worstUnit, UlpError(x87::Log10(g).value, exact.get()));
#endif
    }
    RecordProperty("worst_ulp", std::to_string(worst));
    std::printf("fyl2x: worst error %.6f ulp (the x87 unit's: %.6f)\n", worst, worstUnit);
}

TEST(SoftTranscendentalAccuracy, Pow10AndLog10AreWithinTheirBounds)
{
    std::mt19937_64 random(3);
    Exact x, exact;
    double worstPow10 = 0, worstLog10 = 0;
    for (long i = 0, n = CaseCount(); i < n; ++i) {
        // 10^x: the exponent of the feeder's attenuation, mostly a few tens
        // at most, and all the way to where 10^x overflows or vanishes.
        const SoftFloat80 power = i % 4 == 0 ? FromDouble(std::uniform_real_distribution<double>(-4950, 4932)(random))
                                             : RandomIn(random, -40, 5, true);
        x.Set(power);
        mpfr_exp10(exact.get(), x.get(), MPFR_RNDN);
        const SoftFloat80 result = softfloat::Pow10(power);
        if (!mpfr_zero_p(exact.get()) && mpfr_get_exp(exact.get()) > -16381 - 63 &&
            mpfr_get_exp(exact.get()) <= 16384) {
            Exact t;
            mpfr_mul_d(t.get(), x.get(), 3.3219280948873623, MPFR_RNDN);
            const double bound = 1.5 + 0.94 * std::fabs(mpfr_get_d(t.get(), MPFR_RNDN)) + 0x1p-40;
            const double error = UlpError(result, exact.get());
            worstPow10 = std::max(worstPow10, error / bound);
            ASSERT_LE(error, mpfr_get_exp(exact.get()) < -16381 ? bound + 1 : bound) << i;
        }

        // log10 of six-byte values.
        SoftFloat80 g = RandomIn(random, -129, 126, false);
        g.significand &= ~((std::uint64_t{1} << 24) - 1);
        x.Set(g);
        mpfr_log10(exact.get(), x.get(), MPFR_RNDN);
        if (mpfr_zero_p(exact.get()))
            continue;
        const double error = UlpError(softfloat::Log10(g), exact.get());
        worstLog10 = std::max(worstLog10, error);
        ASSERT_LE(error, 1.23) << i;
    }
    RecordProperty("worst_share_of_bound_pow10", std::to_string(worstPow10));
    RecordProperty("worst_ulp_log10", std::to_string(worstLog10));
    std::printf("10^x: worst error %.3f of its bound; log10: worst error %.6f ulp\n", worstPow10, worstLog10);
}

}  // namespace
}  // namespace vexno
