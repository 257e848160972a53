// SPDX-License-Identifier: GPL-3.0-or-later
// The plan module's entry point: vexno-antenna loads it with QPluginLoader
// the first time the plan window is wanted.
#include <QObject>

#include "ui/planwindow/PlanWindowMaker.h"

class PlanWindowPlugin : public QObject, public PlanWindowMaker {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VEXNO_PLAN_WINDOW_FACTORY_IID)
    Q_INTERFACES(PlanWindowFactory)
};

#include "PlanWindowPlugin.moc"
