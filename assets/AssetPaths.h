// SPDX-License-Identifier: GPL-3.0-or-later
// Resource paths of the pictures and data compiled into the program.
#pragma once

#include <QString>

namespace AssetPaths {

QString ApplicationIcon();  // 64 x 64 SVG, also every window's icon
QString AboutPicture();     // 128 x 128 SVG for the About box
QString ChannelTable();     // tab-separated rows of the TV channel table

}  // namespace AssetPaths
