// SPDX-License-Identifier: GPL-3.0-or-later
// Text from the input made safe to print on a terminal.
#pragma once

#include <string>
#include <string_view>

namespace vexno {

// The text with every character that could move the cursor, change the
// terminal's state or reorder what is shown written as an escape: control
// characters as \n, \t, \r or \xHH (C1 controls as \u0080..\u009f),
// bidirectional formatting characters as \uHHHH, and bytes that are not
// UTF-8 as \xHH. Everything else is kept as it is.
std::string TerminalSafe(std::string_view text);

}  // namespace vexno
