/*
 * Draws a PlanModel as a chart: one line series per station row holding that row's gain curve, a
 * scatter series marking each computed station's own distance and gain, and a dashed horizontal
 * line at the summary's least gain. Row resets, insertions, removals and moves rebuild every
 * curve; dataChanged recomputes only the rows it names; summaryChanged then refreshes the marks,
 * the summary line, the axis ranges and the legend. points_ caches each row's curve points, one
 * vector per row, so updateMarksAndAxes can scan them without recomputing. applyPalette recolours
 * everything whenever the palette or style changes, and renderForReport paints a throwaway copy
 * with a fixed light palette into an image.
 */
#include "plan/PlanChart.h"

#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

#include "NumberText.h"
#include "Quantities.h"
#include "plan/PlanModel.h"

namespace {

// More curves than this make the legend a wall of names.
constexpr int kLegendLimit = 10;

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The symbol and unit are joined with a comma and space, so symbol "x" and unit "y" give "x, y".
QString AxisTitle(std::string_view symbol, std::string_view unit)
{
    return Q(std::string(symbol) + ", " + std::string(unit));
}

}  // namespace

// The axes and fixed series are created with chart_ as their parent, and setChart hands chart_ to
// the view, which then owns it.
PlanChart::PlanChart(const PlanModel* model, QWidget* parent)
    : QChartView(parent),
      model_(model),
      chart_(new QChart),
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
    chart_->legend()->setAlignment(Qt::AlignBottom);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    xAxis_->setTitleText(
        AxisTitle(vexno::QuantityOf(vexno::CalcInput::R).symbol, vexno::ResultUnit(vexno::CalcResult::r)));
    yAxis_->setTitleText(AxisTitle("required gain", vexno::ResultUnit(vexno::CalcResult::gain)));
    // "%d" prints the tick labels as whole numbers.
    xAxis_->setLabelFormat(QStringLiteral("%d"));
    yAxis_->setLabelFormat(QStringLiteral("%d"));
    ownDistances_->setName(tr("station's own distance"));
    ownDistances_->setMarkerSize(9);
    summaryLine_->setName(tr("least gain for all"));
    chart_->addSeries(summaryLine_);
    chart_->addSeries(ownDistances_);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(summaryLine_), static_cast<QAbstractSeries*>(ownDistances_)}) {
        series->attachAxis(xAxis_);
        series->attachAxis(yAxis_);
    }
    setChart(chart_);
    // The axes and fixed series are coloured before the first curves exist; rebuild colours the
    // curves again.
    applyPalette();
    rebuild();
    // The chart draws the model's current state at once, without waiting for a first signal.
    updateMarksAndAxes();

    connect(model_, &QAbstractItemModel::modelReset, this, &PlanChart::rebuild);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &PlanChart::rebuild);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &PlanChart::rebuild);
    connect(model_, &QAbstractItemModel::rowsMoved, this, &PlanChart::rebuild);
    // The summary comes after the rows: its line and the marks follow it.
    connect(model_, &PlanModel::summaryChanged, this, &PlanChart::updateMarksAndAxes);
    // Only rows are passed on, since a curve depends on the whole station and not on one column.
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                updateRows(topLeft.row(), bottomRight.row());
            });
}

void PlanChart::rebuild()
{
    // removeSeries returns ownership to the caller, so each curve is deleted here.
    for (QLineSeries* curve : curves_) {
        chart_->removeSeries(curve);
        delete curve;
    }
    curves_.clear();
    // One empty point list is kept per row, keeping points_ the same length as curves_.
    points_.assign(static_cast<std::size_t>(model_->rowCount()), {});
    for (int row = 0; row < model_->rowCount(); ++row) {
        // The curve is created without a parent; addSeries gives the chart ownership of it.
        auto* curve = new QLineSeries;
        chart_->addSeries(curve);
        curve->attachAxis(xAxis_);
        curve->attachAxis(yAxis_);
        curves_.push_back(curve);
    }
    applyPalette();  // the theme colours the new curves in turn
    // With no rows, last is -1 and updateRows does nothing.
    updateRows(0, model_->rowCount() - 1);
}

void PlanChart::updateRows(int first, int last)
{
    const vexno::Plan& plan = model_->plan();
    // The range is clamped to existing curves. For example, rows 3 to 5 with four curves update
    // only row 3.
    for (int row = std::max(first, 0); row <= last && row < static_cast<int>(curves_.size()); ++row) {
        const auto at = static_cast<std::size_t>(row);
        // The curve is recomputed from the site and the station, and cached for
        // updateMarksAndAxes.
        points_[at] = vexno::GainCurve(plan.site, plan.stations[at]);
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(points_[at].size()));
        for (const vexno::GainPoint& point : points_[at])
            line.append(QPointF(point.R, point.gain));
        curves_[at]->replace(line);
        curves_[at]->setName(Q(vexno::StationLabel(plan, at)));
    }
    // The marks, the summary line and the axes follow on summaryChanged,
    // which the model sends after every change of its rows.
}

