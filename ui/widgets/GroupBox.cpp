// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/GroupBox.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "ui/common/WindowFont.h"

namespace {

constexpr int kCaptionIndent = 8;
// Between the caption's end and the box's outer edge: the two lines of the
// etched frame and two pixels clear of them.
constexpr int kCaptionEndRoom = 4;

// The caption's font, its letters set a little closer where the caption
// would otherwise run into the frame's right edge (as "First maximum hight
// (<25 km)" does in its 153-pixel box).
QFont CaptionFont(const QFont& font, const QString& caption, qreal room, QPaintDevice* device)
{
    const qreal natural = QFontMetricsF(font, device).horizontalAdvance(caption);
    if (natural <= room || caption.isEmpty())
        return font;
    QFont fitted = font;
    fitted.setLetterSpacing(QFont::AbsoluteSpacing, (room - natural) / static_cast<qreal>(caption.size()));
    return fitted;
}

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
    const int indent = Scaled(kCaptionIndent);
    const QFont captionFont = CaptionFont(font(), title(), width() - indent - Scaled(kCaptionEndRoom), this);
    const int captionWidth = int(std::ceil(QFontMetricsF(captionFont, this).horizontalAdvance(title())));
    const QRect caption(indent, 0, captionWidth, textHeight);
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setFont(captionFont);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}
