// SPDX-License-Identifier: GPL-3.0-or-later
// The maker's contact address, shown in the About box and at the end of
// the help text.
#pragma once

#include <QString>

inline QString ContactAddress()
{
    return QStringLiteral("vexno@example.org");
}
