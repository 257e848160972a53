// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get from a TSpinEdit: a spin button (an editable
// integer with a value and arrows to step it), not a plain text box.
#pragma once

class QAccessibleInterface;
class TSpinEdit;

QAccessibleInterface* MakeSpinEditAccessible(TSpinEdit* spinEdit);
