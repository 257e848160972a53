// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the help window, one entry per stored line: the program's
// help, then a section on the reception plan with the plan window's keys.
#pragma once

#include <QStringList>

QStringList HelpLines();

// The line the reception plan's section starts at (its heading).
qsizetype PlanHelpLine();
