// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/MarkedLineEdit.h"

#include <QAccessible>
#include <QStyle>

#include "ui/common/InputMark.h"

void MarkedLineEdit::setNote(const QString& note)
{
    // An unchanged note returns early, avoiding a repaint and a needless accessibility event.
    if (note == note_)
        return;
    note_ = note;
    setToolTip(note);
    update();
    // Screen readers are told the description changed, only while accessibility is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChanged);
    }
}

void MarkedLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (note_.isEmpty())
        return;
    QPainter painter(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // The mark is scaled by logical DPI over 96, so at 144 DPI it is 1.5 times kInputMarkSide,
    // placed just inside the frame.
    PaintInputMark(painter, QPointF(frame, frame), kInputMarkSide * logicalDpiY() / 96.0);
}
