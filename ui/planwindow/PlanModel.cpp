// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanModel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

#include "calc/Quantities.h"
#include "plan/PlanFile.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/ChannelChoices.h"

using vexno::PlanColumn;

namespace {

std::string* TextOf(vexno::PlanStation& station, PlanColumn column)
{
    switch (column) {
    case PlanColumn::Name: return &station.name;
    case PlanColumn::Channel: return &station.channel;
    case PlanColumn::H: return &station.H;
    case PlanColumn::R: return &station.R;
    case PlanColumn::f: return &station.f;
    case PlanColumn::P: return &station.P;
    case PlanColumn::m: return &station.m;
    default: return nullptr;
    }
}

}  // namespace

PlanModel::PlanModel(QObject* parent) : QAbstractTableModel(parent) {}

QString PlanModel::summaryText() const
{
    QStringList lines;
    for (const std::string& sentence : vexno::SummarySentences(summary_, plan_, outcomes_))
        lines.append(FromUtf8(sentence));
    return lines.join(u'\n');
}

void PlanModel::setPlan(vexno::Plan plan)
{
    beginResetModel();
    plan_ = std::move(plan);
    outcomes_ = vexno::ComputePlan(plan_);
    endResetModel();
    updateSummary();
    setModified(false);
}

void PlanModel::setSite(const vexno::PlanSite& site)
{
    if (site == plan_.site)
        return;
    plan_.site = site;
    outcomes_ = vexno::ComputePlan(plan_);
    if (!plan_.stations.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    updateSummary();
    markModified();
}

void PlanModel::insertStation(int row, vexno::PlanStation station)
{
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    outcomes_.insert(outcomes_.begin() + row, vexno::ComputeStation(plan_.site, station));
    plan_.stations.insert(plan_.stations.begin() + row, std::move(station));
    endInsertRows();
    updateSummary();
    markModified();
}

void PlanModel::duplicateStation(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    insertStation(row + 1, plan_.stations[static_cast<std::size_t>(row)]);
}

void PlanModel::removeStation(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows({}, row, row);
    plan_.stations.erase(plan_.stations.begin() + row);
    outcomes_.erase(outcomes_.begin() + row);
    endRemoveRows();
    updateSummary();
    markModified();
}

bool PlanModel::moveStation(int row, int by)
{
    const int to = row + by;
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || by == 0)
        return false;
    // Qt counts the destination before the move: one further when moving down.
    beginMoveRows({}, row, row, {}, by > 0 ? to + 1 : to);
    std::swap(plan_.stations[static_cast<std::size_t>(row)], plan_.stations[static_cast<std::size_t>(to)]);
    std::swap(outcomes_[static_cast<std::size_t>(row)], outcomes_[static_cast<std::size_t>(to)]);
    endMoveRows();
    updateSummary();
    markModified();
    return true;
}

void PlanModel::setModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit modifiedChanged(modified);
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(plan_.stations.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : vexno::kPlanColumnCount;
}

bool PlanModel::isInput(PlanColumn column)
{
    return column <= PlanColumn::Band;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const vexno::PlanStation& station = plan_.stations[row];
    const vexno::StationOutcome& outcome = outcomes_[row];
    const PlanColumn col = column(index);
    switch (role) {
    case Qt::DisplayRole: return FromUtf8(vexno::PlanCell(station, outcome, col));
    case Qt::EditRole:
        if (col == PlanColumn::Band)
            return station.band;
        return FromUtf8(vexno::PlanCell(station, vexno::StationOutcome{}, col));
    case Qt::ToolTipRole:
        if (col == PlanColumn::Notes || (!outcome.Computed() && !isInput(col)))
            return FromUtf8(vexno::StationNotes(outcome));
        if (col == PlanColumn::m && station.MIsAuto())
            return tr("m read off the chart for this station");
        return FromUtf8(vexno::PlanCell(station, outcome, col));
    case Qt::AccessibleTextRole: {
        const QString text = FromUtf8(vexno::PlanCell(station, outcome, col));
        return FromUtf8(vexno::PlanColumnHeader(col)) + QStringLiteral(": ") + (text.isEmpty() ? tr("empty") : text);
    }
    case Qt::DecorationRole:
        if (col != PlanColumn::Notes)
            return {};
        if (outcome.run.failure)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        if (!outcome.run.messages.empty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::TextAlignmentRole:
        if (col == PlanColumn::Name || col == PlanColumn::Notes)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const auto col = static_cast<PlanColumn>(section);
    if (role == Qt::DisplayRole)
        return FromUtf8(vexno::PlanColumnHeader(col));
    if (role == Qt::ToolTipRole) {
        if (const auto input = [col]() -> std::optional<vexno::CalcInput> {
                switch (col) {
                case PlanColumn::H: return vexno::CalcInput::H;
                case PlanColumn::R: return vexno::CalcInput::R;
                case PlanColumn::f: return vexno::CalcInput::f;
                case PlanColumn::P: return vexno::CalcInput::P;
                case PlanColumn::m: return vexno::CalcInput::m;
                case PlanColumn::Band: return vexno::CalcInput::band;
                default: return std::nullopt;
                }
            }())
            return FromUtf8(std::string(vexno::QuantityOf(*input).meaning));
        if (col >= PlanColumn::r && col <= PlanColumn::Gain)
            return FromUtf8(std::string(
                vexno::QuantityOf(static_cast<vexno::CalcResult>(section - static_cast<int>(PlanColumn::r))).meaning));
    }
    return {};
}

Qt::ItemFlags PlanModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return isInput(column(index)) ? flags | Qt::ItemIsEditable : flags;
}

bool PlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || !isInput(column(index)))
        return false;
    vexno::PlanStation& station = plan_.stations[static_cast<std::size_t>(index.row())];
    const PlanColumn col = column(index);
    const QString text = value.toString();
    const std::string utf8 = text.toStdString();
    if (utf8.size() > vexno::kMaxPlanText)
        return false;  // a file could not keep it
    if (col == PlanColumn::Band) {
        // An editor gives the band's number or its caption.
        const int band = vexno::ParseBand(utf8).value_or(0);
        if (band == 0 || band == station.band)
            return band != 0;
        station.band = band;
    } else if (col == PlanColumn::Channel) {
        // A channel of the table fills f and the band; other text is kept as a note.
        if (utf8 == station.channel)
            return true;
        station.channel = utf8;
        if (const ChannelChoice* choice = FindChannel(text)) {
            station.f = std::to_string(choice->frequency);
            station.band = choice->band;
        }
    } else {
        std::string* field = TextOf(station, col);
        if (*field == utf8)
            return true;
        *field = utf8;
        // f typed by hand no longer is the channel's.
        if (col == PlanColumn::f)
            if (const ChannelChoice* choice = FindChannel(FromUtf8(station.channel));
                choice && std::to_string(choice->frequency) != utf8)
                station.channel.clear();
    }
    stationChanged(index.row());
    markModified();
    return true;
}

void PlanModel::stationChanged(int row)
{
    const auto at = static_cast<std::size_t>(row);
    outcomes_[at] = vexno::ComputeStation(plan_.site, plan_.stations[at]);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    updateSummary();
}

void PlanModel::updateSummary()
{
    summary_ = vexno::Summarize(outcomes_, plan_.site.separator);
    emit summaryChanged();
}
