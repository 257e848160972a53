// The curves of the m chart: m against R/r for three values of sqrt(h/H),
// read from the chart's resource file and made smooth between the points.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include "reference/MonotoneCubic.h"

struct MChartCurvePoints {
    qreal ratio = 0;        // sqrt(h/H)
    QList<QPointF> points;  // (R/r, m) in order of rising R/r; the last ends the curve
};

// Parses the tab-separated point list: "ratio, R/r, m" per line, '#' lines
// and blank lines skipped, decimal points. The curves come out in order of
// rising ratio, which is from the highest curve to the lowest. Returns no
// curves and sets *error for a line it cannot read.
QList<MChartCurvePoints> ParseMChartPoints(const QString& text, QString* error = nullptr);

class MChartCurves {
public:
    explicit MChartCurves(const QList<MChartCurvePoints>& curves);

    // The curves compiled into the program, read on first use.
    static const MChartCurves& Chart();

    qsizetype count() const { return curves_.size(); }
    qreal ratio(qsizetype curve) const { return curves_[curve].ratio; }
    const QList<QPointF>& points(qsizetype curve) const { return curves_[curve].points; }
    qreal endR(qsizetype curve) const { return cubics_[curve].lastX(); }

    // m on the curve at R/r (held to the curve's range). A curve never lies
    // above the one before it: where two curves meet they run as one line,
    // and they part where the lower one's points take it below.
    qreal m(qsizetype curve, qreal r) const;

private:
    QList<MChartCurvePoints> curves_;
    QList<MonotoneCubic> cubics_;
};
