// SPDX-License-Identifier: GPL-3.0-or-later
// Plans opened or saved lately, kept in the user's settings.
#pragma once

#include <QStringList>

// The latest first; files that are gone are left out.
QStringList RecentPlans();
void RememberRecentPlan(const QString& path);
