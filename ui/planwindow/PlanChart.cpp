// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanChart.h"

#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanModel.h"

namespace {

// More curves than this make the legend a wall of names.
constexpr int kLegendLimit = 10;

QString AxisTitle(std::string_view symbol, std::string_view unit)
{
    return FromUtf8(std::string(symbol) + ", " + std::string(unit));
}

}  // namespace

PlanChart::PlanChart(const PlanModel* model, QWidget* parent)
    // The chart is handed to the view as it is made: a view made without one
    // makes a default chart of its own, which setChart() would not delete.
    : QChartView(new QChart, parent),
      model_(model),
      chart_(chart()),
      xAxis_(new QValueAxis(chart_)),
      yAxis_(new QValueAxis(chart_)),
      ownDistances_(new QScatterSeries(chart_)),
      summaryLine_(new QLineSeries(chart_))
{
    setObjectName(QStringLiteral("PlanChart"));
    setAccessibleName(tr("Required gain against distance"));
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
    chart_->setAnimationOptions(QChart::NoAnimation);
    // At the side every name gets the width it needs; below they share it out.
    chart_->legend()->setAlignment(Qt::AlignRight);
    // A dot for the distances, a dash for the least gain, a line per station.
    chart_->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    xAxis_->setTitleText(
        AxisTitle(vexno::QuantityOf(vexno::CalcInput::R).symbol, vexno::ResultUnit(vexno::CalcResult::r)));
    yAxis_->setTitleText(AxisTitle("required gain", vexno::ResultUnit(vexno::CalcResult::gain)));
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    yAxis_->setLabelFormat(QStringLiteral("%d"));
    ownDistances_->setName(tr("station's own distance"));
    ownDistances_->setMarkerSize(9);
    summaryLine_->setName(tr("least gain for all"));
    for (QXYSeries* series : {static_cast<QXYSeries*>(summaryLine_), static_cast<QXYSeries*>(ownDistances_)}) {
        chart_->addSeries(series);
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    applyPalette();
    forgetAll();
    redraw();

    // Rows that change lose their curve; the drawing follows on
    // summaryChanged, which the model sends after every change.
    connect(model_, &QAbstractItemModel::modelReset, this, &PlanChart::forgetAll);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &PlanChart::forgetAll);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &PlanChart::forgetAll);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &PlanChart::forgetAll);
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                forgetRows(topLeft.row(), bottomRight.row());
            });
    connect(model_, &PlanModel::summaryChanged, this, &PlanChart::redraw);
}

void PlanChart::forgetAll()
{
    const auto count = static_cast<std::size_t>(model_->rowCount());
    points_.assign(count, {});
    known_.assign(count, false);
    shown_.clear();  // every curve is set again
}

void PlanChart::forgetRows(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < static_cast<int>(known_.size()); ++row) {
        known_[static_cast<std::size_t>(row)] = false;
        // A drawn curve of this station must be set again.
        const auto at = std::find(shown_.begin(), shown_.end(), row);
        if (at != shown_.end())
            *at = -1;
    }
}

const std::vector<vexno::GainPoint>& PlanChart::curveOf(int station)
{
    const auto at = static_cast<std::size_t>(station);
    if (!known_[at]) {
        const vexno::Plan& plan = model_->plan();
        points_[at] = vexno::GainCurve(plan.site, plan.stations[at]);
        known_[at] = true;
    }
    return points_[at];
}

