// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and loads the module that makes the plan window, once.
#pragma once

#include <QString>
#include <QStringList>

class PlanWindowFactory;

// The module's file name, looked for next to the program first (a build
// tree) and then in the program's installed private library directory.
inline constexpr char kPlanModuleName[] = "vexno-plan-window.so";

// The directories searched, in order.
QStringList PlanModuleDirectories();
// Replaces the directories searched (a program that runs from elsewhere).
void SetPlanModuleDirectories(const QStringList& directories);

// Uses this factory instead of loading the module: for programs that link
// the plan window in. Null goes back to loading the module.
void UsePlanWindowFactory(PlanWindowFactory* factory);

struct PlanModuleLoad {
    PlanWindowFactory* factory = nullptr;
    QString problem;  // why there is no factory, in a sentence for the user
};

// The factory, loading the module on the first call; a failed load is
// tried again next time (the module may have been installed since).
PlanModuleLoad LoadPlanModule();
