// SPDX-License-Identifier: GPL-3.0-or-later
// Making and unmaking the program's five windows (see Forms.h).
#pragma once

class QWidget;

// Creates Form1, AboutBox, Form3, Form5 and Form4, hidden, in that order;
// returns the main window.
QWidget* CreateForms();
// Destroys the windows that exist, last created first.
void DestroyForms();
