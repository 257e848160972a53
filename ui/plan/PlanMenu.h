// How the main window reaches the reception plan: its Application menu
// entries, the plan window created on first use, and the recent plans.
#pragma once

#include <QStringList>

class QAction;
class QMenu;
class QWidget;
class TForm1;
class PlanWindow;

// Adds "Reception Plan..." and "Recent Plans" before the given entry.
void AddPlanEntries(QMenu* menu, QAction* before, TForm1* mainWindow);

// The plan window, created on first use and shown; with a path, that plan
// is opened in it.
PlanWindow* ShowPlanWindow(TForm1* mainWindow, const QString& path = {});

// The plan window if it exists yet (nothing of it is made at start-up).
PlanWindow* ExistingPlanWindow();

// False when the user keeps the program open to save the plan first.
bool PlanWindowMayClose();

// Plans opened or saved lately, the latest first; files that are gone are left out.
QStringList RecentPlans();
void RememberRecentPlan(const QString& path);
