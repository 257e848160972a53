// SPDX-License-Identifier: GPL-3.0-or-later
// The m chart: its curves against the points they must pass through, their
// shape, the labels' leader lines, and where the painted picture puts them.
#include <QImage>
#include <QtTest>

#include "ui/reference/MChartCurves.h"
#include "ui/reference/MChartView.h"

namespace {

struct ExpectedCurve {
    qreal ratio;
    QList<QPointF> points;  // (R/r, m), the last one where the curve ends
};

// m at the given R/r to within 0.01, as the chart is specified.
const QList<ExpectedCurve> kExpected = {
    {0.1,
     {{0, 1},
      {0.1, 0.98},
      {0.2, 0.94},
      {0.3, 0.89},
      {0.4, 0.80},
      {0.5, 0.69},
      {0.6, 0.57},
      {0.7, 0.41},
      {0.8, 0.24},
      {0.86, 0.13}}},
    {0.2,
     {{0, 1},
      {0.1, 0.98},
      {0.2, 0.94},
      {0.3, 0.87},
      {0.4, 0.77},
      {0.5, 0.66},
      {0.6, 0.52},
      {0.7, 0.37},
      {0.8, 0.19},
      {0.83, 0.13}}},
    {0.3,
     {{0, 1}, {0.1, 0.98}, {0.2, 0.92}, {0.3, 0.83}, {0.4, 0.73}, {0.5, 0.61}, {0.6, 0.47}, {0.7, 0.30}, {0.8, 0.13}}},
};

constexpr qreal kStep = 0.001;

const MChartCurves& Chart()
{
    return MChartCurves::Chart();
}

qreal Gap(qsizetype upper, qsizetype lower, qreal r)
{
    return Chart().MAt(upper, r) - Chart().MAt(lower, r);
}

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

}  // namespace

class MChartTest : public QObject {
    Q_OBJECT
private slots:
    void curvesPassThroughTheirPoints();
    void curvesFallAndNeverCross();
    void curvesRunTogetherThenFanOut();
    void leadersPointToTheirCurves();
    void pictureDrawsCurvesOnTheGrid();
    void markShowsThePointAndWhereMIsRead();
};

void MChartTest::curvesPassThroughTheirPoints()
{
    QCOMPARE(Chart().Count(), kExpected.size());
    for (qsizetype c = 0; c < kExpected.size(); ++c) {
        QCOMPARE(Chart().Ratio(c), kExpected[c].ratio);
        for (const QPointF& point : kExpected[c].points) {
            const qreal m = Chart().MAt(c, point.x());
            QVERIFY2(std::abs(m - point.y()) <= 0.01,
                     qPrintable(QStringLiteral("curve %1 at %2: %3").arg(kExpected[c].ratio).arg(point.x()).arg(m)));
        }
        // Each ends at m = 0.13 at its own R/r.
        QCOMPARE(Chart().EndR(c), kExpected[c].points.back().x());
        QVERIFY(std::abs(Chart().MAt(c, Chart().EndR(c)) - 0.13) < 1e-9);
    }
}

void MChartTest::curvesFallAndNeverCross()
{
    for (qsizetype c = 0; c < Chart().Count(); ++c) {
        qreal previous = Chart().MAt(c, 0);
        for (qreal r = kStep; r <= Chart().EndR(c); r += kStep) {
            const qreal m = Chart().MAt(c, r);
            QVERIFY2(m <= previous + 1e-12,
                     qPrintable(QStringLiteral("curve %1 rises at %2").arg(Chart().Ratio(c)).arg(r)));
            QVERIFY(m >= 0.13 - 1e-9);
            // The curve for the smaller ratio never lies below the next one.
            if (c > 0)
                QVERIFY2(Gap(c - 1, c, r) >= 0, qPrintable(QStringLiteral("curves cross at %1").arg(r)));
            previous = m;
        }
    }
}

void MChartTest::curvesRunTogetherThenFanOut()
{
    // Apart means at least 0.015 (3 pixels, a curve's width); together
    // means within 0.004 (under a pixel).
    for (qreal r = 0; r <= 0.12; r += kStep) {
        QVERIFY(Gap(0, 1, r) < 0.004);
        QVERIFY(Gap(1, 2, r) < 0.004);
    }
    // 0.3 leaves the common line at about 0.17 ...
    QVERIFY(Gap(1, 2, 0.2) >= 0.015);
    // ... 0.1 and 0.2 part at about 0.25.
    QVERIFY(Gap(0, 1, 0.2) < 0.004);
    QVERIFY(Gap(0, 1, 0.3) >= 0.015);
}