void PlanChart::updateMarksAndAxes()
{
    const vexno::Plan& plan = model_->plan();
    const auto& outcomes = model_->outcomes();
    QList<QPointF> marks;
    // maxR never drops below 2. The first point replaces the gain defaults, so the 0 to 10 range
    // shows only when no row has any point.
    double maxR = 2, minGain = 0, maxGain = 10;
    bool any = false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        for (const vexno::GainPoint& point : points_[i]) {
            maxR = std::max<double>(maxR, point.R);
            minGain = any ? std::min<double>(minGain, point.gain) : point.gain;
            maxGain = any ? std::max<double>(maxGain, point.gain) : point.gain;
            any = true;
        }
        // Only computed stations get a mark, at their own R read from the station and held to at
        // least 1.
        if (outcomes[i].Computed()) {
            const int R = std::max(1, vexno::ReadSpinEditValue(plan.stations[i].R));
            // A gain with no whole value puts no mark for that station.
            if (const auto gain = vexno::WholeResult(outcomes[i].Result(vexno::CalcResult::gain)))
                marks.append(QPointF(R, *gain));
        }
    }
    ownDistances_->replace(marks);
    const auto& summary = model_->summary();
    QList<QPointF> line;
    if (summary.minGain) {
        const int gain = vexno::WholeResult(*summary.minGain).value_or(0);
        // The line runs from R = 1 to the largest R. If the gain has no whole value, it is drawn
        // at 0. The axes are then widened to include it.
        line = {QPointF(1, gain), QPointF(maxR, gain)};
        minGain = std::min<double>(minGain, gain);
        maxGain = std::max<double>(maxGain, gain);
    }
    summaryLine_->replace(line);
    xAxis_->setRange(0, maxR);
    xAxis_->applyNiceNumbers();
    // There are 2 units of margin on each side before rounding to nice numbers; for example, gains
    // 3 to 17 ask for -1 to 19.
    yAxis_->setRange(minGain - 2, maxGain + 2);
    yAxis_->applyNiceNumbers();
    QLegend* legend = chart_->legend();
    // The legend shows only with ten rows or fewer.
    legend->setVisible(model_->rowCount() <= kLegendLimit);
    if (legend->isVisible()) {
        // Stations that failed draw nothing and get no entry.
        for (QLineSeries* curve : curves_)
            for (QLegendMarker* marker : legend->markers(curve))
                marker->setVisible(curve->count() > 0);
        // The summary's entry is hidden while no summary line is drawn.
        for (QLegendMarker* marker : legend->markers(summaryLine_))
            marker->setVisible(summaryLine_->count() > 0);
    }
}

void PlanChart::applyPalette()
{
    const QPalette& colours = palette();
    // A window colour with lightness below 128 selects the dark chart theme.
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    // The theme picks curve colours that read on the background; the rest
    // follows the window's palette.
    chart_->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    // setTheme resets the chart's and series' colours, so every override below must follow it.
    chart_->setBackgroundBrush(colours.brush(QPalette::Window));
    chart_->setBackgroundRoundness(0);
    chart_->setPlotAreaBackgroundVisible(false);
    chart_->legend()->setLabelColor(colours.color(QPalette::WindowText));
    for (QValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsColor(colours.color(QPalette::WindowText));
        axis->setTitleBrush(colours.brush(QPalette::WindowText));
        axis->setLinePenColor(colours.color(QPalette::WindowText));
        axis->setGridLineColor(colours.color(QPalette::Mid));
    }
    ownDistances_->setColor(colours.color(QPalette::WindowText));
    // Edging each mark in the window colour separates it from the curve beneath it.
    ownDistances_->setBorderColor(colours.color(QPalette::Window));
    QPen summaryPen(colours.color(QPalette::Highlight), 2, Qt::DashLine);
    summaryLine_->setPen(summaryPen);
    for (QLineSeries* curve : curves_) {
        // The colour the theme chose is kept; only the width changes.
        QPen pen = curve->pen();
        pen.setWidthF(1.5);
        curve->setPen(pen);
    }
}

void PlanChart::changeEvent(QEvent* event)
{
    // A style change can bring a new palette, so it recolours too.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        applyPalette();
    QChartView::changeEvent(event);
}

QImage PlanChart::renderForReport(const PlanModel* model, QSize size)
{
    // A parentless chart that is never shown, built from the same model and destroyed on return.
    PlanChart chart(model);
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    light.setColor(QPalette::WindowText, Qt::black);
    light.setColor(QPalette::Mid, QColor(0xc0, 0xc0, 0xc0));
    light.setColor(QPalette::Highlight, QColor(0xc0, 0x20, 0x20));
    chart.setPalette(light);
    // setPalette alone may not send the change event before rendering, so the colours are applied
    // directly.
    chart.applyPalette();
    chart.resize(size);
    // The image has twice the pixels at ratio 2, so drawing stays in size units; for example, 600
    // by 400 gives 1200 by 800 pixels.
    QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The view is never shown, so the chart and the scene are given the size directly before
    // rendering.
    chart.chart_->resize(size);
    chart.scene()->setSceneRect(QRectF(QPointF(0, 0), size));
    chart.scene()->render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}
