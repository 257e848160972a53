// SPDX-License-Identifier: GPL-3.0-or-later
// The user's regional settings as the desktop announces them on the session
// bus: when the region changes while the program runs, the decimal
// separator is read again from the new region. Texts on screen stay as they
// are.
#pragma once

#include <QDBusVariant>  // complete, so that the bus can match the slot's arguments
#include <QObject>
#include <QString>

class RegionSettingsWatcher : public QObject {
    Q_OBJECT
public:
    explicit RegionSettingsWatcher(QObject* parent = nullptr);

    // Subscribes to the desktop portal's setting changes on the session
    // bus. Without a session bus it does nothing and returns false. The
    // first use of the bus connects to it, so call this from the running
    // event loop, not on the way to the first window.
    bool Watch();
    bool IsWatching() const { return watching_; }

    // Whether a portal setting is the user's region (the formats of
    // numbers, dates and the like).
    static bool IsRegionSetting(const QString& group, const QString& key);

public slots:
    // The portal's SettingChanged(namespace, key, value).
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

    // Reads the separator of the named region, such as "de_DE.UTF-8". An
    // empty or unreadable name means the locale the program runs in.
    void ApplyRegion(const QString& region);

private:
    bool watching_ = false;
};
