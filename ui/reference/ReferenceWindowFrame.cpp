/*
 * Gives a reference window its object name, title, the shared window font and a scaled fixed size.
 */
#include "reference/ReferenceWindowFrame.h"

#include <QWidget>

#include "app/WindowFont.h"

void SetUpFixedWindow(QWidget* window, const QString& name, const QString& caption, int width, int height)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(WindowFont());
    window->setFixedSize(ScaledSize(width, height));
}
