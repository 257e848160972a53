// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window as the program sees it: made by a module loaded on first
// use, so that the program starts without the libraries the window draws
// its chart with. Only plain types and Qt's cross the line between the two.
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <string>

#include "plan/Plan.h"

class QWidget;

// A station as the main window holds it, with the decimal separator its
// texts are typed with.
struct TypedStation {
    vexno::PlanStation station;
    std::string separator;
};

// What the plan window takes from the program: the main window's current
// site inputs with their separator (for a new plan) and its current station
// inputs ("Add from Main Window"); the help window at the plan's section;
// the program's Quit, which asks about unsaved changes as closing does. Any
// may be empty.
struct PlanWindowInputs {
    std::function<vexno::PlanSite()> site;
    std::function<TypedStation()> station;
    std::function<void()> help;
    std::function<void()> quit;
};

class PlanWindowFactory {
public:
    virtual ~PlanWindowFactory() = default;

    // A new plan window without a parent, not yet shown.
    virtual QWidget* createWindow(PlanWindowInputs inputs) = 0;
    // Opens the plan file in a window this factory made; false when it could
    // not (the window has said why).
    virtual bool openFile(QWidget* window, const QString& path) = 0;
    // True when the window has no unsaved changes, or the user saved or dropped them.
    virtual bool maybeSave(QWidget* window) = 0;
    // Writes the report of a plan file as PDF without a window; what went
    // wrong as a sentence, or empty when the report is written.
    virtual QString writeReport(const QString& planPath, const QString& pdfPath) = 0;
};

// The version in the name changes whenever the interface above does, so an
// old module is refused instead of called wrongly.
#define VEXNO_PLAN_WINDOW_FACTORY_IID "org.vexno.antennacalculator.PlanWindowFactory/4"
Q_DECLARE_INTERFACE(PlanWindowFactory, VEXNO_PLAN_WINDOW_FACTORY_IID)
