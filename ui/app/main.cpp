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
#include "ui/app/Application.h"
#include "ui/app/FormCreation.h"
#include "ui/app/SessionBus.h"
#include "ui/app/WindowTranslations.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: vexno-antenna [--help | --version] [PLAN]\n"
    "\n"
    "Opens the Vexno Antenna Calculator: from the antenna heights, the distance,\n"
    "the channel frequency, the transmitter power, the chart coefficient m, the\n"
    "band and the feeder cable it works out the radio horizon, the field\n"
    "intensity and the gain the receiving antenna with its amplifier must have.\n"
    "m and beta* take the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
    "LANG). vexno-calc(1) runs the same calculation without windows.\n"
    "\n"
    "  PLAN       a reception plan file (.vexplan) to open\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as Qt documents them.\n"
    "\n"
    "Exit status: 0 when the program is closed, 1 when its windows could not\n"
    "be created.\n";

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

}  // namespace

int main(int argc, char* argv[])
{
    if (AnswerInformationOption(argc, argv))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;

    // The arithmetic must be settled before anything else runs.
    const std::string fpuProblem = vexno::CheckFloatingPointEnvironment();
    KeepSessionBusFromStarting();

    QApplication app(argc, argv);
    LoadWindowTranslations(app);
    if (!fpuProblem.empty()) {
        ShowErrorBox(QStringLiteral("Application Error"), QString::fromStdString(fpuProblem));
        return 1;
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
