// Number texts: reading decimal and integer texts, writing results.
// Texts are UTF-8; the decimal separator is one Unicode character.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vexno {

// The program-wide decimal separator, as UTF-8 (one character). '.' at start.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string_view separator);  // anything but one character gives "."

// Asks the source for the locale's separator and keeps it if it is exactly
// one character, else '.'. The source returns UTF-8 text.
void LoadNumberSettings(const std::function<std::string()>& localeSeparatorSource);

// Decimal text to Extended; throws EConvertError.
long double ParseDecimal(std::string_view text);
long double ParseDecimal(std::string_view text, std::string_view separator);

// General format, 15 significant digits; never fails.
std::string FormatGeneral(long double value);
std::string FormatGeneral(long double value, std::string_view separator);

// Nearest integer, ties to even; throws EInvalidOp outside 32 bits.
std::int32_t RoundToInteger(long double value);
std::string FormatInteger(std::int32_t value);

// Decimal or $hex text to a 32-bit integer; throws EConvertError.
std::int32_t ParseInteger(std::string_view text);

// A spin box's Value: its text read as an integer, minValue if unreadable.
std::int32_t ReadSpinEditValue(std::string_view text, std::int32_t minValue = 0);

}  // namespace vexno
