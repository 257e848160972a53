// SPDX-License-Identifier: GPL-3.0-or-later
// Time from choosing Application > Reception Plan... to the plan window's
// first paint, the first time in a process (nothing of the window exists
// before, and its module is loaded on the way). Prints milliseconds of wall and processor time; run it many
// times and take the medians.
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <ctime>

#include "ui/PlanMenu.h"
#include "ui/PlanModule.h"
#include "ui/Unit1.h"

namespace {

// Notes the first paint of the window it watches.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetPlanModuleDirectories({QStringLiteral(VEXNO_PLAN_MODULE_BUILD_DIR)});
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(50);

    QAction* entry = form.findChild<QAction*>(QStringLiteral("ReceptionPlan1"));
    FirstPaint watcher;
    const auto cpuMs = [] {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double cpuStart = cpuMs();
    QElapsedTimer timer;
    timer.start();
    entry->trigger();
    QWidget* window = ExistingPlanWindow();
    if (!window)
        return 1;
    window->installEventFilter(&watcher);
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Wall time, then processor time (which other work on the machine does not inflate).
    std::printf("%.2f %.2f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6, cpuMs() - cpuStart);
    delete window;
    return 0;
}
