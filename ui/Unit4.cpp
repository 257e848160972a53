#include "Unit4.h"

// Placeholder frame until the window's content is built.
TForm4::TForm4(QWidget* parent) : QWidget(parent) {}

void TForm4::ShowModeless()
{
    show();
    raise();
    activateWindow();
}
