// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/RegionSettings.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include "calc/DecimalSeparator.h"
#include "calc/NumberText.h"
#include "ui/app/SessionBus.h"
#include "ui/common/ShownSeparator.h"

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The settings that name the user's region.
struct RegionKey {
    const char* group;
    const char* key;
};
constexpr RegionKey kRegionKeys[] = {
    {"org.gnome.system.locale", "region"},
};

}  // namespace

RegionSettingsWatcher::RegionSettingsWatcher(QObject* parent) : QObject(parent) {}

bool RegionSettingsWatcher::Watch()
{
    if (watching_)
        return true;
    if (!SessionBusConfigured())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The bus finds the slot's argument types by name, and Qt registers the
    // variant type's name only on its first use.
    qRegisterMetaType<QDBusVariant>();
    // Only the portal itself may change the separator: the bus delivers the
    // signal only from the connection that owns the portal's name, whichever
    // that is now or later. (Naming the service costs one question to the bus
    // for its owner; this runs after the window is up.)
    watching_ = bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
                            SLOT(SettingChanged(QString, QString, QDBusVariant)));
    return watching_;
}

bool RegionSettingsWatcher::IsRegionSetting(const QString& group, const QString& key)
{
    for (const RegionKey& entry : kRegionKeys) {
        if (group == QLatin1String(entry.group) && key == QLatin1String(entry.key))
            return true;
    }
    return false;
}

void RegionSettingsWatcher::SettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (!IsRegionSetting(group, key))
        return;
    const QVariant region = value.variant();
    if (region.typeId() != QMetaType::QString)
        return;
    ApplyRegion(region.toString());
}

void RegionSettingsWatcher::ApplyRegion(const QString& region)
{
    vexno::LoadNumberSettings([&region] { return vexno::LocaleDecimalSeparator(region.toStdString()).separator; });
}
