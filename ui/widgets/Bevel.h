// SPDX-License-Identifier: GPL-3.0-or-later
// TBevel: a lowered bevel, either an etched line along the top edge or a
// sunken rectangle round the whole control.
#pragma once

#include <QWidget>

class TBevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { TopLine, Box };

    explicit TBevel(Shape shape, QWidget* parent = nullptr);
    Shape shape() const { return shape_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_;
};
