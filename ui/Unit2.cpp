#include "Unit2.h"

// Placeholder frame until the box's content is built.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {}

int TAboutBox::ShowModal()
{
    return exec();
}
