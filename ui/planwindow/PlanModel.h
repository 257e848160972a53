// SPDX-License-Identifier: GPL-3.0-or-later
// The stations of a reception plan as a table: inputs editable, each row's
// six results, notes and errors computed the moment an input changes. Every
// edit goes through the undo stack, so each one can be undone and redone.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <vector>

class QUndoStack;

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

    // Data role of an input cell: true when the quantity does not take its
    // text, which the table marks as the main window marks such a box.
    static constexpr int InputMarkRole = Qt::UserRole + 1;
    // What the run makes of a text the quantity does not take; empty otherwise.
    QString inputNote(int row, vexno::PlanColumn column) const;
    // The notes of the row's inputs that are not taken as typed.
    QString inputNotes(int row) const;
    // Those, then the run's warnings and failure: the notes column.
    QString notesText(int row) const;
    QString siteNote(vexno::CalcInput input) const;

    // Replaces the whole plan and computes every station; forgets the undo
    // history, and the plan counts as saved.
    void setPlan(vexno::Plan plan);
    // Changes the site; every station computes again. Texts with a unit
    // are taken as their plain number first.
    void setSite(vexno::PlanSite site);
    // The report's title and remarks; they compute nothing.
    void setTitle(const QString& title);
    void setRemarks(const QString& remarks);

    void insertStation(int row, vexno::PlanStation station, const QString& action = {});
    void duplicateStation(int row);
    void removeStation(int row);
    // Moves a station one place up (-1) or down (+1).
    bool moveStation(int row, int by);

    QUndoStack* undoStack() const { return undoStack_; }
    bool isModified() const;
    // The plan as it stands is the saved one.
    void markSaved();
    // Back to the plan as it was last opened or saved.
    void revertToSaved();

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
    void siteChanged();
    void reportTextChanged();

private:
    // What the undo commands do and undo; each leaves the model consistent.
    void replaceStation(int row, const vexno::PlanStation& station);
    void applySite(const vexno::PlanSite& site);
    void applyInsert(int row, const vexno::PlanStation& station);
    void applyRemove(int row);
    void applyMove(int row, int by);
    void applyReportText(const std::string& title, const std::string& remarks);
    void push(const QString& text, std::function<void()> redo, std::function<void()> undo);

    void stationChanged(int row);
    void updateSummary();
    QString markedInputsSentence() const;

    vexno::Plan plan_;
    vexno::Plan savedPlan_;
    std::vector<vexno::StationOutcome> outcomes_;
    std::vector<char> marked_;  // whether a row has an input not taken as typed (0 or 1)
    vexno::PlanSummary summary_;
    QUndoStack* undoStack_;
};
