// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanChart.h"

#include <QAccessibleWidget>
#include <QCursor>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanChartDots.h"
#include "ui/planwindow/PlanModel.h"

namespace {

// More curves than this make the legend a wall of names.
constexpr int kLegendLimit = 10;

// Ten colours that colour-blind readers tell apart (after Paul Tol's
// "bright" and "muted" schemes), one per station in plan order; a lighter
// set on a dark background.
constexpr QRgb kLightColours[] = {0x4477AA, 0xEE6677, 0x228833, 0xCCBB44, 0x66CCEE,
                                  0xAA3377, 0x332288, 0x999933, 0x882255, 0x44AA99};
constexpr QRgb kDarkColours[] = {0x77AADD, 0xEE8866, 0x44BB99, 0xEEDD88, 0x99DDFF,
                                 0xFFAABB, 0xAAAA00, 0xBBCC33, 0xDDDDDD, 0xCC99FF};

QColor StationColour(int station, bool dark)
{
    const auto at = static_cast<std::size_t>(station) % std::size(kLightColours);
    return QColor::fromRgb(dark ? kDarkColours[at] : kLightColours[at]);
}

// The unit in the user's language, as the windows' captions write it.
QString AxisTitle(std::string_view symbol, std::string_view unit)
{
    return FromUtf8(std::string(symbol) + ", " + vexno::Translated(unit));
}

// Screen readers call it a chart, not a scrolling area.
class PlanChartAccessible : public QAccessibleWidget {
public:
    explicit PlanChartAccessible(PlanChart* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
};

QAccessibleInterface* PlanChartAccessibleFactory(const QString& className, QObject* object)
{
    auto* chart = className == u"PlanChart" ? qobject_cast<PlanChart*>(object) : nullptr;
    return chart ? new PlanChartAccessible(chart) : nullptr;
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
      dots_(nullptr),
      summaryLine_(new QLineSeries(chart_))
{
    static const bool accessible = [] {
        QAccessible::installFactory(&PlanChartAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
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
    yAxis_->setTitleText(AxisTitle(tr("required gain").toStdString(), vexno::ResultUnit(vexno::CalcResult::gain)));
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
    dots_ = new PlanChartDots(chart_, ownDistances_);
    applyPalette();
    forgetAll();
    redraw();
    // Drag a rectangle to zoom in, right-click to zoom out again: the
    // fitted range leaves the ends of the curves out.
    setRubberBand(QChartView::RectangleRubberBand);
    connect(dots_, &PlanChartDots::hovered, this, &PlanChart::showMarkTip);

    // Rows that change lose their curve; the drawing follows on
    // summaryChanged, which the model sends after every change.
    connect(model_, &QAbstractItemModel::modelReset, this, &PlanChart::forgetAll);
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { insertRows(first, last); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { removeRows(first, last); });
    connect(model_, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                moveRows(first, last, destination);
            });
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
    stationMarks_.assign(count, std::nullopt);
    markKnown_.assign(count, false);
    shown_.clear();  // every curve is set again
}

void PlanChart::forgetRows(int first, int last)
{
    for (int row = std::max(first, 0); row <= last && row < static_cast<int>(known_.size()); ++row) {
        known_[static_cast<std::size_t>(row)] = false;
        markKnown_[static_cast<std::size_t>(row)] = false;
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
    collectMarks();
    const std::vector<Mark> chosen = chooseCurves();
    drawCurves(chosen);
    drawMarks();
    drawLeastGain();
    fitAxes();
    updateTitleAndLegend(chosen.size());
}

void PlanChart::insertRows(int first, int last)
{
    const auto at = static_cast<std::ptrdiff_t>(first);
    const auto count = static_cast<std::size_t>(last - first + 1);
    points_.insert(points_.begin() + at, count, {});
    known_.insert(known_.begin() + at, count, false);
    stationMarks_.insert(stationMarks_.begin() + at, count, std::nullopt);
    markKnown_.insert(markKnown_.begin() + at, count, false);
    for (int& station : shown_)
        if (station >= first)
            station += last - first + 1;
}

void PlanChart::removeRows(int first, int last)
{
    const auto from = static_cast<std::ptrdiff_t>(first), to = static_cast<std::ptrdiff_t>(last) + 1;
    points_.erase(points_.begin() + from, points_.begin() + to);
    known_.erase(known_.begin() + from, known_.begin() + to);
    stationMarks_.erase(stationMarks_.begin() + from, stationMarks_.begin() + to);
    markKnown_.erase(markKnown_.begin() + from, markKnown_.begin() + to);
    for (int& station : shown_)
        station = station > last ? station - (last - first + 1) : station >= first ? -1 : station;
}

void PlanChart::moveRows(int first, int last, int destination)
{
    // Qt names the row the moved ones go before, counted before the move.
    const int count = last - first + 1;
    const bool down = destination > last;
    const int begin = down ? first : destination, middle = down ? last + 1 : first, end = down ? destination : last + 1;
    auto rotate = [begin, middle, end](auto& rows) {
        std::rotate(rows.begin() + begin, rows.begin() + middle, rows.begin() + end);
    };
    rotate(points_);
    rotate(known_);
    rotate(stationMarks_);
    rotate(markKnown_);
    for (int& station : shown_) {
        if (station < begin || station >= end)
            continue;
        if (station >= first && station <= last)
            station += down ? destination - last - 1 : destination - first;
        else
            station += down ? -count : count;
    }
}

const std::optional<PlanChart::Mark>& PlanChart::markOf(int station)
{
    const auto at = static_cast<std::size_t>(station);
    if (!markKnown_[at]) {
        // A station that computed is a mark at its own distance and gain.
        stationMarks_[at].reset();
        if (const vexno::StationOutcome& outcome = model_->outcomes()[at]; outcome.Computed())
            if (const auto gain = vexno::WholeResult(outcome.Result(vexno::CalcResult::gain)))
                stationMarks_[at] =
                    Mark{station, std::max(1, vexno::ReadSpinEditValue(model_->plan().stations[at].R)), *gain};
        markKnown_[at] = true;
    }
    return stationMarks_[at];
}

void PlanChart::collectMarks()
{
    // Only the stations that changed are read again.
    marks_.clear();
    marks_.reserve(markKnown_.size());
    for (int station = 0; station < static_cast<int>(markKnown_.size()); ++station)
        if (const std::optional<Mark>& mark = markOf(station))
            marks_.push_back({station, mark->R, mark->gain});  // its row may have moved since
}

std::vector<PlanChart::Mark> PlanChart::chooseCurves() const
{
    // The stations that need the most gain, the earlier first among equals,
    // shown in plan order.
    std::vector<Mark> chosen = marks_;
    if (chosen.size() > static_cast<std::size_t>(kCurveLimit)) {
        const auto end = chosen.begin() + kCurveLimit;
        std::partial_sort(chosen.begin(), end, chosen.end(), [](const Mark& a, const Mark& b) {
            return a.gain != b.gain ? a.gain > b.gain : a.station < b.station;
        });
        chosen.erase(end, chosen.end());
        std::sort(chosen.begin(), chosen.end(), [](const Mark& a, const Mark& b) { return a.station < b.station; });
    }
    return chosen;
}

void PlanChart::drawCurves(const std::vector<Mark>& chosen)
{
    const vexno::Plan& plan = model_->plan();
    while (curves_.size() < chosen.size()) {
        auto* curve = new QLineSeries;
        chart_->addSeries(curve);
        curve->attachAxis(xAxis_);
        curve->attachAxis(yAxis_);
        curves_.push_back(curve);
    }
    shown_.resize(chosen.size(), -1);
    curveMaxR_ = 2;
    for (std::size_t slot = 0; slot < curves_.size(); ++slot) {
        QLineSeries* curve = curves_[slot];
        if (slot >= chosen.size()) {
            curve->clear();
            continue;
        }
        const int station = chosen[slot].station;
        const std::vector<vexno::GainPoint>& points = curveOf(station);
        if (!points.empty())
            curveMaxR_ = std::max(curveMaxR_, static_cast<double>(points.back().R));
        if (const QString name = FromUtf8(vexno::StationLabel(plan, static_cast<std::size_t>(station)));
            curve->name() != name)
            curve->setName(name);
        // The station's own colour, whichever other stations fail.
        if (const QColor colour = StationColour(station, dark_); curve->color() != colour)
            curve->setPen(QPen(colour, 2));
        if (shown_[slot] == station)
            continue;  // drawn already and unchanged
        QList<QPointF> line;
        line.reserve(static_cast<qsizetype>(points.size()));
        for (const vexno::GainPoint& point : points)
            line.append(QPointF(point.R, point.gain));
        curve->replace(line);
        shown_[slot] = station;
    }
}

void PlanChart::drawMarks()
{
    QList<QPoint> dots;
    dots.reserve(static_cast<qsizetype>(marks_.size()));
    for (const Mark& mark : marks_)
        dots.append(QPoint(mark.R, mark.gain));
    dots_->setPoints(std::move(dots));
    // Many dots at full size would hide the curves.
    if (const qreal size = marks_.size() > static_cast<std::size_t>(kCurveLimit) ? 5 : 9;
        ownDistances_->markerSize() != size) {
        ownDistances_->setMarkerSize(size);
        dots_->setDot(size, ownDistances_->color());
    }
}

const QList<QPoint>& PlanChart::markedPoints() const
{
    return dots_->points();
}

void PlanChart::drawLeastGain()
{
    QList<QPointF> line;
    QString name = tr("least gain for all");
    if (const auto& minGainText = model_->summary().minGain) {
        const int gain = vexno::WholeResult(*minGainText).value_or(0);
        double maxR = curveMaxR_;
        for (const Mark& mark : marks_)
            maxR = std::max(maxR, static_cast<double>(mark.R));
        line = {QPointF(1, gain), QPointF(maxR, gain)};
        name = tr("least gain for all: %1 dB").arg(gain);
    }
    summaryLine_->replace(line);
    if (summaryLine_->name() != name)
        summaryLine_->setName(name);
}

void PlanChart::fitAxes()
{
    // The range where the answer is: the stations' own gains and the least
    // gain, with a margin. The curves go on beyond it; zooming out shows them.
    double maxR = 10, minGain = 0, maxGain = 10;
    if (!marks_.empty()) {
        maxR = curveMaxR_;
        minGain = maxGain = marks_.front().gain;
        for (const Mark& mark : marks_) {
            maxR = std::max(maxR, static_cast<double>(mark.R));
            minGain = std::min(minGain, static_cast<double>(mark.gain));
            maxGain = std::max(maxGain, static_cast<double>(mark.gain));
        }
        const double margin = std::max(5.0, (maxGain - minGain) / 4);
        minGain -= margin;
        maxGain += margin;
    }
    // Setting a range lays the chart out again, even an unchanged one.
    if (maxR == shownMaxR_ && minGain == shownMinGain_ && maxGain == shownMaxGain_)
        return;
    shownMaxR_ = maxR;
    shownMinGain_ = minGain;
    shownMaxGain_ = maxGain;
    xAxis_->setRange(0, maxR);
    xAxis_->applyNiceNumbers();
    yAxis_->setRange(minGain, maxGain);
    yAxis_->applyNiceNumbers();
}

void PlanChart::updateTitleAndLegend(std::size_t curveCount)
{
    QString title;
    if (marks_.empty())
        title = model_->rowCount() == 0 ? tr("Add stations to see the gain each needs against the distance.")
                                        : tr("No station computes yet; their notes say why.");
    else if (marks_.size() > curveCount)
        title = tr("Curves of the %1 stations that need the most gain; every station is marked").arg(curveCount);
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
    setAccessibleDescription(description());
}

QString PlanChart::description() const
{
    if (marks_.empty())
        return chart_->title();
    QStringList parts;
    const vexno::Plan& plan = model_->plan();
    for (const Mark& mark : marks_) {
        if (parts.size() == kLegendLimit) {
            parts.append(tr("and %n more", nullptr, static_cast<int>(marks_.size()) - kLegendLimit));
            break;
        }
        parts.append(tr("%1 needs %2 dB at %3 km")
                         .arg(FromUtf8(vexno::StationLabel(plan, static_cast<std::size_t>(mark.station))))
                         .arg(mark.gain)
                         .arg(mark.R));
    }
    return tr("Required gain against distance: %1.").arg(parts.join(QStringLiteral("; "))) + u' ' +
           tr("The Chart data tab lists every station.");
}

void PlanChart::showMarkTip(int markIndex, bool over)
{
    if (!over || markIndex >= static_cast<int>(marks_.size())) {
        QToolTip::hideText();
        return;
    }
    const Mark& mark = marks_[static_cast<std::size_t>(markIndex)];
    QToolTip::showText(QCursor::pos(),
                       tr("%1: %2 dB at %3 km")
                           .arg(FromUtf8(vexno::StationLabel(model_->plan(), static_cast<std::size_t>(mark.station))))
                           .arg(mark.gain)
                           .arg(mark.R),
                       this);
}

void PlanChart::applyPalette()
{
    const QPalette& colours = palette();
    dark_ = colours.color(QPalette::Window).lightness() < 128;
    chart_->setTheme(dark_ ? QChart::ChartThemeDark : QChart::ChartThemeLight);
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
    dots_->setDot(ownDistances_->markerSize(), ownDistances_->color());
    // In the text colour, which no theme gives a curve.
    summaryLine_->setPen(QPen(colours.color(QPalette::WindowText), 2, Qt::DashLine));
    // The theme reset the curves' colours; each station gets its own back.
    for (std::size_t slot = 0; slot < curves_.size() && slot < shown_.size(); ++slot)
        if (shown_[slot] >= 0)
            curves_[slot]->setPen(QPen(StationColour(shown_[slot], dark_), 2));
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
