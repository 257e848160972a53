// The plan window as the program sees it: made by a module loaded on first
// use, so that the program starts without the libraries the window draws
// its chart with. Only plain types and Qt's cross the line between the two.
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <string>

#include "Plan.h"

class QWidget;

// What the plan window takes from the main window: its current site inputs
// (for a new plan), its current station inputs ("Add from Main Window") and
// the program's decimal separator. Any of them may be empty.
struct PlanWindowInputs {
    std::function<vexno::PlanSite()> site;
    std::function<vexno::PlanStation()> station;
    std::function<std::string()> separator;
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
};

// The version in the name changes whenever the interface above does, so an
// old module is refused instead of called wrongly.
#define VEXNO_PLAN_WINDOW_FACTORY_IID "org.vexno.antennacalculator.PlanWindowFactory/1"
Q_DECLARE_INTERFACE(PlanWindowFactory, VEXNO_PLAN_WINDOW_FACTORY_IID)
