// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window reaches the reception plan: its Application menu
// entries, the plan window created on first use by the plan module, and the
// recent plans.
#pragma once

#include <QString>

class CalcWindow;
class QAction;
class QMenu;
class QWidget;

// Adds "Reception Plan..." and "Recent Plans" before the given entry of the
// main window's menu, which is the program's Exit (the plan window's Quit
// triggers it); the plan takes the main window's inputs from inputs.
void AddPlanEntries(QMenu* menu, QAction* before, QWidget* mainWindow, const CalcWindow* inputs);

// The plan window, created on first use and shown; with a path, that plan
// is opened in it. Null, after a box that says why, when the module that
// makes the window cannot be loaded.
QWidget* ShowPlanWindow(const QString& path = {});

// The plan window if it exists yet (nothing of it is made at start-up).
QWidget* ExistingPlanWindow();

// False when the user keeps the program open to save the plan first.
bool PlanWindowMayClose();
