// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the plan's chart draws, as a table a keyboard and a screen
// reader can go through: each station's distance R, radio horizon r and
// required gain, then the least gain for all. Rows follow the plan's.
#pragma once

#include <QAbstractTableModel>

class PlanModel;

class ChartDataModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Station, R, HorizonR, Gain, ColumnCount };

    explicit ChartDataModel(const PlanModel* plan, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row, Column column) const;
    int leastGainRow() const;

    const PlanModel* plan_;
};
