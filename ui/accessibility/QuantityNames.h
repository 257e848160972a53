// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers say about the main window's inputs and results, built
// from the quantity table.
#pragma once

#include <QString>

#include "calc/Quantities.h"

// Symbol, meaning and unit: "H, transmitter antenna height, m".
QString AccessibleName(const vexno::Quantity& quantity);

// A sentence or two: the meaning with the unit spelled out, how the value
// is entered or where it comes from, and the quantity's hint.
QString AccessibleDescription(const vexno::Quantity& quantity);
