#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

TPicture::TPicture(const QString& svgResource, QSize size, QWidget* parent)
    : QWidget(parent), resource_(svgResource)
{
    setFixedSize(size);
}

void TPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer renderer(resource_);
    renderer.render(&painter, rect());
}
