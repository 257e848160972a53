#include "Unit5.h"

// Placeholder frame until the window's content is built.
TForm5::TForm5(QWidget* parent) : QWidget(parent) {}

void TForm5::ShowModeless()
{
    show();
    raise();
    activateWindow();
}
