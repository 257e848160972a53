// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindowMaker.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "calc/Translation.h"
#include "ui/planwindow/PlanWindow.h"

namespace {

// The module brings its own catalogue, compiled into it, and installs it the
// first time a plan window is made: the program's start-up never pays for it.
void LoadPlanWindowTranslation()
{
    static bool loaded = false;
    if (loaded || !vexno::MessagesTranslated())
        return;
    loaded = true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("vexno-plan-window"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace

QWidget* PlanWindowMaker::createWindow(PlanWindowInputs inputs)
{
    LoadPlanWindowTranslation();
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
