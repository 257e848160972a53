// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/QuitRequest.h"

#include <QCoreApplication>

QString ApplicationTitle()
{
    return QStringLiteral("Vexno Antenna Calculator");
}

void QuitRequest()
{
    // Posted, like a quit message: the handler that asks finishes first.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}
