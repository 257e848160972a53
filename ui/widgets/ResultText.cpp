#include "widgets/ResultText.h"

#include <QAccessible>

ResultText::ResultText(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void ResultText::setResult(const QString& text)
{
    const QString old = this->text();
    setText(text);
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
