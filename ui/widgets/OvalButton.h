// SPDX-License-Identifier: GPL-3.0-or-later
// TOvalButton: an oval push button that clicks on release and takes no focus.
#pragma once

#include <QWidget>

class TOvalButton : public QWidget {
    Q_OBJECT
public:
    // Where the (absent) picture would sit; it moves the caption off centre.
    enum class GlyphLayout { Left, Bottom };

    explicit TOvalButton(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    GlyphLayout glyphLayout() const;
    void setGlyphLayout(GlyphLayout layout);

    // Whether the pressed look is showing (left button held inside the oval).
    bool isDown() const;

    // Whether a point in widget coordinates lies on the oval.
    bool insideOval(const QPointF& point) const;

    QSize sizeHint() const override;

    // Clicks the button as a mouse click would (used by assistive technology).
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setDown(bool down);

    QString text_;
    GlyphLayout glyphLayout_ = GlyphLayout::Left;
    bool tracking_ = false;       // left button went down on the button
    bool pressedInOval_ = false;  // ... and inside the oval, so the look follows it
    bool down_ = false;
};