void PlanChart::redraw()
{
    const vexno::Plan& plan = model_->plan();
    const auto& outcomes = model_->outcomes();

    // Every station that computed is a mark at its own distance and gain.
    struct Mark {
        int station, R, gain;
    };
    std::vector<Mark> marks;
    marks.reserve(outcomes.size());
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        if (!outcomes[i].Computed())
            continue;
        if (const auto gain = vexno::WholeResult(outcomes[i].Result(vexno::CalcResult::gain)))
            marks.push_back({static_cast<int>(i), std::max(1, vexno::ReadSpinEditValue(plan.stations[i].R)), *gain});
    }

    // The curves: the stations that need the most gain, shown in plan order.
    std::vector<Mark> chosen = marks;
    if (chosen.size() > static_cast<std::size_t>(kCurveLimit)) {
        std::stable_sort(chosen.begin(), chosen.end(), [](const Mark& a, const Mark& b) { return a.gain > b.gain; });
        chosen.resize(kCurveLimit);
        std::sort(chosen.begin(), chosen.end(), [](const Mark& a, const Mark& b) { return a.station < b.station; });
    }
    while (curves_.size() < chosen.size()) {
        auto* curve = new QLineSeries;
        chart_->addSeries(curve);
        curve->attachAxis(xAxis_);
        curve->attachAxis(yAxis_);
        curves_.push_back(curve);
        applyPalette();  // the theme colours the new curve in turn
    }
    shown_.resize(chosen.size(), -1);
    double maxR = 2, minGain = 0, maxGain = 10;
    bool any = false;
    auto extend = [&](double R, double gain) {
        maxR = std::max(maxR, R);
        minGain = any ? std::min(minGain, gain) : gain;
        maxGain = any ? std::max(maxGain, gain) : gain;
        any = true;
    };
    for (std::size_t slot = 0; slot < curves_.size(); ++slot) {
        QLineSeries* curve = curves_[slot];
        if (slot >= chosen.size()) {
            curve->clear();
            continue;
        }
        const int station = chosen[slot].station;
        const std::vector<vexno::GainPoint>& points = curveOf(station);
        for (const vexno::GainPoint& point : points)
            extend(point.R, point.gain);
        if (const QString name = FromUtf8(vexno::StationLabel(plan, static_cast<std::size_t>(station)));
            curve->name() != name)
            curve->setName(name);
        if (shown_[slot] == station)
            continue;  // drawn already and unchanged
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(points.size()));
        for (const vexno::GainPoint& point : points)
            line.append(QPointF(point.R, point.gain));
        curve->replace(line);
        shown_[slot] = station;
    }

    QList<QPointF> dots;
    dots.reserve(static_cast<qsizetype>(marks.size()));
    for (const Mark& mark : marks) {
        dots.append(QPointF(mark.R, mark.gain));
        extend(mark.R, mark.gain);
    }
    ownDistances_->replace(dots);
    // Many dots at full size would hide the curves.
    if (const qreal size = marks.size() > static_cast<std::size_t>(kCurveLimit) ? 5 : 9;
        ownDistances_->markerSize() != size)
        ownDistances_->setMarkerSize(size);
    QList<QPointF> line;
    if (const auto& minGainText = model_->summary().minGain) {
        const int gain = vexno::WholeResult(*minGainText).value_or(0);
        line = {QPointF(1, gain), QPointF(maxR, gain)};
    }
    summaryLine_->replace(line);
    // Setting a range lays the chart out again, even an unchanged one.
    if (maxR != shownMaxR_ || minGain != shownMinGain_ || maxGain != shownMaxGain_) {
        shownMaxR_ = maxR;
        shownMinGain_ = minGain;
        shownMaxGain_ = maxGain;
        xAxis_->setRange(0, maxR);
        xAxis_->applyNiceNumbers();
        yAxis_->setRange(minGain - 2, maxGain + 2);
        yAxis_->applyNiceNumbers();
    }
    const QString title =
        marks.size() > chosen.size()
            ? tr("Curves of the %1 stations that need the most gain; every station is marked").arg(chosen.size())
            : QString();
    if (chart_->title() != title)
        chart_->setTitle(title);
    QLegend* legend = chart_->legend();
    legend->setVisible(model_->rowCount() <= kLegendLimit);
    if (legend->isVisible()) {
        for (QLineSeries* curve : curves_)
            for (QLegendMarker* marker : legend->markers(curve))
                marker->setVisible(curve->count() > 0);
        for (QLegendMarker* marker : legend->markers(summaryLine_))
            marker->setVisible(summaryLine_->count() > 0);
    }
}

void PlanChart::applyPalette()
{
    const QPalette& colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    // The theme picks curve colours that read on the background; the rest
    // follows the window's palette.
    chart_->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // The window's own font: the theme's fonts would each be looked up and
    // loaded the first time the window opens.
    chart_->setTitleFont(font());
    chart_->legend()->setFont(font());
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsFont(font());
        axis->setTitleFont(font());
    }
    chart_->setBackgroundBrush(colours.brush(QPalette::Window));
    chart_->setBackgroundRoundness(0);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->setTitleBrush(colours.brush(QPalette::WindowText));
    chart_->legend()->setLabelColor(colours.color(QPalette::WindowText));
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsColor(colours.color(QPalette::WindowText));
        axis->setTitleBrush(colours.brush(QPalette::WindowText));
        axis->setLinePenColor(colours.color(QPalette::WindowText));
        axis->setGridLineColor(colours.color(QPalette::Mid));
    }
    // Filled dots without an outline: stroking a thousand circles costs a frame.
    ownDistances_->setColor(colours.color(QPalette::WindowText));
    ownDistances_->setPen(Qt::NoPen);
    // In the text colour, which no theme gives a curve.
    summaryLine_->setPen(QPen(colours.color(QPalette::WindowText), 2, Qt::DashLine));
    for (QLineSeries* curve : curves_) {
        QPen pen = curve->pen();
        pen.setWidthF(1.5);
        curve->setPen(pen);
    }
}

void PlanChart::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPalette();
    QChartView::changeEvent(event);
}

QImage PlanChart::renderForReport(const PlanModel* model, QSize size)
{
    PlanChart chart(model);
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Mid, QColor(0xc0, 0xc0, 0xc0));
    light.setColor(QPalette::Highlight, QColor(0xc0, 0x20, 0x20));
    chart.setPalette(light);
    chart.applyPalette();
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.chart_->resize(size);
    chart.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    chart.scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}
