// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the windows turn the calculation's and the plan's UTF-8 texts
// into QStrings.
#pragma once

#include <string_view>

#include <QString>

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
