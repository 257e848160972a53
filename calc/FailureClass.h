// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of error a run can fail with, and the one name each goes by.
#pragma once

#include <array>
#include <string_view>

namespace vexno {

enum class FailureClass {
    ConvertError,  // a text that is not a number
    InvalidOp,     // an invalid floating-point operation
    ZeroDivide,    // a division by zero
    Overflow,      // a result too large for Extended or for the six-byte store
    OutsideChart,  // m to be read off the m chart where the chart gives none
};

inline constexpr std::array kFailureClasses = {FailureClass::ConvertError, FailureClass::InvalidOp,
                                               FailureClass::ZeroDivide, FailureClass::Overflow,
                                               FailureClass::OutsideChart};

// The class's name as users and scripts see it, e.g. "EZeroDivide".
std::string_view FailureClassName(FailureClass failureClass);

}  // namespace vexno
