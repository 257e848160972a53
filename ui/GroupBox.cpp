#include "GroupBox.h"

#include <QPainter>

#include "WindowFont.h"

namespace {

constexpr int kCaptionIndent = 8;

}  // namespace

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int textHeight = LayoutTextHeight(font());

    // Etched frame from the middle of the caption band down: a highlight
    // rectangle one pixel right and below a shadow rectangle.
    const QRect frame(0, textHeight / 2 - 1, width() - 1, height() - textHeight / 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));

    if (title().isEmpty())
        return;
    // The caption on the box's own background, breaking the frame line.
    const QFontMetrics metrics(font());
    const QRect caption(Scaled(kCaptionIndent), 0, metrics.horizontalAdvance(title()), textHeight);
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
