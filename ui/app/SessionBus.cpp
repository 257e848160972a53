// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/SessionBus.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

bool SessionBusConfigured()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("disabled:");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime) + QStringLiteral("/bus")).exists();
}

void KeepSessionBusFromStarting()
{
    // An address of a kind the library does not know: asking for the bus
    // then fails at once instead of launching one.
    if (!SessionBusConfigured())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
