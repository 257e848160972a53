// SPDX-License-Identifier: GPL-3.0-or-later
// The stations table with the name column frozen at its left edge: scrolled
// sideways to the last result, each row still says which station it is.
// A second view over the same model and selection shows only the names and
// sits over the first one's name column.
#pragma once

#include <QTableView>

class PlanTableView : public QTableView {
    Q_OBJECT
public:
    explicit PlanTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The names' own view; it needs a delegate of its own, as a delegate
    // reports its editors to every view it serves.
    QTableView* frozenNames() const { return names_; }

    // What a click on a column's heading does once sorting is on: sorts the
    // rows by the column from the smallest up, then the other way round,
    // then back to the model's order.
    void cycleSort(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void placeNames();

    QTableView* names_;
};
