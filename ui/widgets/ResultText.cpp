// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ResultText.h"

#include <QAccessible>

ResultText::ResultText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // The box may be too narrow for the whole text: the tooltip holds it.
    setToolTip(text);
}

void ResultText::setResult(const QString& text)
{
    const QString old = this->text();
    setText(text);
    setToolTip(text);
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
