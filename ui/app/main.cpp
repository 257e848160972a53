// SPDX-License-Identifier: GPL-3.0-or-later
// vexno-antenna: the window program.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <string>
#include <string_view>

#include "Version.h"
#include "calc/Fpu.h"
#include "ui/PlanMenu.h"
#include "ui/PlanModule.h"
#include "ui/app/Application.h"
#include "ui/app/FormCreation.h"
#include "ui/app/SessionBus.h"
#include "ui/app/WindowTranslations.h"
#include "ui/planwindow/PlanWindowFactory.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: vexno-antenna [--help | --version] [PLAN]\n"
    "       vexno-antenna --pdf OUT PLAN\n"
    "\n"
    "Opens the Vexno Antenna Calculator: from the antenna heights, the distance,\n"
    "the channel frequency, the transmitter power, the chart coefficient m, the\n"
    "band and the feeder cable it works out the radio horizon, the field\n"
    "intensity and the gain the receiving antenna with its amplifier must have.\n"
    "m and beta* take the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
    "LANG). vexno-calc(1) runs the same calculation without windows.\n"
    "\n"
    "  PLAN       a reception plan file (.vexplan) to open\n"
    "  --pdf OUT PLAN  write the plan's report to the PDF file OUT and exit,\n"
    "             without showing a window (no display needed)\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as Qt documents them.\n"
    "\n"
    "Exit status: 0 when the program is closed, 1 when its windows could not\n"
    "be created; with --pdf, 0 when the report is written, 1 otherwise.\n";

// --help and --version are answered before Qt is started, so they need no
// display. Every other argument is left to QApplication.
bool AnswerInformationOption(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
            return true;
        }
        if (argument == "--version") {
            std::puts(vexno::VersionLine("vexno-antenna").c_str());
            return true;
        }
    }
    return false;
}

bool HasPdfOption(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--pdf")
            return true;
    return false;
}

// vexno-antenna --pdf OUT PLAN: the report without a window, as a command.
int WriteReport(const QApplication& app)
{
    // Counted again: QApplication has taken its own options out.
    const QStringList arguments = app.arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--pdf"));
    if (at < 0 || at + 2 >= arguments.size()) {
        std::fputs("vexno-antenna: --pdf needs the PDF file to write and the plan file: --pdf OUT PLAN\n", stderr);
        return 1;
    }
    const PlanModuleLoad load = LoadPlanModule();
    if (!load.factory) {
        std::fprintf(stderr, "vexno-antenna: %s\n", load.problem.toLocal8Bit().constData());
        return 1;
    }
    const QString problem = load.factory->writeReport(arguments[at + 2], arguments[at + 1]);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "vexno-antenna: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (AnswerInformationOption(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;

    // The arithmetic must be settled before anything else runs.
    const std::string fpuProblem = vexno::CheckFloatingPointEnvironment();
    KeepSessionBusFromStarting();
    // A report needs no display: unless told otherwise, Qt draws offscreen.
    const bool pdf = HasPdfOption(argc, argv);
    if (pdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    app.setApplicationVersion(
        QString::fromUtf8(vexno::kPackageVersion.data(), static_cast<qsizetype>(vexno::kPackageVersion.size())));
    LoadWindowTranslations(app);
    if (!fpuProblem.empty()) {
        if (pdf) {
            std::fprintf(stderr, "vexno-antenna: %s\n", fpuProblem.c_str());
            return 1;
        }
        ShowErrorBox(QStringLiteral("Application Error"), QString::fromStdString(fpuProblem));
        return 1;
    }
    if (pdf) {
        app.setApplicationName(QStringLiteral("vexno-antenna"));
        return WriteReport(app);
    }
    // vexno-antenna PLAN opens the plan once the windows are up.
    const QStringList plans = app.arguments().mid(1);
    return RunApplication(
        app,
        [&plans] {
            QWidget* mainWindow = CreateForms();
            if (!plans.isEmpty())
                QTimer::singleShot(0, mainWindow, [path = plans.constFirst()] { ShowPlanWindow(path); });
            return mainWindow;
        },
        DestroyForms);
}
