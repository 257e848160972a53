// SPDX-License-Identifier: GPL-3.0-or-later
// A picture drawn from an SVG resource at its fixed layout size. It is
// rendered when painted, so it stays sharp at any screen scale and costs
// nothing until it is shown.
#pragma once

#include <QString>
#include <QWidget>

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& svgResource, QSize size, QWidget* parent = nullptr);

    QString resource() const { return resource_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
};
