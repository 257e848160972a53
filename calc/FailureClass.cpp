// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/FailureClass.h"

namespace vexno {

std::string_view FailureClassName(FailureClass failureClass)
{
    // Each enumerator maps to the name of its exception class, e.g. ZeroDivide to EZeroDivide.
    switch (failureClass) {
    case FailureClass::ConvertError: return "EConvertError";
    case FailureClass::InvalidOp: return "EInvalidOp";
    case FailureClass::ZeroDivide: return "EZeroDivide";
    case FailureClass::Overflow: return "EOverflow";
    case FailureClass::OutsideChart: return "EOutsideChart";
    }
    // Reached only for a value outside the enumeration, which gets an empty name.
    return {};
}

}  // namespace vexno
