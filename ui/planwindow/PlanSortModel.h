// SPDX-License-Identifier: GPL-3.0-or-later
// The stations in the order the table shows them: sorted by a column the
// user chose, or in the plan's own order. Only the view's order changes;
// the plan, its file, the report and the CSV keep the plan's.
#pragma once

#include <QCollator>
#include <QSortFilterProxyModel>

class PlanModel;

class PlanSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PlanSortModel(PlanModel* plan, QObject* parent = nullptr);

    // Whether a column orders the rows (else they are in the plan's order).
    bool isSorted() const { return sortColumn() >= 0; }

    // A first click on a heading sorts from the smallest up.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Numbers by their value, with the plan's separator ("auto: 0,42" by
    // the m it used); names and other text as a person sorts them ("Station
    // 2" before "Station 10"), after the numbers; empty cells last.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    PlanModel* plan_;
    QCollator collator_;
};
