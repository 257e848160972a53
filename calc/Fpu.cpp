// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Fpu.h"

#include "calc/Exceptions.h"

namespace vexno {
namespace fpu {

void ThrowIfRaised(std::uint16_t status)
{
    if (status & kInvalid)
        throw EInvalidOp();
    if (status & kZeroDivide)
        throw EZeroDivide();
    if (status & kOverflow)
        throw EOverflow();
}

}  // namespace fpu

#if VEXNO_EXTENDED_SOFT

std::string CheckFloatingPointEnvironment()
{
    // Nothing to settle: the software keeps to the rules itself. Check the
    // rounding all the same, as the x87 unit's check does.
    const Extended one = 1;
    if (one + ExtendedConstant(0x8000000000000000, -127) != one ||
        one + ExtendedConstant(0x8000000000000000, -126) == one)
        return "extended arithmetic does not round to a 64-bit significand";
    return {};
}

#else

namespace {

constexpr std::uint16_t kPrecisionMask = 0x0300;  // bits 8-9
constexpr std::uint16_t kPrecision64 = 0x0300;
constexpr std::uint16_t kRoundingMask = 0x0C00;  // bits 10-11
constexpr std::uint16_t kRoundNearest = 0x0000;
constexpr std::uint16_t kAllExceptionsMasked = 0x003F;

std::uint16_t ReadControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void WriteControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}

}  // namespace

std::string CheckFloatingPointEnvironment()
{
    // The type must really be the 80-bit format: 64-bit significand, 15-bit exponent.
    if (std::numeric_limits<long double>::digits != 64 || std::numeric_limits<long double>::max_exponent != 16384)
        return "long double is not the 80-bit extended format";

    std::uint16_t word = ReadControlWord();
    word = static_cast<std::uint16_t>((word & ~(kPrecisionMask | kRoundingMask)) | kPrecision64 | kRoundNearest |
                                      kAllExceptionsMasked);
    WriteControlWord(word);
    fpu::ClearFlags();

    const std::uint16_t check = ReadControlWord();
    if ((check & kPrecisionMask) != kPrecision64)
        return "the x87 unit does not calculate with a 64-bit significand";
    if ((check & kRoundingMask) != kRoundNearest)
        return "the x87 unit does not round to nearest";
    if ((check & kAllExceptionsMasked) != kAllExceptionsMasked)
        return "x87 exceptions could not be masked";

    // 1 + 2^-64 must round back to 1 and 1 + 2^-63 must survive.
    const long double one = fpu::Pin(1.0L);
    if (fpu::Pin(one + 0x1p-64L) != 1.0L || fpu::Pin(one + 0x1p-63L) == 1.0L)
        return "extended arithmetic does not round to a 64-bit significand";
    return {};
}

#endif

}  // namespace vexno
