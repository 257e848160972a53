// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the TV channel table, read from the table's resource file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ChannelTableRow {
    enum class Kind {
        Section,  // a title across all seven columns
        Split,    // a frequency range in the first column, a title across the other six
        Channel,  // one channel in seven cells
    };
    Kind kind = Kind::Channel;
    bool italic = false;
    // Section: cells[0] is the title. Split: cells[0] the range, cells[1] the
    // title. Channel: the seven cells as printed, empty cells empty.
    QStringList cells;
};

// The seven cells of a channel row, left to right.
enum ChannelColumn {
    BandColumn,
    ChannelColumn,
    LambdaColumn,
    FrequencyColumn,
    BandWidthColumn,
    VideoColumn,
    AudioColumn,
    ChannelColumnCount
};

// Parses the tab-separated table text: one row per line, first field the
// kind ("section", "split", "channel" or "italic"), '#' lines and blank
// lines skipped. Returns no rows and sets *error for a line it cannot read.
QList<ChannelTableRow> ParseChannelTable(const QString& text, QString* error = nullptr);

// The rows of the table compiled into the program, read on first use.
const QList<ChannelTableRow>& ChannelTableRows();

// The channel's middle frequency as a whole number of MHz, for the f box:
// the middle of its band width (which is the printed f mid, and stands in
// for it where the cable channels S11 to S40 print none), a half rounded to
// the even neighbour as the calculator rounds (52,5 gives 52). None for a
// section row, an FM row or a band width that does not read.
std::optional<int> MiddleFrequencyMHz(const ChannelTableRow& row);
