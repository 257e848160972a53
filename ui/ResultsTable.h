// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's ten inputs and six results as a table: one line each,
// symbol, value and unit separated by tabs, which a spreadsheet takes as
// three columns. Values are texts as the window shows them.
#pragma once

#include <QString>

class CalcWindow;

// The ten input lines as the window's boxes read now.
QString InputsTableText(const CalcWindow& window);
// The input lines given (those the shown results were computed from), then
// the six result lines as the window shows them.
QString ResultsTableText(const CalcWindow& window, const QString& inputs);
