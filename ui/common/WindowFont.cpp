// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/WindowFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QWidget>
#include <cmath>

namespace {

constexpr int kDesignTextHeight = 13;

}  // namespace

QFont WindowFontOfPointSize(qreal points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Where Liberation Sans is missing, fontconfig's sans serif stands in;
    // the layout scale then follows that face's metrics.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont WindowFont()
{
    return WindowFontOfPointSize(8);
}

int LayoutTextHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

qreal LayoutScale()
{
    // The font cannot change while the program runs, so measure once.
    static const qreal scale = qreal(LayoutTextHeight(WindowFont())) / kDesignTextHeight;
    return scale;
}

int Scaled(int pixels)
{
    return qRound(pixels * LayoutScale());
}

QSize ScaledSize(int width, int height)
{
    return {Scaled(width), Scaled(height)};
}

QRect ScaledRect(int x, int y, int width, int height)
{
    return {Scaled(x), Scaled(y), Scaled(width), Scaled(height)};
}

void PlaceScaled(QWidget* widget, int x, int y, int width, int height)
{
    widget->setGeometry(ScaledRect(x, y, width, height));
}

bool HasUsableFont()
{
    if (QFontDatabase::families().isEmpty())
        return false;
    const QFontMetricsF metrics(WindowFont());
    const QString needed = QStringLiteral("0123456789AaHhMmRrz,.");
    for (const QChar c : needed) {
        if (!metrics.inFont(c))
            return false;
    }
    return true;
}
