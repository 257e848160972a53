// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/ChartDataModel.h"

#include <algorithm>

#include "calc/NumberText.h"
#include "plan/PlanTable.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanModel.h"

namespace {

// Station, R and HorizonR map to their plan columns; Gain and any other value fall to the gain
// column.
vexno::PlanColumn PlanColumnOf(ChartDataModel::Column column)
{
    switch (column) {
    case ChartDataModel::Station: return vexno::PlanColumn::Name;
    case ChartDataModel::R: return vexno::PlanColumn::R;
    case ChartDataModel::HorizonR: return vexno::PlanColumn::r;
    default: return vexno::PlanColumn::Gain;
    }
}

}  // namespace

// Every structural signal of the plan is mirrored with an empty parent and the same row numbers.
// Because the least-gain row sits at plan_->rowCount(), rows inserted at the plan's end land
// before it, so it stays last.
ChartDataModel::ChartDataModel(const PlanModel* plan, QObject* parent) : QAbstractTableModel(parent), plan_(plan)
{
    // The stations' rows are the plan's rows; the least gain comes last.
    connect(plan_, &QAbstractItemModel::modelAboutToBeReset, this, &ChartDataModel::beginResetModel);
    connect(plan_, &QAbstractItemModel::modelReset, this, &ChartDataModel::endResetModel);
    connect(plan_, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex&, int first, int last) { beginInsertRows({}, first, last); });
    connect(plan_, &QAbstractItemModel::rowsInserted, this, &ChartDataModel::endInsertRows);
    connect(plan_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { beginRemoveRows({}, first, last); });
    connect(plan_, &QAbstractItemModel::rowsRemoved, this, &ChartDataModel::endRemoveRows);
    connect(plan_, &QAbstractItemModel::rowsAboutToBeMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                beginMoveRows({}, first, last, {}, to);
            });
    connect(plan_, &QAbstractItemModel::rowsMoved, this, &ChartDataModel::endMoveRows);
    // A change in any plan column refreshes all four chart columns of those rows, since each chart
    // cell is derived from the whole station and its outcome.
    connect(plan_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), ColumnCount - 1));
            });
    // Only the last row shows the summary, so only it is refreshed when the summary changes.
    connect(plan_, &PlanModel::summaryChanged, this,
            [this] { emit dataChanged(index(leastGainRow(), 0), index(leastGainRow(), ColumnCount - 1)); });
}

// Equal to the plan's row count: with three stations, rows 0 to 2 are stations and row 3 is the
// least gain.
int ChartDataModel::leastGainRow() const
{
    return plan_->rowCount();
}

int ChartDataModel::rowCount(const QModelIndex& parent) const
{
    // One row more than the plan, so an empty plan still has the least-gain row.
    return parent.isValid() ? 0 : plan_->rowCount() + 1;
}

int ChartDataModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ChartDataModel::text(int row, Column column) const
{
    // In the least-gain row only Station and Gain carry text; a summary without minGain gives an
    // empty gain cell.
    if (row == leastGainRow()) {
        if (column == Station)
            return tr("least gain for all");
        if (column == Gain)
            return FromUtf8(plan_->summary().minGain.value_or(std::string()));
        return {};
    }
    const auto at = static_cast<std::size_t>(row);
    const vexno::PlanStation& station = plan_->plan().stations[at];
    const vexno::StationOutcome& outcome = plan_->outcomes()[at];
    switch (column) {
    case Station: return FromUtf8(vexno::StationLabel(plan_->plan(), at));
    // The whole kilometres the chart places the station at.
    case R: return QString::number(std::max(1, vexno::ReadSpinEditValue(station.R)));
    default:
        // A station without a result shows "no result" under Gain and leaves R-derived horizon
        // empty.
        if (!outcome.Computed())
            return column == Gain ? tr("no result") : QString();
        return FromUtf8(vexno::PlanCell(station, outcome, PlanColumnOf(column)));
    }
}

QVariant ChartDataModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole: return text(index.row(), column);
    // Prefixes the column header, so a screen reader hears header, colon, then the cell or
    // "empty".
    case Qt::AccessibleTextRole: {
        const QString shown = text(index.row(), column);
        return headerData(column, Qt::Horizontal).toString() + QStringLiteral(": ") +
               (shown.isEmpty() ? tr("empty") : shown);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column == Station ? Qt::AlignLeft | Qt::AlignVCenter
                                                     : Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant ChartDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal display headers are given; rows have no header text.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return FromUtf8(vexno::PlanColumnHeader(PlanColumnOf(static_cast<Column>(section))));
}
