/*
 * Draws an SVG resource scaled to fill a fixed-size widget, loading the resource again on every
 * paint.
 */
#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "Accessibility.h"

TPicture::TPicture(const QString& svgResource, QSize size, QWidget* parent) : QWidget(parent), resource_(svgResource)
{
    setFixedSize(size);
    InstallAccessibleInterfaces();
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer renderer(resource_);
    renderer.render(&painter, rect());
}
