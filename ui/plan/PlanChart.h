// The plan's picture: the gain each station requires against the distance
// R, from 1 km to past the radio horizon, each station's own distance
// marked, and the summary's least gain as a line.
#pragma once

#include <QChartView>
#include <vector>

#include "StationOutcome.h"

class PlanModel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class PlanChart : public QChartView {
    Q_OBJECT
public:
    explicit PlanChart(const PlanModel* model, QWidget* parent = nullptr);

    // The chart drawn afresh on a light page, for the printed report.
    static QImage renderForReport(const PlanModel* model, QSize size);

    int curveCount() const { return static_cast<int>(curves_.size()); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void updateRows(int first, int last);
    void updateMarksAndAxes();
    void applyPalette();

    const PlanModel* model_;
    QChart* chart_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    QScatterSeries* ownDistances_;
    QLineSeries* summaryLine_;
    std::vector<QLineSeries*> curves_;
    std::vector<std::vector<vexno::GainPoint>> points_;
};
