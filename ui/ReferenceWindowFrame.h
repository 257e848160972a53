// What the secondary windows' frames have in common.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// A tool window: small caption, fixed size, a close box and nothing else.
inline constexpr Qt::WindowFlags kToolWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// A dialog frame with a close box only.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Names and captions the window, gives it the window font and fixes its
// client area at the layout size (scaled with the font).
void SetUpFixedWindow(QWidget* window, const QString& name, const QString& caption, int width, int height);
