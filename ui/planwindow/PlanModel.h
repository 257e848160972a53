// SPDX-License-Identifier: GPL-3.0-or-later
// The stations of a reception plan as a table: inputs editable, each row's
// six results, notes and errors computed the moment an input changes.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"

class PlanModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PlanModel(QObject* parent = nullptr);

    const vexno::Plan& plan() const { return plan_; }
    const std::vector<vexno::StationOutcome>& outcomes() const { return outcomes_; }
    const vexno::PlanSummary& summary() const { return summary_; }
    // The summary's sentences, one per line.
    QString summaryText() const;

    // Replaces the whole plan and computes every station.
    void setPlan(vexno::Plan plan);
    // Changes the site; every station computes again.
    void setSite(const vexno::PlanSite& site);

    void insertStation(int row, vexno::PlanStation station);
    void duplicateStation(int row);
    void removeStation(int row);
    // Moves a station one place up (-1) or down (+1).
    bool moveStation(int row, int by);

    bool isModified() const { return modified_; }
    void setModified(bool modified);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static vexno::PlanColumn column(const QModelIndex& index) { return static_cast<vexno::PlanColumn>(index.column()); }
    static bool isInput(vexno::PlanColumn column);

signals:
    void summaryChanged();
    void modifiedChanged(bool modified);

private:
    void stationChanged(int row);
    void updateSummary();
    void markModified() { setModified(true); }

    vexno::Plan plan_;
    std::vector<vexno::StationOutcome> outcomes_;
    vexno::PlanSummary summary_;
    bool modified_ = false;
};
