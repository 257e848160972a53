// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/ChannelChoices.h"

#include <optional>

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
        // The middle frequency the channel table window gives the f box.
        const std::optional<int> frequency = MiddleFrequencyMHz(row);
        if (band == 0 || !frequency)
            continue;
        ChannelChoice choice;
        choice.name = row.cells[ChannelColumn].trimmed();
        choice.frequency = *frequency;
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
