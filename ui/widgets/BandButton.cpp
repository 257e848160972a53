// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/BandButton.h"

TBandButton::TBandButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

// Qt asks this for each press and release; returning true makes that point part of the button.
bool TBandButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
