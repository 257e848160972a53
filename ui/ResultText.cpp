/*
 * Result labels that raise a text-update event for screen readers when setResult changes their
 * text, but only while accessibility is active.
 */
#include "ResultText.h"

#include <QAccessible>

#include "Accessibility.h"

TResultText::TResultText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    InstallAccessibleInterfaces();
}

void TResultText::setResult(const QString& text)
{
    const QString old = this->text();
    setText(text);
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
