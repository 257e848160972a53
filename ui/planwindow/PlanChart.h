// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's picture: the gain each station requires against the distance
// R, from 1 km to past the radio horizon, each station's own distance
// marked, and the summary's least gain as a line.
//
// Qt Charts keeps a scene item per series, and a thousand of them cost
// seconds per repaint; a plan that large shows the curves of the stations
// that need the most gain (those decide the antenna) and marks them all.
#pragma once

#include <QChartView>
#include <optional>
#include <vector>

#include "plan/StationOutcome.h"

class PlanChartDots;
class PlanModel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class PlanChart : public QChartView {
    Q_OBJECT
public:
    static constexpr int kCurveLimit = 24;

    explicit PlanChart(const PlanModel* model, QWidget* parent = nullptr);

    // The chart drawn afresh on a light page, for the printed report.
    static QImage renderForReport(const PlanModel* model, QSize size);

    // The stations whose curves are drawn, in plan order.
    const std::vector<int>& curveStations() const { return shown_; }
    int curveCount() const { return static_cast<int>(shown_.size()); }
    // Each computed station's own distance and gain, in plan order, as marked.
    const QList<QPoint>& markedPoints() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Mark {
        int station, R, gain;
    };

    void forgetAll();
    void forgetRows(int first, int last);
    // Rows added, removed or moved keep what is known of the other stations.
    void insertRows(int first, int last);
    void removeRows(int first, int last);
    void moveRows(int first, int last, int destination);
    const std::optional<Mark>& markOf(int station);
    // Redraws in steps, each with one job.
    void redraw();
    void collectMarks();
    std::vector<Mark> chooseCurves() const;
    void drawCurves(const std::vector<Mark>& chosen);
    void drawMarks();
    void drawLeastGain();
    void fitAxes();
    void updateTitleAndLegend(std::size_t curveCount);
    // The chart's data in words, for screen readers.
    QString description() const;
    void showMarkTip(int markIndex, bool over);
    const std::vector<vexno::GainPoint>& curveOf(int station);
    void applyPalette();

    const PlanModel* model_;
    QChart* chart_;
    QValueAxis* xAxis_;
    QValueAxis* yAxis_;
    QScatterSeries* ownDistances_;  // the dots' entry in the legend; PlanChartDots draws them
    PlanChartDots* dots_;
    QLineSeries* summaryLine_;
    std::vector<QLineSeries*> curves_;                             // made as needed, at most kCurveLimit
    std::vector<int> shown_;                                       // the station each drawn curve belongs to
    std::vector<std::vector<vexno::GainPoint>> points_;            // each station's curve once computed
    std::vector<bool> known_;                                      // whether points_ holds it
    std::vector<std::optional<Mark>> stationMarks_;                // each station's mark once read
    std::vector<bool> markKnown_;                                  // whether stationMarks_ holds it
    std::vector<Mark> marks_;                                      // every station that computed
    double curveMaxR_ = 2;                                         // the farthest point of a drawn curve
    bool dark_ = false;                                            // drawn for a dark background
    double shownMaxR_ = -1, shownMinGain_ = 0, shownMaxGain_ = 0;  // what the axes were last set to
};
