// SPDX-License-Identifier: GPL-3.0-or-later
// How test failures show the core's types.
#pragma once

#include <ostream>

#include "calc/Calculate.h"
#include "calc/Real48.h"

namespace vexno {

// The six bytes as in a dump: "7F 0E 2D B2 9D 6F".
void PrintTo(const Real48& value, std::ostream* out);
// The input's label: "beta*".
void PrintTo(CalcInput input, std::ostream* out);

}  // namespace vexno
