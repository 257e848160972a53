// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title and the quit request, for every window.
#pragma once

#include <QString>

// "Vexno Antenna Calculator": the main window's caption and the caption of
// the error boxes.
QString ApplicationTitle();

// Asks the event loop to end with exit code 0 and returns at once; the loop
// ends after the events already waiting.
void QuitRequest();
