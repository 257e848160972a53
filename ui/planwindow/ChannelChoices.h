// SPDX-License-Identifier: GPL-3.0-or-later
// The channels a station can be set to, taken from the channel table: the
// broadcast channels of bands I to V with their middle frequency.
#pragma once

#include <QList>
#include <QString>

struct ChannelChoice {
    QString name;       // the table's channel cell: "21"
    int frequency = 0;  // MHz, the middle frequency, a half to the even number (52,5 gives 52)
    int band = 0;       // the band button: 1 I, 2 II, 3 III, 4 IV,V
    QString label;      // what a list shows: "21 – IV,V, 474 MHz"
};

const QList<ChannelChoice>& ChannelChoices();

// The choice with that channel name, or nullptr.
const ChannelChoice* FindChannel(const QString& name);
