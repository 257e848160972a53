#include "widgets/ResultText.h"

#include <QAccessible>

#include "accessibility/Accessibility.h"

ResultText::ResultText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    InstallAccessibleInterfaces();
}

void ResultText::setResult(const QString& text)
{
    const QString old = this->text();
    setText(text);
    if (QAccessible::isActive() && old != text) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}
