// SPDX-License-Identifier: GPL-3.0-or-later
// The program's five windows, created once at start-up and destroyed at exit.
#pragma once

class TForm1;
class TAboutBox;
class TForm3;
class TForm4;
class TForm5;

extern TForm1* Form1;        // main window
extern TAboutBox* AboutBox;  // About box, shown modally
extern TForm3* Form3;        // channel table
extern TForm5* Form5;        // m chart
extern TForm4* Form4;        // help text
