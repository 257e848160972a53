// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Forms.h"

// Every window pointer stays null until the start-up code creates that window.
TForm1* Form1 = nullptr;
TAboutBox* AboutBox = nullptr;
TForm3* Form3 = nullptr;
TForm5* Form5 = nullptr;
TForm4* Form4 = nullptr;
