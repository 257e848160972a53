// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers get from the controls this program draws itself: the
// oval buttons are push buttons that can be pressed, a result display gives
// its quantity's name and its current text, the channel table is a table of
// cells, the m chart a chart with a description of its curves, a picture a
// graphic. The interfaces are made only when assistive technology asks.
#pragma once

// Registers the interfaces above with Qt's accessibility framework, once:
// the start-up calls it before any window exists (tests that need the
// interfaces call it themselves).
void InstallAccessibleInterfaces();
