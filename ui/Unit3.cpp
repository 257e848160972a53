#include "Unit3.h"

// Placeholder frame until the window's content is built.
TForm3::TForm3(QWidget* parent) : QWidget(parent) {}

void TForm3::ShowModeless()
{
    show();
    raise();
    activateWindow();
}
