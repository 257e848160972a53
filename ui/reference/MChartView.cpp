// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/MChartView.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "ui/reference/MChartCurves.h"

namespace {

// Both axes run from 0 to 1 in kCells cells, so one cell is 0.1 of R/r or of m and spans kCell
// pixels.
constexpr int kCells = 10;
constexpr qreal kGridPen = 2;
constexpr qreal kCurvePen = 3;
constexpr qreal kLeaderPen = 1.2;
constexpr int kLabelPixels = 12;
// With a 210-pixel span (10 × 21), one step is about 0.42 pixels, and a curve reaching R/r 1 gets
// about 500 segments.
constexpr qreal kCurveStep = 0.002;  // R/r between the points of a drawn curve

// The curve labels, in chart values: the text's left edge and baseline, and
// the R/r at which its leader meets the curve.
struct CurveLabel {
    qreal ratio;
    const char* value;
    bool withSymbol;  // the top label names the ratio: "√h/H = 0,1"
    // left and baseline are chart values (R/r, m) that ToPixel turns into pixels, not pixel
    // offsets.
    qreal left;
    qreal baseline;
    qreal leaderEndR;
};
// Each ratio must match a curve's Ratio() under qFuzzyCompare, or Leaders() drops that label's
// leader. The label text itself is still painted.
constexpr CurveLabel kCurveLabels[] = {
    {0.1, "0,1", true, 0.54, 0.715, 0.51},
    {0.2, "0,2", false, 0.75, 0.645, 0.58},
    {0.3, "0,3", false, 0.75, 0.545, 0.60},
};

// The serif style hint lets Qt fall back to another serif face when neither listed family is
// installed. The pixel size keeps the labels to the fixed picture's scale.
QFont LabelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kLabelPixels);
    font.setItalic(true);
    return font;
}

// Turns a count of tenths into chart text: 0 gives "0", 10 gives "1", 3 gives "0,3".
QString DecimalComma(int tenths)
{
    if (tenths == 0)
        return QStringLiteral("0");
    if (tenths == kCells)
        return QStringLiteral("1");
    return QStringLiteral("0,%1").arg(tenths);
}

// A linear search by fuzzy equality; -1 when no curve carries that ratio.
qsizetype CurveIndex(const MChartCurves& curves, qreal ratio)
{
    for (qsizetype i = 0; i < curves.Count(); ++i) {
        if (qFuzzyCompare(curves.Ratio(i), ratio))
            return i;
    }
    return -1;
}

// Eleven lines each way (0 to kCells inclusive) frame the 210 × 210 square from (21, 16) to (231,
// 226). The square caps close the corners.
void PaintGrid(QPainter& painter, const QFontMetricsF& metrics)
{
    const qreal right = MChartView::kGridLeft + kCells * MChartView::kCell;
    const qreal bottom = MChartView::kGridTop + kCells * MChartView::kCell;
    painter.setPen(QPen(Qt::black, kGridPen, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i <= kCells; ++i) {
        const qreal x = MChartView::kGridLeft + i * MChartView::kCell;
        const qreal y = MChartView::kGridTop + i * MChartView::kCell;
        painter.drawLine(QPointF(MChartView::kGridLeft, y), QPointF(right, y));
        painter.drawLine(QPointF(x, MChartView::kGridTop), QPointF(x, bottom));
    }

    // "R/r" sits in the lowest row over the 0.9 line, broken behind it.
    const QString title = QStringLiteral("R/r");
    // The centre is (21 + 0.9 × 210, 16 + 0.05 × 210) = (210, 215.5), on the 0.9 line. The grid is
    // already drawn, so the white box breaks that line behind the text.
    const QPointF centre = MChartView::ToPixel(0.9, 0.05);
    QRectF box(0, 0, metrics.horizontalAdvance(title) + 2, metrics.ascent() + 1);
    box.moveCenter(centre);
    painter.fillRect(box, Qt::white);
    painter.drawText(box, Qt::AlignCenter, title);
}

// The m labels end 4 pixels left of the frame, each lowered by half the cap height so its figures
// sit centred on its line.
void PaintAxisLabels(QPainter& painter, const QFontMetricsF& metrics)
{
    const qreal gap = 4;
    // m: labels left of the frame, each centred on its grid line.
    for (int i = 0; i <= kCells; ++i) {
        const QString text = DecimalComma(i);
        const QPointF at = MChartView::ToPixel(0, i / qreal(kCells));
        const qreal width = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(at.x() - gap - width, at.y() + metrics.capHeight() / 2), text);
    }
    // "m" above the axis' top end, clear of the "1" beside it.
    const QPointF top = MChartView::ToPixel(0, 1);
    painter.drawText(QPointF(top.x() - metrics.horizontalAdvance(u'm') / 2, top.y() - gap - 2), QStringLiteral("m"));

    // R/r: labels below the frame from the second line on.
    for (int i = 1; i <= kCells; ++i) {
        const QString text = DecimalComma(i);
        const QPointF at = MChartView::ToPixel(i / qreal(kCells), 0);
        // The baseline lies one ascent (less a pixel) below the frame plus the gap, so the figures
        // hang just under their line, centred on it.
        painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + gap + metrics.ascent() - 1),
                         text);
    }
}

