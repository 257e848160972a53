// SPDX-License-Identifier: GPL-3.0-or-later
// The errors the Extended flags stand for, shared by both backends.
#pragma once

#include <cstdint>

namespace vexno::fpu {
// Throws EInvalidOp, EZeroDivide or EOverflow for the first flag raised.
void ThrowIfRaised(std::uint16_t status);
}  // namespace vexno::fpu
