// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/OvalButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/common/WindowFont.h"

namespace {

// With no picture the caption still leaves room for one: half the 4-pixel
// spacing, to the right of centre for a left glyph, above it for a bottom one.
constexpr int kCaptionShift = 2;

}  // namespace

TOvalButton::TOvalButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The corners outside the oval show the parent through.
    setAttribute(Qt::WA_NoSystemBackground);
}

QString TOvalButton::text() const
{
    return text_;
}

void TOvalButton::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    update();
}

TOvalButton::GlyphLayout TOvalButton::glyphLayout() const
{
    return glyphLayout_;
}

void TOvalButton::setGlyphLayout(GlyphLayout layout)
{
    glyphLayout_ = layout;
    update();
}

bool TOvalButton::isDown() const
{
    return down_;
}

bool TOvalButton::insideOval(const QPointF& point) const
{
    const qreal rx = width() / 2.0;
    const qreal ry = height() / 2.0;
    if (rx <= 0 || ry <= 0)
        return false;
    const qreal dx = (point.x() - rx) / rx;
    const qreal dy = (point.y() - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

QSize TOvalButton::sizeHint() const
{
    return ScaledSize(100, 50);
}

void TOvalButton::click()
{
    if (isEnabled())
        emit clicked();
}

void TOvalButton::setDown(bool down)
{
    if (down == down_)
        return;
    down_ = down;
    update();
}

void TOvalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(palette().brush(QPalette::Window));
    painter.drawEllipse(outline);

    // A rim just inside the outline: lit on the upper left, shaded on the
    // lower right; pressing swaps the two so the oval looks sunk in.
    const QRectF rim = outline.adjusted(1, 1, -1, -1);
    QColor lit = palette().color(QPalette::Light);
    QColor shade = palette().color(QPalette::Dark);
    if (down_)
        std::swap(lit, shade);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lit, 1));
    painter.drawArc(rim, 45 * 16, 180 * 16);
    painter.setPen(QPen(shade, 1));
    painter.drawArc(rim, 225 * 16, 180 * 16);

    QRect captionRect = rect();
    if (glyphLayout_ == GlyphLayout::Left)
        captionRect.translate(Scaled(kCaptionShift), 0);
    else
        captionRect.translate(0, -Scaled(kCaptionShift));
    if (down_)
        captionRect.translate(0, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, text_);
}

void TOvalButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = true;
    pressedInOval_ = insideOval(event->position());
    setDown(pressedInOval_);
}

void TOvalButton::mouseMoveEvent(QMouseEvent* event)
{
    if (tracking_ && pressedInOval_)
        setDown(insideOval(event->position()));
}

void TOvalButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !tracking_)
        return;
    tracking_ = false;
    pressedInOval_ = false;
    setDown(false);
    // The whole rectangle counts, corners outside the oval included.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TOvalButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is not a press: the release that
    // follows it clicks nothing, so a double click runs the command once.
    event->accept();
}
