// SPDX-License-Identifier: GPL-3.0-or-later
// The m chart picture: m against R/r for sqrt(h/H) = 0.1, 0.2 and 0.3 on a
// 10 x 10 grid, 243 x 247 pixels, drawn from the curve data when painted.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

class MChartCurves;

class MChartView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 243;
    static constexpr int kHeight = 247;
    // The grid: its top-left corner and the size of one cell, in pixels.
    static constexpr int kGridLeft = 21;
    static constexpr int kGridTop = 16;
    static constexpr int kCell = 21;

    explicit MChartView(QWidget* parent = nullptr);

    // Where a chart value (R/r, m) lies in the picture.
    static QPointF ToPixel(qreal r, qreal m);

    // A curve label's leader line, in chart values: from the label down to
    // the left, ending on the label's curve.
    struct Leader {
        qreal ratio;  // sqrt(h/H) of the curve it points to
        QPointF from;
        QPointF to;
    };
    static QList<Leader> Leaders();

    // The point of a calculation, drawn over the printed chart: a ring where
    // m was read, with dashed guides to both axes; where the chart gives no
    // m, only a guide up from R/r (if R/r lies on the axis at all).
    struct Mark {
        qreal rOverR;
        std::optional<qreal> m;
    };
    void setMark(const std::optional<Mark>& mark);
    const std::optional<Mark>& mark() const { return mark_; }
    // The mark's colour: the only colour on the chart.
    static QColor MarkColour();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Mark> mark_;
};

// The m chart in words: its axes, then each curve's points as the chart's
// data gives them, numbers written with the given decimal separator. Screen
// readers get it as the chart's description.
QString MChartDescription(const MChartCurves& curves, const QString& separator);
