// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindowMaker.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include "plan/PlanFile.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanReport.h"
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

QString PlanWindowMaker::writeReport(const QString& planPath, const QString& pdfPath)
{
    const vexno::PlanReadResult read = vexno::ReadPlanFile(planPath.toStdString());
    if (!read.plan)
        return QStringLiteral("%1: %2").arg(planPath, QString::fromStdString(read.error));
    PlanModel model;
    model.setPlan(*read.plan);
    const QByteArray pdf = PlanReportPdf(
        model, {QFileInfo(planPath).fileName(), QLocale().toString(QDate::currentDate(), QLocale::LongFormat)});
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(pdfPath, file.errorString());
    return {};
}
