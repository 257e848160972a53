// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/ChannelChoices.h"

#include <cmath>

#include "calc/Quantities.h"
#include "ui/reference/ChannelTableData.h"

namespace {

int BandOf(const QString& cell)
{
    // The table names bands IV and V apart; one button serves both.
    if (cell == u"IV" || cell == u"V")
        return vexno::ParseBand(vexno::kBandCaptions.back()).value_or(0);
    return vexno::ParseBand(cell.toStdString()).value_or(0);  // cable channels have no broadcast band
}

QList<ChannelChoice> ReadChoices()
{
    QList<ChannelChoice> choices;
    for (const ChannelTableRow& row : ChannelTableRows()) {
        if (row.kind != ChannelTableRow::Kind::Channel || row.cells.size() < ChannelColumnCount)
            continue;
        const int band = BandOf(row.cells[BandColumn].trimmed());
        QString middle = row.cells[FrequencyColumn].trimmed();
        middle.replace(u',', u'.');
        bool ok = false;
        const double frequency = middle.toDouble(&ok);
        if (band == 0 || !ok)
            continue;
        ChannelChoice choice;
        choice.name = row.cells[ChannelColumn].trimmed();
        // Whole megahertz, as the f box takes them; a half rounds up.
        choice.frequency = static_cast<int>(std::lround(frequency));
        choice.band = band;
        choice.label =
            QStringLiteral("%1 – %2, %3 MHz")
                .arg(choice.name, QString::fromUtf8(vexno::kBandCaptions[static_cast<std::size_t>(band - 1)]))
                .arg(choice.frequency);
        choices.append(choice);
    }
    return choices;
}

}  // namespace

const QList<ChannelChoice>& ChannelChoices()
{
    static const QList<ChannelChoice> choices = ReadChoices();
    return choices;
}

const ChannelChoice* FindChannel(const QString& name)
{
    for (const ChannelChoice& choice : ChannelChoices())
        if (choice.name == name)
            return &choice;
    return nullptr;
}
