// SPDX-License-Identifier: GPL-3.0-or-later
// Makes plan windows for the program: what the plan module offers, and what
// a program that links the plan window in hands to UsePlanWindowFactory.
#pragma once

#include "ui/planwindow/PlanWindowFactory.h"

class PlanWindowMaker : public PlanWindowFactory {
public:
    QWidget* createWindow(PlanWindowInputs inputs) override;
    bool openFile(QWidget* window, const QString& path) override;
    bool maybeSave(QWidget* window) override;
    QString writeReport(const QString& planPath, const QString& pdfPath) override;
};
