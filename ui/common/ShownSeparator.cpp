// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/ShownSeparator.h"

#include "calc/NumberText.h"

namespace vexno {
namespace {

// The windows convert on the one GUI thread only.
std::string& SeparatorStorage()
{
    static std::string separator = ".";
    return separator;
}

}  // namespace

const std::string& DecimalSeparator()
{
    return SeparatorStorage();
}

void SetDecimalSeparator(std::string_view separator)
{
    SeparatorStorage() = std::string(UsableSeparator(separator));
}

void LoadNumberSettings(const std::function<std::string()>& localeSeparatorSource)
{
    SetDecimalSeparator(localeSeparatorSource ? localeSeparatorSource() : std::string());
}

}  // namespace vexno
