// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindowMaker.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTranslator>

#include "calc/Translation.h"
#include "plan/PlanFile.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanReport.h"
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

QString PlanWindowMaker::writeReport(const QString& planPath, const QString& pdfPath)
{
    // The report speaks the user's language without a window being made.
    LoadPlanWindowTranslation();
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
