// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/RecentPlans.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// RememberRecentPlan trims the stored list to this many paths, dropping the oldest.
constexpr int kRecentLimit = 8;
const QString kRecentKey = QStringLiteral("plan/recent");

QSettings Settings()
{
    return QSettings(QStringLiteral("vexno"), QStringLiteral("antenna-calculator"));
}

}  // namespace

QStringList RecentPlans()
{
    QStringList paths = Settings().value(kRecentKey).toStringList();
    // Paths whose files are gone are filtered only from the returned copy; the stored list keeps
    // them until newer paths push them past the limit.
    paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    return paths;
}

void RememberRecentPlan(const QString& path)
{
    QSettings settings = Settings();
    QStringList paths = settings.value(kRecentKey).toStringList();
    // Removing the path before prepending keeps each path once, so saving or opening a listed plan
    // moves it to the front.
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > kRecentLimit)
        paths.removeLast();
    settings.setValue(kRecentKey, paths);
}