// Each curve is sampled from R/r 0 in kCurveStep steps, stopping short of EndR. The end point is
// then added exactly, so the curve stops at EndR even when that is not a whole number of steps or
// the running sum has drifted.
void PaintCurves(QPainter& painter, const MChartCurves& curves)
{
    painter.setPen(QPen(Qt::black, kCurvePen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qsizetype c = 0; c < curves.Count(); ++c) {
        QPainterPath path(MChartView::ToPixel(0, curves.MAt(c, 0)));
        const qreal end = curves.EndR(c);
        for (qreal r = kCurveStep; r < end; r += kCurveStep)
            path.lineTo(MChartView::ToPixel(r, curves.MAt(c, r)));
        path.lineTo(MChartView::ToPixel(end, curves.MAt(c, end)));
        painter.drawPath(path);
    }
}

// "√h/H = 0,1": the root sign's bar runs over "h/H". The label is drawn
// with a thin white halo so the grid lines it lies on do not run through
// its letters.
void PaintCurveLabel(QPainter& painter, const QFont& font, const CurveLabel& label)
{
    // The whole label is built as one path, stroked in white first and then filled in black. The
    // stroke clears a halo round each glyph, and the fill then draws the letters over it; swapped,
    // the halo would eat into the letters.
    const QFontMetricsF metrics(font);
    QPainterPath path;
    QPointF pen = MChartView::ToPixel(label.left, label.baseline);
    // The pen moves on by each piece's advance, so the pieces follow each other on one baseline.
    const auto addText = [&](const QString& text) {
        path.addText(pen, font, text);
        pen.rx() += metrics.horizontalAdvance(text);
    };
    if (label.withSymbol) {
        addText(QStringLiteral("√"));
        const QString radicand = QStringLiteral("h/H");
        // The bar lies one ascent above the baseline, less a pixel. It is a 1-pixel-high rectangle
        // starting a pixel before "h/H" and 2 pixels wider, so it overhangs each end by one pixel.
        const qreal barY = pen.y() - metrics.ascent() + 1;
        path.addRect(QRectF(pen.x() - 1, barY - 0.5, metrics.horizontalAdvance(radicand) + 2, 1));
        addText(radicand);
        addText(QStringLiteral(" = "));
    }
    addText(QString::fromLatin1(label.value));

    painter.strokePath(path, QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, Qt::black);
}

void PaintMark(QPainter& painter, const MChartView::Mark& mark)
{
    // Bounds are inclusive, so R/r of exactly 0 or 1 still gets its guides.
    if (mark.rOverR < 0 || mark.rOverR > 1)
        return;  // off the axis: nothing on the chart to point at
    const QColor colour = MChartView::MarkColour();
    // The thin guides lie on pixel centres, so they stay one sharp pixel wide.
    const auto crisp = [](QPointF p) { return QPointF(std::floor(p.x()) + 0.5, std::floor(p.y()) + 0.5); };
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    const QPointF foot = crisp(MChartView::ToPixel(mark.rOverR, 0));
    // With no m, the guide runs the full height of the grid at R/r.
    if (!mark.m) {
        painter.drawLine(foot, crisp(MChartView::ToPixel(mark.rOverR, 1)));
        return;
    }
    // Both guides end at the snapped point, but the ring is centred on the exact point.
    const QPointF point = MChartView::ToPixel(mark.rOverR, *mark.m);
    painter.drawLine(foot, QPointF(foot.x(), crisp(point).y()));
    painter.drawLine(crisp(MChartView::ToPixel(0, *mark.m)), QPointF(foot.x(), crisp(point).y()));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(point, 4, 4);
}

}  // namespace

