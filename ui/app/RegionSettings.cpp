#include "app/RegionSettings.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFileInfo>

#include "DecimalSeparator.h"
#include "NumberText.h"

namespace {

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

// Whether a session bus is there to connect to, without starting one: the
// bus library would otherwise launch a bus of its own for this process.
bool SessionBusOffered()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("disabled:");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus")).exists();
}

}  // namespace

RegionSettingsWatcher::RegionSettingsWatcher(QObject* parent) : QObject(parent) {}

bool RegionSettingsWatcher::Watch()
{
    if (watching_)
        return true;
    if (!SessionBusOffered())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The bus finds the slot's argument types by name, and Qt registers the
    // variant type's name only on its first use.
    qRegisterMetaType<QDBusVariant>();
    // Matched by path, interface and member only: naming the portal's
    // service would make the connection look up its owner and wait for it.
    watching_ = bus.connect(QString(), kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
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
