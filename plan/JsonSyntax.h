// SPDX-License-Identifier: GPL-3.0-or-later
// What the plan file's reader and the batch's line reader both check in
// raw JSON tokens, without converting them.
#pragma once

#include <string_view>

namespace vexno {

// The JSON number grammar, whatever the size of the number: numbers kept
// as written are checked, not converted.
bool IsJsonNumber(std::string_view text);

// The token without the white space simdjson leaves after it.
std::string_view TrimTrailingSpace(std::string_view text);

}  // namespace vexno
