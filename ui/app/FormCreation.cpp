// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/FormCreation.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/common/Forms.h"

// Each window is stored in its global pointer as it is made; Form1 is returned as the main window.
QWidget* CreateForms()
{
    Form1 = new TForm1;
    AboutBox = new TAboutBox;
    Form3 = new TForm3;
    Form5 = new TForm5;
    Form4 = new TForm4;
    return Form1;
}

void DestroyForms()
{
    // Deleted in reverse order of creation, each pointer set to null so that other code sees the
    // window is gone.
    delete Form4;
    Form4 = nullptr;
    delete Form5;
    Form5 = nullptr;
    delete Form3;
    Form3 = nullptr;
    delete AboutBox;
    AboutBox = nullptr;
    delete Form1;
    Form1 = nullptr;
}
