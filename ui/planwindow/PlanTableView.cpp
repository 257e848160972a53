// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanTableView.h"

#include <QHeaderView>
#include <QScrollBar>

#include "plan/PlanTable.h"

namespace {

constexpr int kNameColumn = static_cast<int>(vexno::PlanColumn::Name);

}  // namespace

// names_ is a second view of the same model showing only the Name column, laid over the table's
// left edge so the names stay put while the other columns scroll sideways.
PlanTableView::PlanTableView(QWidget* parent) : QTableView(parent), names_(new QTableView(this))
{
    names_->setObjectName(QStringLiteral("PlanTableNames"));
    // Keyboard and screen readers use the full table; the names are a view of it.
    names_->setFocusPolicy(Qt::NoFocus);
    // Its width follows only the main header's Name column, through the resize connection below.
    names_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    names_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both views scroll by pixel, so the scroll bar values synced below mean the same offset in
    // each.
    names_->setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == kNameColumn) {
            names_->setColumnWidth(kNameColumn, size);
            placeNames();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { names_->setRowHeight(section, size); });
    // Two-way sync; setValue emits only on a change, so the pair does not loop.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, names_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(names_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);

    // The names' heading lies over the table's own: a click on it sorts the
    // table, and it shows the table's sort indicator.
    QHeaderView* namesHeader = names_->horizontalHeader();
    namesHeader->setSectionsClickable(true);
    namesHeader->setSortIndicatorShown(true);
    // Column -1 shows no indicator until the table is sorted.
    namesHeader->setSortIndicator(-1, Qt::AscendingOrder);
    connect(namesHeader, &QHeaderView::sectionClicked, this, &PlanTableView::cycleSort);
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, namesHeader, &QHeaderView::setSortIndicator);
}

// Clicks on the same heading go ascending, descending, then no sort column at all; a click on
// another heading starts it ascending.
void PlanTableView::cycleSort(int column)
{
    QHeaderView* header = horizontalHeader();
    if (header->sortIndicatorSection() != column)
        header->setSortIndicator(column, Qt::AscendingOrder);
    else if (header->sortIndicatorOrder() == Qt::AscendingOrder)
        header->setSortIndicator(column, Qt::DescendingOrder);
    else
        header->setSortIndicator(-1, Qt::AscendingOrder);
}

void PlanTableView::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    names_->setModel(model);
    // Sharing the selection model keeps a selected row highlighted in both views.
    names_->setSelectionModel(selectionModel());
    names_->verticalHeader()->hide();
    // The model must not be null; every column but Name is hidden in the overlay.
    for (int column = 0; column < model->columnCount(); ++column)
        names_->setColumnHidden(column, column != kNameColumn);
    names_->setColumnWidth(kNameColumn, columnWidth(kNameColumn));
    // The same triggers and selection rules, so a name is edited and selected in the overlay as in
    // the table.
    names_->setEditTriggers(editTriggers());
    names_->setSelectionBehavior(selectionBehavior());
    names_->setSelectionMode(selectionMode());
    names_->setWordWrap(false);
    names_->show();
    placeNames();
}

void PlanTableView::placeNames()
{
    names_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    // Placed just right of the row headers and inside the frame, tall enough to cover the header
    // cell and every visible row.
    names_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(kNameColumn),
                        viewport()->height() + horizontalHeader()->height());
}

void PlanTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeNames();
}

QModelIndex PlanTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(cursorAction, modifiers);
    // A cell that the names would cover is scrolled out from under them.
    if (cursorAction == MoveLeft && current.column() != kNameColumn &&
        visualRect(current).topLeft().x() < names_->columnWidth(kNameColumn)) {
        // Negative: with a cell starting at x = 40 and names 120 wide, shift is -80 and the table
        // scrolls left until the cell starts at 120.
        const int shift = visualRect(current).topLeft().x() - names_->columnWidth(kNameColumn);
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
    }
    return current;
}

void PlanTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // A name cell is scrolled to through the column at visual position 0 in its row, which brings
    // the row into view and the table back to its left edge.
    if (index.column() != kNameColumn)
        QTableView::scrollTo(index, hint);
    else
        QTableView::scrollTo(index.siblingAtColumn(horizontalHeader()->logicalIndex(0)), hint);
}
