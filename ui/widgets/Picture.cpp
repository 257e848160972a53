#include "widgets/Picture.h"

#include <QPainter>
#include <QSvgRenderer>

#include "accessibility/Accessibility.h"

Picture::Picture(const QString& svgResource, QSize size, QWidget* parent) : QWidget(parent), resource_(svgResource)
{
    setFixedSize(size);
    InstallAccessibleInterfaces();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSvgRenderer renderer(resource_);
    renderer.render(&painter, rect());
}
