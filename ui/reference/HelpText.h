// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the help window, one entry per stored line.
#pragma once

#include <QStringList>

QStringList HelpLines();
