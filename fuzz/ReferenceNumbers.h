// SPDX-License-Identifier: GPL-3.0-or-later
// Independent readings of the number rules, written from the rules rather
// than from the calculation core, for the fuzz targets to compare against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/Real48.h"

namespace vexno::fuzz {

// --- Six-byte reals -------------------------------------------------------

// What a store of an Extended value must do.
struct ExpectedStore {
    enum Kind { Zero, Bytes, Overflow } kind = Zero;
    Real48 bytes;              // for Bytes
    long double value = 0.0L;  // the value those bytes hold
};

// Rounds to 40 significant bits with ties away from zero, by frexp and floor
// on the value rather than by shifting its significand.
ExpectedStore ExpectStore(long double value);

// The value a six-byte pattern holds, by ldexp of its fields.
long double Real48Value(const Real48& value);

// --- Integer texts ---------------------------------------------------------

// Decimal or $hex integer text, nullopt where the text is not accepted.
std::optional<std::int32_t> ReadIntegerText(std::string_view text);

// --- Decimal texts ---------------------------------------------------------

struct DecimalSyntax {
    bool negative = false;
    std::string digits;  // integer and fraction digits, in order
    long long fractionDigits = 0;
    int exponent = 0;                   // the exponent as written, with its sign
    std::size_t significantDigits = 0;  // digits from the first non-zero one on
};

// The text read by the grammar: spaces, sign, digits, separator, digits,
// exponent (reading stops once it reaches 500), spaces. nullopt if the
// grammar does not accept the text.
std::optional<DecimalSyntax> ReadDecimalSyntax(std::string_view text, std::string_view separator);

// The nearest Extended value to the decimal number (glibc's strtold).
long double NearestExtended(const DecimalSyntax& syntax);

// --- General format texts ----------------------------------------------------

struct WrittenNumber {
    bool negative = false;
    std::string digits;  // significant digits, first and last non-zero; empty for "0"
    int exponent = 0;    // the value is 0.<digits> x 10^exponent
    bool scientific = false;
};

// Reads a text written in general format and checks its shape: '-' only
// first, no '+', at most 15 significant digits, no leading zeros, no
// trailing zeros after the separator, fixed notation exactly for exponents
// -3..15, a scientific exponent without leading zeros. Returns nullopt and
// sets why when the shape is wrong.
std::optional<WrittenNumber> ReadGeneralText(std::string_view text, std::string_view separator, std::string& why);

// The 15 significant digits general format may show for a finite non-zero
// value: the exact decimal expansion cut at the 15th digit and rounded by
// the rest. Where the rest lies so close to one half that the 18-digit
// working precision may go either way, both roundings are allowed.
struct ExpectedDigits {
    std::string down;  // trailing zeros removed
    int downExponent = 0;
    std::string up;  // the rounding up, same as down if not allowed
    int upExponent = 0;
};
ExpectedDigits ExpectDigits(long double value);

}  // namespace vexno::fuzz
