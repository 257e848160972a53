// SPDX-License-Identifier: GPL-3.0-or-later
// Finds a window's control by its objectName; a missing one ends the test
// run with its name, not with a null pointer deep inside a check.
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <typename T = QWidget>
T* FindControl(const QObject* window, const QString& name)
{
    auto* control = window->findChild<T*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}
