/*
 * Puts the reception plan into the main window's menu and keeps a single plan window, which it
 * creates only when first asked for. The window is held in a guarded pointer shared by every
 * function here. It is given closures that read the main window's input boxes whenever they are
 * called, so it always sees the current values. The recent-plan list is stored in QSettings,
 * newest first, capped at eight paths. Entries whose files no longer exist are dropped only when
 * the list is read.
 */
#include "plan/PlanMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSettings>

#include "NumberText.h"
#include "Quantities.h"
#include "Unit1.h"
#include "plan/PlanWindow.h"

namespace {

// QPointer turns null once the window is deleted, so ShowPlanWindow then builds a new one and the
// other functions treat it as absent.
QPointer<PlanWindow> planWindow;
constexpr int kRecentLimit = 8;
const QString kRecentKey = QStringLiteral("plan/recent");

QSettings Settings()
{
    return QSettings(QStringLiteral("vexno"), QStringLiteral("antenna-calculator"));
}

// Yields an empty string when the control is not a line edit or inputControl gives nothing.
std::string TextOf(TForm1* window, vexno::CalcInput input)
{
    // Every input control of the main window is a line edit (the spin boxes too).
    const auto* edit = qobject_cast<const QLineEdit*>(window->inputControl(input));
    return edit ? edit->text().toStdString() : std::string();
}

// Each closure captures only the main-window pointer and reads the controls on every call, so the
// plan gets the values current at that moment, not those at creation.
PlanWindow::MainWindowInputs InputsOf(TForm1* window)
{
    PlanWindow::MainWindowInputs inputs;
    inputs.site = [window] {
        vexno::PlanSite site;
        site.h = TextOf(window, vexno::CalcInput::h);
        site.beta = TextOf(window, vexno::CalcInput::betaStar);
        site.fstar = TextOf(window, vexno::CalcInput::fStar);
        site.L = TextOf(window, vexno::CalcInput::L);
        site.separator = vexno::DecimalSeparator();
        return site;
    };
    inputs.station = [window] {
        vexno::PlanStation station;
        station.H = TextOf(window, vexno::CalcInput::H);
        station.R = TextOf(window, vexno::CalcInput::R);
        station.f = TextOf(window, vexno::CalcInput::f);
        station.P = TextOf(window, vexno::CalcInput::P);
        station.m = TextOf(window, vexno::CalcInput::m);
        station.band = vexno::InitialInputs::band;  // the window may have none checked; a plan always has one
        // The last checked button wins: with buttons 2 and 3 checked, band ends as 3; with none
        // checked the default stays.
        for (int button = 1; button <= 4; ++button)
            if (window->isBandChecked(button))
                station.band = button;
        return station;
    };
    return inputs;
}

}  // namespace

void AddPlanEntries(QMenu* menu, QAction* before, TForm1* mainWindow)
{
    auto* open = new QAction(QObject::tr("Reception Plan..."), menu);
    open->setObjectName(QStringLiteral("ReceptionPlan1"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    QObject::connect(open, &QAction::triggered, mainWindow, [mainWindow] { ShowPlanWindow(mainWindow); });
    menu->insertAction(before, open);

    // Filled when opened, so that start-up reads no settings.
    auto* recent = new QMenu(QObject::tr("Recent Plans"), menu);
    recent->setObjectName(QStringLiteral("RecentPlans1"));
    // The submenu is rebuilt each time it opens, and each action captures its own path by value,
    // so the list reflects settings written since the last opening.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent, mainWindow] {
        recent->clear();
        for (const QString& path : RecentPlans())
            QObject::connect(recent->addAction(QFileInfo(path).fileName()), &QAction::triggered, mainWindow,
                             [mainWindow, path] { ShowPlanWindow(mainWindow, path); });
        // Keeps the submenu from opening blank when every stored plan is gone or none was stored.
        if (recent->isEmpty())
            recent->addAction(QObject::tr("No recent plans"))->setEnabled(false);
    });
    menu->insertMenu(before, recent);
    menu->insertSeparator(before);
}

PlanWindow* ShowPlanWindow(TForm1* mainWindow, const QString& path)
{
    // True on the first call and again after the quit handler has deleted the window.
    if (!planWindow) {
        planWindow = new PlanWindow(InputsOf(mainWindow));
        planWindow->setWindowIcon(mainWindow->windowIcon());
        // Not a child of the main window, so it can lie under it; gone when the program ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete planWindow; });
    }
    planWindow->show();
    // Clears only the minimized bit, so a maximized or full-screen state survives while a
    // minimized window comes back before being raised.
    planWindow->setWindowState(planWindow->windowState() & ~Qt::WindowMinimized);
    planWindow->raise();
    planWindow->activateWindow();
    // An empty path only shows the window and leaves the open plan as it is.
    if (!path.isEmpty())
        planWindow->openFile(path);
    return planWindow;
}

PlanWindow* ExistingPlanWindow()
{
    return planWindow;
}

bool PlanWindowMayClose()
{
    if (!planWindow)
        return true;
    // Raised first so any save prompt from maybeSave appears over the window it concerns.
    if (planWindow->isVisible())
        planWindow->raise();
    return planWindow->maybeSave();
}

QStringList RecentPlans()
{
    QStringList paths = Settings().value(kRecentKey).toStringList();
    // Filters the returned copy only; the stored list keeps missing files until RememberRecentPlan
    // rewrites it.
    paths.removeIf([](const QString& path) { return !QFileInfo::exists(path); });
    return paths;
}

// Moves the path to the front without duplicates, then trims: with eight stored paths and a new
// one, the new path comes first and the oldest is dropped.
void RememberRecentPlan(const QString& path)
{
    QSettings settings = Settings();
    QStringList paths = settings.value(kRecentKey).toStringList();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > kRecentLimit)
        paths.removeLast();
    settings.setValue(kRecentKey, paths);
}
