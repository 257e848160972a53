// The rows of the TV channel table, read from the table's resource file.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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
