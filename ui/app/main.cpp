// SPDX-License-Identifier: GPL-3.0-or-later
// vexno-antenna: the window program.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "calc/ExitStatus.h"
#include "calc/Fpu.h"
#include "calc/Translation.h"
#include "ui/PlanMenu.h"
#include "ui/PlanModule.h"
#include "ui/app/Application.h"
#include "ui/app/CommandLine.h"
#include "ui/app/DisplayCheck.h"
#include "ui/app/FormCreation.h"
#include "ui/app/SessionBus.h"
#include "ui/app/WindowTranslations.h"
#include "ui/planwindow/PlanWindowFactory.h"

namespace {

constexpr std::string_view kHelp =
    "Usage: vexno-antenna [--help | --version] [--] [PLAN]\n"
    "       vexno-antenna --pdf OUT PLAN\n"
    "\n"
    "Opens the Vexno Antenna Calculator: from the antenna heights, the distance,\n"
    "the channel frequency, the transmitter power, the chart coefficient m, the\n"
    "band and the feeder cable it works out the radio horizon, the field\n"
    "intensity and the gain the receiving antenna with its amplifier must have.\n"
    "m and beta* take the decimal separator of the locale (LC_ALL, LC_NUMERIC,\n"
    "LANG). vexno-calc(1) runs the same calculation without windows.\n"
    "\n"
    "  PLAN       a reception plan file (.vexplan) to open; after --, a name\n"
    "             that begins with - is a plan too\n"
    "  --pdf OUT PLAN  write the plan's report to the PDF file OUT and exit,\n"
    "             without showing a window (no display needed)\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Qt's own options (-platform, -style, ...) are taken as Qt documents them;\n"
    "any other option, or a second PLAN, is a usage error (exit status 2).\n"
    "\n"
    "Exit status: 0 when the program is closed, 1 when its windows could not\n"
    "be created; with --pdf, 0 when the report is written, 1 otherwise.\n";

// The arguments after the program's name.
AntennaCommandLine Parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> views;
    views.reserve(arguments.size());
    for (const std::string& argument : arguments)
        views.push_back(argument.c_str());
    return ParseAntennaCommandLine(views);
}

// --help and --version are answered before Qt is started, so they need no
// display; Qt's own options are not known yet, so nothing is refused here.
bool AnswerInformationOption(const AntennaCommandLine& line)
{
    if (line.Has("--help")) {
        std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
        return true;
    }
    if (line.Has("--version")) {
        std::puts(vexno::VersionLine("vexno-antenna").c_str());
        return true;
    }
    return false;
}

// The values of an option that was given.
std::vector<std::string> ValuesOf(const AntennaCommandLine& line, std::string_view option)
{
    for (const auto& [name, values] : line.options)
        if (name == option)
            return values;
    return {};
}

// vexno-antenna --pdf OUT PLAN: the report without a window, as a command.
int WriteReport(const AntennaCommandLine& line)
{
    const std::vector<std::string> values = ValuesOf(line, "--pdf");
    const PlanModuleLoad load = LoadPlanModule();
    if (!load.factory) {
        std::fprintf(stderr, "vexno-antenna: %s\n", load.problem.toLocal8Bit().constData());
        return 1;
    }
    const QString problem =
        load.factory->writeReport(QString::fromLocal8Bit(values.at(1)), QString::fromLocal8Bit(values.at(0)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "vexno-antenna: %s\n", problem.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (AnswerInformationOption(Parse(std::vector<std::string>(argv + 1, argv + argc))))
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? vexno::kExitSuccess : vexno::kExitNoWindows;

    // The arithmetic must be settled before anything else runs.
    const std::string fpuProblem = vexno::CheckFloatingPointEnvironment();
    KeepSessionBusFromStarting();
    // A report needs no display: unless told otherwise, Qt draws offscreen.
    const bool pdf = Parse(std::vector<std::string>(argv + 1, argv + argc)).Has("--pdf");
    if (pdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a display the program says so in one line, in the user's
    // language, instead of Qt's abort.
    vexno::BindCatalogues("/proc/self/exe");
    const char* const* const given = argv;
    if (const std::string why = MissingDisplay(std::span(given + 1, static_cast<std::size_t>(argc - 1)));
        !why.empty()) {
        std::fputs(NoDisplayMessage(why).c_str(), stderr);
        return vexno::kExitNoWindows;
    }
    std::optional<PlatformStartGuard> platformGuard(std::in_place);
    QApplication app(argc, argv);
    platformGuard.reset();
    app.setApplicationVersion(
        QString::fromUtf8(vexno::kPackageVersion.data(), static_cast<qsizetype>(vexno::kPackageVersion.size())));
    LoadWindowTranslations(app);
    // Read strictly now that Qt has taken its own options out.
    std::vector<std::string> arguments;
    for (const QString& argument : app.arguments().mid(1))
        arguments.push_back(argument.toLocal8Bit().toStdString());
    const AntennaCommandLine line = Parse(arguments);
    if (!line.fault.empty()) {
        const std::string message = AntennaUsageError(line.fault);
        std::fwrite(message.data(), 1, message.size(), stderr);
        return vexno::kExitUsage;
    }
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
        return WriteReport(line);
    }
    // vexno-antenna PLAN opens the plan once the windows are up.
    QStringList plans;
    for (const std::string& plan : line.plans)
        plans.append(QString::fromLocal8Bit(plan));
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
