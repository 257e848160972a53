// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the reception plan window with a plan and saves a picture of it,
// for looking at by eye (scale with QT_SCALE_FACTOR).
//
//   show-plan-window [--dark] [--chart-data] PLAN-FILE OUTPUT.png
//
// --chart-data shows the chart's figures in place of the chart.
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "calc/NumberText.h"
#include "tests/ui/Themes.h"
#include "ui/planwindow/PlanWindow.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool dark = false;
    bool chartData = false;
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dark"))
            dark = true;
        else if (!std::strcmp(argv[i], "--chart-data"))
            chartData = true;
        else
            paths << QString::fromLocal8Bit(argv[i]);
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: %s [--dark] [--chart-data] PLAN-FILE OUTPUT.png\n", argv[0]);
        return 2;
    }
    if (dark)
        UseTheme(DarkPalette());
    PlanWindow window({});
    if (!window.openFile(paths[0]))
        return 1;
    window.resize(1200, 620);
    if (chartData)
        window.findChild<QTabWidget*>(QStringLiteral("PlanChartTabs"))->setCurrentIndex(1);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(300);
    const bool saved = window.grab().save(paths[1]);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(paths[1]));
    return saved ? 0 : 1;
}
