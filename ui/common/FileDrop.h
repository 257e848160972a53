// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file dropped on a window: one local file dragged from a file
// manager, wherever on the window it lands. A text box under the pointer
// would otherwise take the file's path as text.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// From now on a file dropped on the window is given to open, once the drop
// has ended (opening may ask a question first). Other drags are left to the
// controls as before.
void OpenDroppedFiles(QWidget* window, std::function<void(const QString& path)> open);