MChartView::MChartView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    // paintEvent fills the whole rectangle white first, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Repaints only on a real change. Two empty marks count as equal, and the values are compared
// exactly.
void MChartView::setMark(const std::optional<Mark>& mark)
{
    const auto same = [](const std::optional<Mark>& a, const std::optional<Mark>& b) {
        return a.has_value() == b.has_value() && (!a || (a->rOverR == b->rOverR && a->m == b->m));
    };
    if (same(mark, mark_))
        return;
    mark_ = mark;
    update();
}

QColor MChartView::MarkColour()
{
    return QColor(0xD0, 0x10, 0x10);
}

// m is turned upside down because pixel y grows downwards: (0.5, 0.5) gives (126, 121), and (1, 1)
// gives (231, 16).
QPointF MChartView::ToPixel(qreal r, qreal m)
{
    const qreal span = kCells * kCell;
    return {kGridLeft + r * span, kGridTop + (1 - m) * span};
}

QList<MChartView::Leader> MChartView::Leaders()
{
    const MChartCurves& curves = MChartCurves::Chart();
    QList<Leader> leaders;
    for (const CurveLabel& label : kCurveLabels) {
        const qsizetype curve = CurveIndex(curves, label.ratio);
        if (curve < 0)
            continue;
        // From just left of the text's bottom-left corner.
        const QPointF from(label.left - 0.005, label.baseline - 0.005);
        // The leader's end is computed on the curve itself, so it stays on the curve if the chart
        // data changes.
        const QPointF to(label.leaderEndR, curves.MAt(curve, label.leaderEndR));
        leaders.append({label.ratio, from, to});
    }
    return leaders;
}

// The paint order sets the layering: grid, axis labels and curves first, then leaders, then the
// haloed labels over them, and the mark last so it is never covered. The font is set on the
// painter first because PaintGrid and PaintAxisLabels draw with it.
void MChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);

    PaintGrid(painter, metrics);
    PaintAxisLabels(painter, metrics);
    PaintCurves(painter, MChartCurves::Chart());

    painter.setPen(QPen(Qt::black, kLeaderPen, Qt::SolidLine, Qt::RoundCap));
    for (const Leader& leader : Leaders())
        painter.drawLine(ToPixel(leader.from.x(), leader.from.y()), ToPixel(leader.to.x(), leader.to.y()));
    for (const CurveLabel& label : kCurveLabels)
        PaintCurveLabel(painter, font, label);
    if (mark_)
        PaintMark(painter, *mark_);
}

namespace {

// Fixed at two decimals, then trailing zeros and a bare point are trimmed. The point check stops
// the trimming once the point is gone, so whole numbers keep their zeros: 10 gives "10.00", then
// "10.", then "10"; 0.1 gives "0.1", written "0,1" with a comma separator.
QString Number(qreal value, const QString& separator)
{
    // Up to two decimals, as the chart's points are given.
    QString text = QString::number(value, 'f', 2);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text.replace(u'.', separator);
}

}  // namespace

// An axis sentence, then for each curve " Curve √(h/H) = x:" followed by its points joined with
// ";", the last one preceded by "ends at". For points (0, 0.9) and (0.5, 0.2) this reads " R/r 0,
// m 0,9; ends at R/r 0,5, m 0,2." with a comma separator.
QString MChartDescription(const MChartCurves& curves, const QString& separator)
{
    const auto n = [&](qreal value) { return Number(value, separator); };
    QString text = QStringLiteral(
                       "Chart for reading m. Across: R/r from 0 to 1 in steps of %1. Up: m from 0 to 1 in steps "
                       "of %1. One curve for each value of √(h/H); where they part, a smaller √(h/H) lies higher.")
                       .arg(n(0.1));
    for (qsizetype c = 0; c < curves.Count(); ++c) {
        const QList<QPointF>& points = curves.Points(c);
        text += QStringLiteral(" Curve √(h/H) = %1:").arg(n(curves.Ratio(c)));
        for (qsizetype i = 0; i < points.size(); ++i) {
            const bool last = i == points.size() - 1;
            text += (i ? QStringLiteral(";") : QString()) + (last ? QStringLiteral(" ends at") : QString()) +
                    QStringLiteral(" R/r %1, m %2").arg(n(points[i].x()), n(points[i].y()));
        }
        text += u'.';
    }
    return text;
}
