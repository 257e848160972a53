// SPDX-License-Identifier: GPL-3.0-or-later
// Extended (80-bit) arithmetic whose errors are read from sticky flags: the
// type Extended, its operations checked and unchecked, and the flags.
//
// Two backends give the same bits and the same errors: the x87 unit itself
// (long double), and the same arithmetic in software for processors
// without one. The build chooses (VEXNO_EXTENDED); each backend's header
// says how it keeps the rules.
#pragma once

#include <cstdint>
#include <string>

#if VEXNO_EXTENDED_SOFT
#include "calc/extended/SoftFpu.h"
#else
#include "calc/extended/X87Fpu.h"
#endif

namespace vexno {

// Puts the arithmetic into the settled state (64-bit significand, round to
// nearest, every exception masked: errors come from the flags) and checks it.
// Returns an empty string on success, otherwise what is wrong.
std::string CheckFloatingPointEnvironment();

}  // namespace vexno
