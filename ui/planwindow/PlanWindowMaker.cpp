// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindowMaker.h"

#include "ui/planwindow/PlanWindow.h"

QWidget* PlanWindowMaker::createWindow(PlanWindowInputs inputs)
{
    return new PlanWindow(std::move(inputs));
}

bool PlanWindowMaker::openFile(QWidget* window, const QString& path)
{
    auto* planWindow = qobject_cast<PlanWindow*>(window);
    return planWindow && planWindow->openFile(path);
}

bool PlanWindowMaker::maybeSave(QWidget* window)
{
    auto* planWindow = qobject_cast<PlanWindow*>(window);
    return !planWindow || planWindow->maybeSave();
}
