// SPDX-License-Identifier: GPL-3.0-or-later
// The reception plan window with 1,000 or 10,000 stations (the first
// argument): one cell edited, then the table and the chart repainted (the
// goal is one 60 Hz frame, 16.7 ms); the site edited (every station again,
// goal 50 ms); the plan opened; the window made.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "bench/plan/PlanStations.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanWindow.h"

namespace {

// The window as a user has it after opening the plan: shown, painted once.
struct ShownPlan {
    PlanWindow window{{}};
    explicit ShownPlan(int stations)
    {
        window.model()->setPlan(LargePlan(stations));
        window.resize(1200, 620);
        window.show();
        Repaint();
    }
    void Repaint()
    {
        QCoreApplication::processEvents();
        window.table()->viewport()->repaint();
        window.chart()->viewport()->repaint();
    }
};

void EditOneCell(benchmark::State& state)
{
    ShownPlan shown(static_cast<int>(state.range(0)));
    PlanModel* model = shown.window.model();
    // A station in view and one far down the table: the chart shows both.
    const QModelIndex cell = model->index(static_cast<int>(state.range(1)), static_cast<int>(vexno::PlanColumn::R));
    int edit = 0;
    for (auto _ : state) {
        model->setData(cell, QString::number(40 + (edit++ & 1)));
        shown.Repaint();
    }
}
BENCHMARK(EditOneCell)
    ->Args({1000, 3})
    ->Args({1000, 900})
    ->Args({10000, 3})
    ->Args({10000, 9000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void EditSite(benchmark::State& state)
{
    ShownPlan shown(static_cast<int>(state.range(0)));
    PlanModel* model = shown.window.model();
    vexno::PlanSite site = model->plan().site;
    int edit = 0;
    for (auto _ : state) {
        site.L = std::to_string(15 + (edit++ & 1));
        model->setSite(site);
        shown.Repaint();
    }
}
BENCHMARK(EditSite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenPlan(benchmark::State& state)
{
    ShownPlan shown(static_cast<int>(state.range(0)));
    const vexno::Plan plan = LargePlan(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        shown.window.model()->setPlan(plan);
        shown.Repaint();
    }
}
BENCHMARK(OpenPlan)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Making and showing an empty plan window again (the first time in a
// process is measured by vexno-bench-plan-first-open).
void MakeWindow(benchmark::State& state)
{
    for (auto _ : state) {
        PlanWindow window({});
        window.show();
        QCoreApplication::processEvents();
        window.repaint();
    }
}
BENCHMARK(MakeWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
