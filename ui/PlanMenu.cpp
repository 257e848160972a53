// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlanMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "ui/MainWindowCalcHost.h"
#include "ui/PlanModule.h"
#include "ui/Unit4.h"
#include "ui/common/Forms.h"
#include "ui/common/ShownSeparator.h"
#include "ui/planwindow/PlanWindowFactory.h"
#include "ui/planwindow/RecentPlans.h"

namespace {

QPointer<QWidget> planWindow;
PlanWindowFactory* planFactory = nullptr;  // the one that made planWindow
QPointer<QWidget> mainWindowWidget;
const CalcWindow* mainWindowInputs = nullptr;
QPointer<QAction> programExit;  // the main window's Exit: the program's Quit

std::string TextOf(const CalcWindow* window, vexno::CalcInput input)
{
    // Every input control of the main window is a line edit (the spin boxes too).
    const auto* edit = qobject_cast<const QLineEdit*>(window->inputControl(input));
    return edit ? edit->text().toStdString() : std::string();
}

PlanWindowInputs InputsOf(const CalcWindow* window)
{
    // The plan window may outlive the main window at the program's end: the
    // inputs are read only while the main window is there.
    PlanWindowInputs inputs;
    inputs.site = [window, alive = QPointer<QWidget>(mainWindowWidget)] {
        if (!alive)
            return vexno::InitialSite(vexno::DecimalSeparator());
        vexno::PlanSite site;
        for (const auto& [input, text] : vexno::kSiteInputs)
            site.*text = TextOf(window, input);
        site.separator = vexno::DecimalSeparator();
        return site;
    };
    inputs.station = [window, alive = QPointer<QWidget>(mainWindowWidget)] {
        TypedStation typed;
        typed.separator = vexno::DecimalSeparator();
        if (!alive) {
            typed.station = vexno::InitialStation(typed.separator);
            return typed;
        }
        vexno::PlanStation& station = typed.station;
        for (const auto& [input, text] : vexno::kStationInputs)
            station.*text = TextOf(window, input);
        station.channel = window->pickedChannel().toStdString();
        station.band = vexno::InitialInputs::band;  // the window may have none checked; a plan always has one
        for (int button = 1; button <= 4; ++button)
            if (window->isBandChecked(button))
                station.band = button;
        return typed;
    };
    return inputs;
}

}  // namespace

void AddPlanEntries(QMenu* menu, QAction* before, QWidget* mainWindow, const CalcWindow* inputs)
{
    mainWindowWidget = mainWindow;
    mainWindowInputs = inputs;
    programExit = before;
    auto* open = new QAction(QObject::tr("Reception Plan..."), menu);
    open->setObjectName(QStringLiteral("ReceptionPlan1"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QObject::connect(open, &QAction::triggered, mainWindow, [] { ShowPlanWindow(); });
    menu->insertAction(before, open);

    // Filled when opened, so that start-up reads no settings.
    auto* recent = new QMenu(QObject::tr("Recent Plans"), menu);
    recent->setObjectName(QStringLiteral("RecentPlans1"));
    recent->menuAction()->setObjectName(QStringLiteral("RecentPlans1"));
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent] {
        recent->clear();
        for (const QString& path : RecentPlans())
            QObject::connect(recent->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, recent,
                             [path] { ShowPlanWindow(path); });
        if (recent->isEmpty())
            recent->addAction(QObject::tr("No recent plans"))->setEnabled(false);
    });
    menu->insertMenu(before, recent);
    menu->insertSeparator(before);
}

QWidget* ShowPlanWindow(const QString& path)
{
    if (!planWindow) {
        const PlanModuleLoad load = LoadPlanModule();
        if (!load.factory) {
            QMessageBox::warning(mainWindowWidget, QObject::tr("Reception Plan"),
                                 QObject::tr("The reception plan cannot be opened.\n%1").arg(load.problem));
            return nullptr;
        }
        PlanWindowInputs inputs;
        if (mainWindowWidget && mainWindowInputs)
            inputs = InputsOf(mainWindowInputs);
        else
            inputs.site = [] { return vexno::InitialSite(vexno::DecimalSeparator()); };
        inputs.help = [] {
            if (Form4)
                Form4->ShowPlanSection();
        };
        // Quit from the plan window is the program's Exit, which asks about the plan's changes.
        inputs.quit = [] {
            if (programExit)
                programExit->trigger();
        };
        planFactory = load.factory;
        planWindow = planFactory->createWindow(std::move(inputs));
        if (mainWindowWidget)
            planWindow->setWindowIcon(mainWindowWidget->windowIcon());
        // Not a child of the main window, so it can lie under it; gone when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete planWindow; });
    }
    planWindow->show();
    planWindow->setWindowState(planWindow->windowState() & ~Qt::WindowMinimized);
    planWindow->raise();
    planWindow->activateWindow();
    if (!path.isEmpty())
        planFactory->openFile(planWindow, path);
    return planWindow;
}

QWidget* ExistingPlanWindow()
{
    return planWindow;
}

bool PlanWindowMayClose()
{
    if (!planWindow)
        return true;
    if (planWindow->isVisible())
        planWindow->raise();
    return planFactory->maybeSave(planWindow);
}
