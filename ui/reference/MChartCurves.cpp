#include "reference/MChartCurves.h"

#include <QFile>
#include <QMap>

#include <algorithm>

#include "AssetPaths.h"

QList<MChartCurvePoints> ParseMChartPoints(const QString& text, QString* error)
{
    QMap<qreal, QList<QPointF>> byRatio;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // QString::toDouble reads the C locale's decimal point, whatever the
        // process locale says.
        bool ok[3] = {};
        const qreal ratio = fields.value(0).toDouble(&ok[0]);
        const qreal r = fields.value(1).toDouble(&ok[1]);
        const qreal m = fields.value(2).toDouble(&ok[2]);
        if (fields.size() != 3 || !ok[0] || !ok[1] || !ok[2]) {
            if (error)
                *error = QStringLiteral("line %1: expected three numbers").arg(i + 1);
            return {};
        }
        QList<QPointF>& points = byRatio[ratio];
        if (!points.isEmpty() && r <= points.back().x()) {
            if (error)
                *error = QStringLiteral("line %1: R/r must rise along a curve").arg(i + 1);
            return {};
        }
        points.append({r, m});
    }
    QList<MChartCurvePoints> curves;
    for (auto it = byRatio.cbegin(); it != byRatio.cend(); ++it) {
        if (it.value().size() < 2) {
            if (error)
                *error = QStringLiteral("curve %1: needs two points at least").arg(it.key());
            return {};
        }
        curves.append({it.key(), it.value()});
    }
    return curves;
}

MChartCurves::MChartCurves(const QList<MChartCurvePoints>& curves) : curves_(curves)
{
    for (const MChartCurvePoints& curve : curves_)
        cubics_.append(MonotoneCubic(curve.points));
}

const MChartCurves& MChartCurves::Chart()
{
    // The file is compiled in, so a failure here is a build fault; the
    // chart then shows its grid without curves.
    static const MChartCurves chart = [] {
        QFile file(AssetPaths::MChartPoints());
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("m chart resource %s is missing", qPrintable(file.fileName()));
            return MChartCurves({});
        }
        QString error;
        const QList<MChartCurvePoints> curves = ParseMChartPoints(QString::fromUtf8(file.readAll()), &error);
        if (curves.isEmpty())
            qWarning("m chart resource: %s", qPrintable(error));
        return MChartCurves(curves);
    }();
    return chart;
}

qreal MChartCurves::m(qsizetype curve, qreal r) const
{
    const qreal own = cubics_[curve](r);
    if (curve == 0 || r > endR(curve - 1))
        return own;
    return std::min(own, m(curve - 1, r));
}
