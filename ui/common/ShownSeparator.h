// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator the windows show and read numbers with: the
// locale's, read at start and again when the locale changes. The
// calculation takes it as an argument; only the windows keep one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vexno {

// As UTF-8 (one character), '.' until set.
const std::string& DecimalSeparator();
// Anything but one character gives ".".
void SetDecimalSeparator(std::string_view separator);

// Asks the source for the locale's separator and keeps it if it is exactly
// one character, else '.'. The source returns UTF-8 text.
void LoadNumberSettings(const std::function<std::string()>& localeSeparatorSource);

}  // namespace vexno
