// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's quick reader for the lines most batches are made of: one flat
// object of known keys, each at most once, whose texts need no escapes.
#pragma once

#include <string_view>

#include "cli/BatchLine.h"

namespace vexno {

// Reads a line that is such an object into a case and returns true. Returns
// false for any other line, valid or not, leaving it to the full reader:
// what is read here must be exactly what that reader would read.
bool ReadPlainLine(std::string_view text, BatchLine& line);

}  // namespace vexno
