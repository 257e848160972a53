// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanSortModel.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "plan/PlanTable.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanModel.h"

using vexno::PlanColumn;

namespace {

// A cell as it sorts: a number, a text, or nothing.
struct SortKey {
    enum Kind { Number, Text, Empty } kind = Empty;
    double number = 0;
    QString text;
};

std::optional<double> NumberOf(std::string text, const std::string& separator)
{
    // The plan's separator is one character.
    if (separator.size() == 1)
        std::replace(text.begin(), text.end(), separator.front(), '.');
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// The user's collation; the C locale's compares character codes and
// ignores numbers within names, so there English is taken instead.
QCollator NameCollator()
{
    const QLocale locale;
    return QCollator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
}

}  // namespace

PlanSortModel::PlanSortModel(PlanModel* plan, QObject* parent)
    : QSortFilterProxyModel(parent), plan_(plan), collator_(NameCollator())
{
    collator_.setNumericMode(true);
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    setSourceModel(plan);
}

QVariant PlanSortModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal)
        return Qt::AscendingOrder;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool PlanSortModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto keyOf = [this](const QModelIndex& index) {
        const auto row = static_cast<std::size_t>(index.row());
        const vexno::PlanStation& station = plan_->plan().stations.at(row);
        const vexno::StationOutcome& outcome = plan_->outcomes().at(row);
        const PlanColumn column = PlanModel::column(index);
        SortKey key;
        std::string text;
        if (column == PlanColumn::Band) {
            key.kind = SortKey::Number;
            key.number = station.band;
            return key;
        }
        if (column == PlanColumn::m && station.MIsAuto())
            text = outcome.mUsed;  // what was used; "auto" alone when the chart gave none
        if (text.empty())
            text = column == PlanColumn::m ? station.m : vexno::PlanCell(station, outcome, column);
        if (text.empty())
            return key;
        if (column != PlanColumn::Name && column != PlanColumn::Notes)
            if (const std::optional<double> number = NumberOf(text, plan_->plan().site.separator)) {
                key.kind = SortKey::Number;
                key.number = *number;
                return key;
            }
        key.kind = SortKey::Text;
        key.text = FromUtf8(text);
        return key;
    };
    const SortKey a = keyOf(left);
    const SortKey b = keyOf(right);
    // Empty cells stay at the end either way round; a descending sort asks
    // with the two cells swapped.
    if ((a.kind == SortKey::Empty) != (b.kind == SortKey::Empty))
        return (sortOrder() == Qt::AscendingOrder) == (b.kind == SortKey::Empty);
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.kind == SortKey::Number)
        return a.number < b.number;
    return a.kind == SortKey::Text && collator_.compare(a.text, b.text) < 0;
}
