// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Exceptions.h"

namespace vexno {

EConvertError EConvertError::NotAFloat(std::string_view text)
{
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

EConvertError EConvertError::NotAnInteger(std::string_view text)
{
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

}  // namespace vexno
