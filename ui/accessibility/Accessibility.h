// What screen readers get from the controls this program draws itself: the
// oval buttons are push buttons that can be pressed, a result display gives
// its quantity's name and its current text, the channel table is a table of
// cells, the m chart a chart with a description of its curves, a picture a
// graphic. The interfaces are made only when assistive technology asks.
#pragma once

#include <QString>

class MChartCurves;

// Registers the interfaces above with Qt's accessibility framework. Cheap;
// the program's own controls call it when they are created.
void InstallAccessibleInterfaces();

// The m chart in words: its axes, then each curve's points as the chart's
// data gives them, numbers written with the given decimal separator.
QString MChartDescription(const MChartCurves& curves, const QString& separator);
