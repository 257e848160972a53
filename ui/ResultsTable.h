// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ten inputs and six results as a table: one line each,
// symbol, value and unit separated by tabs, which a spreadsheet takes as
// three columns. Values are the texts as they stand in the window.
#pragma once

#include <QString>

class CalcWindow;

QString ResultsTableText(const CalcWindow& window);
