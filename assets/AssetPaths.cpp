// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/AssetPaths.h"

namespace AssetPaths {

QString ApplicationIcon()
{
    return QStringLiteral(":/icon/vexno-antenna.svg");
}

QString AboutPicture()
{
    return QStringLiteral(":/about/about.svg");
}

QString ChannelTable()
{
    // The ":/" prefix makes these Qt resource paths, so the table is read from the resources built
    // into the program.
    return QStringLiteral(":/reference/channels.tsv");
}

}  // namespace AssetPaths
