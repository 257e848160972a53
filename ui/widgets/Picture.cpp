// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

Picture::Picture(const QString& svgResource, QSize size, QWidget* parent) : QWidget(parent), resource_(svgResource)
{
    // Fixed so layouts cannot stretch it; each paint scales the SVG to exactly this rectangle.
    setFixedSize(size);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The resource is parsed anew on every paint, nothing kept between paints.
    QSvgRenderer renderer(resource_);
    renderer.render(&painter, rect());
}
