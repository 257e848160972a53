// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/ChannelTableData.h"

#include <QFile>

#include <cmath>

#include "assets/AssetPaths.h"

namespace {

// Returns false on every call so a parser can write return Fail(...); the message carries the
// one-based line number.
bool Fail(QString* error, int lineNumber, const QString& what)
{
    if (error)
        *error = QStringLiteral("line %1: %2").arg(lineNumber).arg(what);
    return false;
}

bool ParseRow(const QString& line, int lineNumber, ChannelTableRow* row, QString* error)
{
    QStringList fields = line.split(u'\t');
    // The line is never empty here, so split gives at least one field; after takeFirst, fields
    // holds only the cells, possibly none.
    const QString kind = fields.takeFirst();
    if (kind == u"section") {
        if (fields.size() != 1 || fields[0].isEmpty())
            return Fail(error, lineNumber, QStringLiteral("a section needs one title"));
        row->kind = ChannelTableRow::Kind::Section;
    } else if (kind == u"split") {
        if (fields.size() != 2 || fields[0].isEmpty() || fields[1].isEmpty())
            return Fail(error, lineNumber, QStringLiteral("a split row needs a range and a title"));
        row->kind = ChannelTableRow::Kind::Split;
    } else if (kind == u"channel" || kind == u"italic") {
        // Padding to seven means every channel row has seven cells, which the view indexes by
        // column without a size check.
        if (fields.size() > ChannelColumnCount)
            return Fail(error, lineNumber, QStringLiteral("more than seven cells"));
        // Trailing empty cells may be left off a line.
        while (fields.size() < ChannelColumnCount)
            fields.append(QString());
        if (fields[ChannelColumn].isEmpty())
            return Fail(error, lineNumber, QStringLiteral("a channel row needs a channel"));
        row->kind = ChannelTableRow::Kind::Channel;
        // An italic row is an ordinary channel row that differs only in this flag.
        row->italic = kind == u"italic";
    } else {
        return Fail(error, lineNumber, QStringLiteral("unknown kind \"%1\"").arg(kind));
    }
    row->cells = fields;
    return true;
}

}  // namespace

QList<ChannelTableRow> ParseChannelTable(const QString& text, QString* error)
{
    QList<ChannelTableRow> rows;
    // Splitting on LF alone leaves a CR at the end of each line of a CRLF file, chopped just
    // below.
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        ChannelTableRow row;
        // The first unreadable line stops the parse and discards the rows already read, so the
        // caller gets either the whole table or nothing.
        if (!ParseRow(line, i + 1, &row, error))
            return {};
        rows.append(row);
    }
    return rows;
}

std::optional<int> MiddleFrequencyMHz(const ChannelTableRow& row)
{
    if (row.kind != ChannelTableRow::Kind::Channel)
        return std::nullopt;
    // "48,5 - 56,5": two numbers in MHz, each a whole or a half.
    const QStringList edges = row.cells.value(BandWidthColumn).split(u'-');
    if (edges.size() != 2)
        return std::nullopt;
    // Example "48,5 - 56,5": 97 and 113 halves give 210, so the middle is 210 / 4 = 52.5 MHz.
    int halves = 0;  // low + high, in half MHz
    for (QString edge : edges) {
        bool ok = false;
        const double mhz = edge.trimmed().replace(u',', u'.').toDouble(&ok);
        // A value that is not a whole or half MHz is refused, so doubling yields an exact integer
        // to add.
        if (!ok || mhz * 2 != std::round(mhz * 2))
            return std::nullopt;
        halves += int(mhz * 2);
    }
    // The middle is halves / 4 MHz; whole, or a half that goes to the even side.
    const int whole = halves / 4;
    const int rest = halves % 4;
    // rest 0 or 1 puts the middle at or below whole + 0.25, so it stays whole; rest 3 is whole +
    // 0.75 and rounds up.
    if (rest < 2)
        return whole;
    if (rest > 2)
        return whole + 1;
    // Only an exact half reaches here: 210 gives whole 52, even, so 52; 214 gives 53.5, whole 53
    // is odd, so 54.
    return whole % 2 == 0 ? whole : whole + 1;
}

const QList<ChannelTableRow>& ChannelTableRows()
{
    // The file is compiled in, so a failure here is a build fault; the
    // table then stays empty rather than taking the program down.
    static const QList<ChannelTableRow> rows = [] {
        QFile file(AssetPaths::ChannelTable());
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("channel table resource %s is missing", qPrintable(file.fileName()));
            return QList<ChannelTableRow>();
        }
        QString error;
        QList<ChannelTableRow> parsed = ParseChannelTable(QString::fromUtf8(file.readAll()), &error);
        // ParseChannelTable signals a bad line by returning no rows, so an empty result is taken
        // as the failure.
        if (parsed.isEmpty())
            qWarning("channel table resource: %s", qPrintable(error));
        return parsed;
    }();
    return rows;
}
