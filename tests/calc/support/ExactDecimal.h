// SPDX-License-Identifier: GPL-3.0-or-later
// Exact decimal and binary conversions done with integers only, to check the
// floating-point code of the calculation against values it did not produce.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexno::testing {

// The leading decimal digits of |value|, cut (not rounded) after `count`
// significant digits: |value| = 0.digits... x 10^exponent. `inexact` tells
// whether non-zero digits follow the ones returned. Works for every finite
// non-zero Extended value, denormals included; count is 1..36.
struct LeadingDigits {
    std::string digits;
    int exponent = 0;
    bool inexact = false;
};
LeadingDigits ExactLeadingDigits(long double value, int count);

// |value| written out in fixed notation from its first `count` exact digits,
// with '-' first for negative values: 0.468 stored in six bytes gives
// "0.46799999999984720489" for count 20.
std::string ExactFixedText(long double value, int count);

// The Extended value nearest to digits x 10^power (ties to even), for
// power in -40..40.
long double NearestExtended(std::uint64_t digits, int power);

// The text FormatGeneral must give for a finite normal value, worked out from
// the exact decimal expansion with the 16th digit deciding the cut to 15
// digits. Empty when digits 16 to 18 lie within two units of the tie 500,
// where the 18-digit working value of the formatter may round either way.
std::optional<std::string> ReferenceGeneralText(long double value, std::string_view separator);

// The bits of an Extended value, and the value from bits.
struct ExtendedBits {
    std::uint64_t significand = 0;
    int exponentField = 0;
    bool negative = false;
};
ExtendedBits BitsOf(long double value);
long double FromBits(ExtendedBits bits);

}  // namespace vexno::testing