void MChartTest::leadersPointToTheirCurves()
{
    const QList<MChartView::Leader> leaders = MChartView::Leaders();
    QCOMPARE(leaders.size(), 3);
    for (const MChartView::Leader& leader : leaders) {
        const QString name = QString::number(leader.ratio);
        QVERIFY2(leader.to.x() < leader.from.x() && leader.to.y() < leader.from.y(), qPrintable(name));
        // Count the curves the line crosses between its ends.
        for (qsizetype c = 0; c < Chart().Count(); ++c) {
            const auto above = [&](qreal r) {
                const qreal t = (r - leader.to.x()) / (leader.from.x() - leader.to.x());
                return leader.to.y() + t * (leader.from.y() - leader.to.y()) > Chart().MAt(c, r);
            };
            int crossings = 0;
            for (qreal r = leader.to.x() + kStep; r <= leader.from.x() - kStep; r += kStep)
                crossings += above(r) != above(r + kStep) ? 1 : 0;
            if (qFuzzyCompare(Chart().Ratio(c), leader.ratio)) {
                QVERIFY2(std::abs(Chart().MAt(c, leader.to.x()) - leader.to.y()) < 1e-9, qPrintable(name));
                QCOMPARE(crossings, 0);
            } else {
                // It crosses each curve above its own, and none below.
                QCOMPARE(crossings, Chart().Ratio(c) < leader.ratio ? 1 : 0);
            }
        }
    }
}

void MChartTest::pictureDrawsCurvesOnTheGrid()
{
    MChartView chart;
    QCOMPARE(chart.size(), QSize(243, 247));
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::red);
    chart.render(&image);

    // The points lie on the drawn curves, with R/r rising to the right and
    // m rising upwards from a grid 21 pixels from the left and 16 from the top.
    const auto pixel = [](qreal r, qreal m) { return QPoint(qRound(21 + 210 * r), qRound(16 + 210 * (1 - m))); };
    for (const ExpectedCurve& curve : kExpected) {
        for (const QPointF& point : curve.points) {
            const QPoint at = pixel(point.x(), point.y());
            QVERIFY2(IsInk(image.pixel(at)), qPrintable(QStringLiteral("%1 at %2").arg(curve.ratio).arg(point.x())));
        }
    }
    // No curve reaches below m = 0.13.
    const int below = pixel(0, 0.115).y();
    for (int x = 23; x < 230; ++x) {
        if ((x - 21) % 21 > 2 && (x - 21) % 21 < 19)
            QVERIFY2(!IsInk(image.pixel(x, below)), qPrintable(QString::number(x)));
    }

    // Grid lines every 21 pixels; the 0.9 line is broken behind "R/r" in
    // the lowest row, the 0.8 line is not.
    for (int i = 0; i <= 10; ++i) {
        QVERIFY(IsInk(image.pixel(21 + 21 * i, 16 + 10)));
        QVERIFY(IsInk(image.pixel(21 + 10, 16 + 21 * i)));
    }
    const auto brokenBetween = [&](int x) {
        for (int y = 16 + 21 * 9 + 3; y < 16 + 210 - 2; ++y)
            if (!IsInk(image.pixel(x, y)))
                return true;
        return false;
    };
    QVERIFY(brokenBetween(21 + 189));
    QVERIFY(!brokenBetween(21 + 168));
    // Nothing is left unpainted and nothing is in colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) != qBlue(image.pixel(x, y)))
                QFAIL(qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
}

void MChartTest::markShowsThePointAndWhereMIsRead()
{
    const auto render = [](const std::optional<MChartView::Mark>& mark) {
        MChartView chart;
        chart.setMark(mark);
        QImage image(chart.size(), QImage::Format_RGB32);
        chart.render(&image);
        return image;
    };
    const auto isMark = [](QRgb pixel) {
        const QColor colour(pixel);
        return colour.red() > 150 && colour.red() - colour.green() > 60 && colour.red() - colour.blue() > 60;
    };
    const auto pixel = [](qreal r, qreal m) { return MChartView::ToPixel(r, m).toPoint(); };
    const auto markedNear = [&](const QImage& image, QPoint at, int radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx)
                if (image.rect().contains(at + QPoint(dx, dy)) && isMark(image.pixel(at + QPoint(dx, dy))))
                    return true;
        return false;
    };

    // Read at R/r 0.3, m 0.88: a ring round the point, guides down to the
    // R/r axis and left to the m axis.
    const QImage read = render(MChartView::Mark{0.3, 0.88});
    const QPoint point = pixel(0.3, 0.88);
    QVERIFY(markedNear(read, point + QPoint(4, 0), 1));
    QVERIFY(markedNear(read, point - QPoint(4, 0), 1));
    QVERIFY(markedNear(read, pixel(0.3, 0.3), 3));    // on the way down (dashed)
    QVERIFY(markedNear(read, pixel(0.1, 0.88), 3));   // on the way left
    QVERIFY(!markedNear(read, pixel(0.3, 0.95), 2));  // nothing above the point
    QVERIFY(!markedNear(read, pixel(0.6, 0.88), 2));  // nor right of it

    // No m there: only the guide up from R/r, the whole height.
    const QImage outside = render(MChartView::Mark{0.95, std::nullopt});
    QVERIFY(markedNear(outside, pixel(0.95, 0.1), 3));
    QVERIFY(markedNear(outside, pixel(0.95, 0.9), 3));
    QVERIFY(!markedNear(outside, pixel(0.5, 0.5), 3));

    // Off the axis: nothing at all; and no mark, no colour (the picture as printed).
    for (const QImage& image : {render(MChartView::Mark{1.5, std::nullopt}), render(std::nullopt)}) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(!isMark(image.pixel(x, y)));
    }
}

QTEST_MAIN(MChartTest)
#include "MChartTest.moc"
