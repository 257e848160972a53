// SPDX-License-Identifier: GPL-3.0-or-later
// The user's region changing while the program runs: the desktop portal's
// SettingChanged signal on the session bus reads the decimal separator
// again, from the new region; other settings, odd values and other
// clients on the bus change nothing, and without a session bus nothing
// happens at all.
//
// Run with LC_ALL=de_DE.UTF-8, so that the user's own locale (what a
// cleared or unreadable region falls back to) has a comma.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QTest>

#include "calc/NumberText.h"
#include "ui/app/RegionSettings.h"
#include "ui/common/ShownSeparator.h"

namespace {

QString Separator()
{
    return QString::fromStdString(vexno::DecimalSeparator());
}

const QString kRegionGroup = QStringLiteral("org.gnome.system.locale");
const QString kRegionKey = QStringLiteral("region");

}  // namespace

class RegionSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { vexno::SetDecimalSeparator("x"); }

    void separatorComesFromTheNewRegion_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("separator");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << ",";
        QTest::newRow("American") << "en_US.UTF-8"
                                  << ".";
        QTest::newRow("no codeset") << "fr_FR"
                                    << ",";
        QTest::newRow("with modifier") << "nl_NL@euro"
                                       << ",";
        QTest::newRow("one character, two bytes") << "ps_AF.UTF-8"
                                                  << "٫";
        QTest::newRow("C locale on purpose") << "C.UTF-8"
                                             << ".";
        QTest::newRow("cleared: the user's locale") << ""
                                                    << ",";
        QTest::newRow("unreadable: the user's locale") << "not a region"
                                                       << ",";
    }
    void separatorComesFromTheNewRegion()
    {
        QFETCH(QString, region);
        QFETCH(QString, separator);
        RegionSettingsWatcher watcher;
        watcher.SettingChanged(kRegionGroup, kRegionKey, QDBusVariant(region));
        QCOMPARE(Separator(), separator);
    }

    void otherSettingsAndValuesChangeNothing_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("colour scheme") << "org.freedesktop.appearance"
                                       << "color-scheme" << QVariant(1u);
        QTest::newRow("region key of another group") << "org.gnome.desktop.interface"
                                                     << "region" << QVariant("de_DE.UTF-8");
        QTest::newRow("region that is not text") << "org.gnome.system.locale"
                                                 << "region" << QVariant(49);
    }
    void otherSettingsAndValuesChangeNothing()
    {
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        RegionSettingsWatcher watcher;
        watcher.SettingChanged(group, key, QDBusVariant(value));
        QCOMPARE(Separator(), QString("x"));
    }

    void withoutASessionBusNothingHappens_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("runtimeDirectory");
        QTest::newRow("bus disabled") << QByteArray("disabled:") << QByteArray();
        QTest::newRow("no address, no bus socket") << QByteArray() << QByteArray("/nonexistent");
    }
    void withoutASessionBusNothingHappens()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, runtimeDirectory);
        const QByteArray oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", runtimeDirectory);
        QTest::failOnWarning(QRegularExpression(".*"));

        RegionSettingsWatcher watcher;
        const bool watching = watcher.Watch();
        qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        QVERIFY(!watching);
        QVERIFY(!watcher.IsWatching());
        QCOMPARE(Separator(), QString("x"));
    }

    // Needs a session bus of its own: ctest runs it under dbus-run-session.
    void onlyThePortalChangesTheSeparator()
    {
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        if (address.isEmpty() || address.startsWith("disabled:"))
            QSKIP("no session bus");
        RegionSettingsWatcher watcher;
        QVERIFY(watcher.Watch());

        // Another client on the bus, and the portal, which takes its name
        // only after the program watches.
        QDBusConnection impostor = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "impostor");
        QDBusConnection portal = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "portal");
        QVERIFY(impostor.isConnected() && portal.isConnected());
        QVERIFY(portal.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

        const auto announce = [](QDBusConnection& from, const QString& group, const QString& key,
                                 const QString& value) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                             QStringLiteral("org.freedesktop.portal.Settings"),
                                                             QStringLiteral("SettingChanged"));
            signal << group << key << QVariant::fromValue(QDBusVariant(value));
            return from.send(signal);
        };
        // Every message the bus has for the program so far has been handed
        // to its event loop, and the event loop has run.
        const auto settle = [](QDBusConnection& sender) {
            for (QDBusConnection connection : {sender, QDBusConnection::sessionBus()}) {
                const QDBusMessage ping = QDBusMessage::createMethodCall(
                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                    QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
                QCOMPARE(connection.call(ping).type(), QDBusMessage::ReplyMessage);
            }
            QCoreApplication::processEvents();
        };

        QVERIFY(
            announce(portal, QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent"), "de_DE.UTF-8"));
        // The program learns of the portal's new name in its own time (the
        // bus library takes the news on its own thread): the portal says it
        // again until it is heard.
        QTRY_VERIFY(announce(portal, kRegionGroup, kRegionKey, QStringLiteral("de_DE.UTF-8")) && Separator() == ",");
        QVERIFY(announce(impostor, kRegionGroup, kRegionKey, QStringLiteral("en_GB.UTF-8")));
        settle(impostor);
        QCOMPARE(Separator(), QString(","));
        QVERIFY(announce(portal, kRegionGroup, kRegionKey, QStringLiteral("en_GB.UTF-8")));
        QTRY_COMPARE(Separator(), QString("."));

        QDBusConnection::disconnectFromBus("impostor");
        QDBusConnection::disconnectFromBus("portal");
    }
};

QTEST_GUILESS_MAIN(RegionSettingsTest)
#include "RegionSettingsTest.moc"
