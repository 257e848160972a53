// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTimer>

#include "calc/NumberText.h"
#include "ui/accessibility/SpinEditAccessible.h"
#include "ui/common/ShownSeparator.h"
#include "ui/reference/ChannelTableData.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/reference/MChartCurves.h"
#include "ui/reference/MChartView.h"
#include "ui/widgets/OvalButton.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"

namespace {

// ---------------------------------------------------------------- oval button

class OvalButtonAccessible : public QAccessibleWidget {
public:
    // Reports the widget as a push button, so screen readers announce it as one and offer to press
    // it.
    explicit OvalButtonAccessible(TOvalButton* button) : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        // Without an accessible name of its own the button is read by its caption, so a button
        // labelled "Calculate" is announced as "Calculate".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Follows the button's down state, so a button held with the mouse or key is reported
        // pressed until released.
        state.pressed = button()->isDown();
        return state;
    }

    // Press is the only action offered, and doAction ignores any other name.
    QStringList actionNames() const override { return {pressAction()}; }

    // Pressed after the request has been answered, as Qt's own buttons are:
    // a command that opens a box of its own (a failed calculation's) would
    // otherwise keep the screen reader waiting for its answer meanwhile.
    void doAction(const QString& action) override
    {
        // A disabled button refuses the action at once, as a mouse click on it would.
        if (action != pressAction() || !widget()->isEnabled())
            return;
        // The QPointer turns null if the button is deleted before the timer fires, and the enabled
        // test is repeated because the button may have been disabled in between.
        QTimer::singleShot(0, button(), [button = QPointer<TOvalButton>(button())] {
            if (button && button->isEnabled())
                button->click();
        });
    }

    // The button has no keyboard shortcut.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because Factory makes this interface only for objects whose class name is
    // TOvalButton.
    TOvalButton* button() const { return static_cast<TOvalButton*>(widget()); }
};

// ---------------------------------------------------------------- result text

// A result display: the name says what the number is, the text is the
// number itself (a label that has a name otherwise hides its text).
class ResultTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // Reported as static text, so it is read rather than edited.
    explicit ResultTextAccessible(ResultText* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Handing out the text interface lets a screen reader step through the number character by
        // character.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // Value is always the shown text; Name falls back to it only when no accessible name is
        // set, so a named result reads its name and then its number.
        if (t == QAccessible::Value || (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Always read-only, whatever the base state says.
        state.readOnly = true;
        return state;
    }

    // Read-only text without selection or caret.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Characters from start up to but not including end: for the text "12.5", start 1 and end 3
    // give "2.".
    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }
    // No per-character geometry is reported, so the rectangle is empty.
    QRect characterRect(int) const override { return {}; }
    // -1 says that no character lies at the point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, carrying no attributes.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The cast holds because Factory makes this interface only for ResultText objects.
    ResultText* label() const { return static_cast<ResultText*>(widget()); }
};

// ---------------------------------------------------------------- channel table

// One cell of the channel table as the table interface hands it out: a
// heading (row -1) or a data cell, which may span several columns.
struct TableCell {
    // -1 for a heading, otherwise the data row in the channel table's rows.
    int row;
    // The first column the cell covers.
    int column;
    // How many columns the cell covers, counting its first one.
    int extent;
    QString text;
};

// Declared ahead because the cell's methods call into the table, which is defined after the cell.
class ChannelTableAccessible;

// A cell has no widget of its own: it is known only by its index into the table's cell list and
// asks the table for its text, place and selection each time.
class ChannelCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ChannelCellAccessible(const ChannelTableAccessible* table, int index) : table_(table), index_(index) {}

    bool isValid() const override;
    // No QObject stands behind a cell, so Qt cannot find it from an object; only the table hands
    // it out.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    // Headings are reported as column headers and every other cell as a plain cell.
    QAccessible::Role role() const override { return cell().row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Headings do not offer the table cell interface, so only data cells report a row and
        // column.
        if (type == QAccessible::TableCellInterface && cell().row >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell().column; }
    int rowIndex() const override { return cell().row; }
    int columnExtent() const override { return cell().extent; }
    // No cell spans more than one row.
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    const TableCell& cell() const;
    QRect localRect() const;

    const ChannelTableAccessible* table_;
    int index_;
};

// Exposes the channel table view as a table whose cells are built once, from the table data, when
// the interface is made.
class ChannelTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChannelTableAccessible(ChannelTableView* table) : QAccessibleWidget(table, QAccessible::Table)
    {
        // The headings first, then the rows top to bottom; a section row is
        // one cell across the table.
        const QStringList headings = ChannelTableView::ColumnHeadings();
        // Headings take indexes 0 to ChannelColumnCount - 1, which columnDescription and
        // columnHeaderCells rely on.
        for (int column = 0; column < ChannelColumnCount; ++column)
            cells_.append({-1, column, 1, headings.value(column)});
        const QList<ChannelTableRow>& rows = ChannelTableRows();
        for (int row = 0; row < rows.size(); ++row) {
            const ChannelTableRow& data = rows[row];
            switch (data.kind) {
            // Every column of a section row maps to this one cell in grid_.
            case ChannelTableRow::Kind::Section: addCell(row, 0, ChannelColumnCount, data.cells.value(0)); break;
            case ChannelTableRow::Kind::Split:
                addCell(row, 0, 1, data.cells.value(0));
                // If ChannelColumnCount were 5, this second cell would start at column 1 and span
                // 4.
                addCell(row, 1, ChannelColumnCount - 1, data.cells.value(1));
                break;
            case ChannelTableRow::Kind::Channel:
                for (int column = 0; column < ChannelColumnCount; ++column)
                    addCell(row, column, 1, data.cells.value(column));
                break;
            }
        }
        // Counts data rows only; the heading row is not included.
        rowCount_ = int(rows.size());
        // One id per cell; 0 means that cell's interface has not been made yet.
        ids_.fill(0, cells_.size());
    }

    ~ChannelTableAccessible() override
    {
        // The cell interfaces point back at this table, so each one that was registered is deleted
        // with it.
        for (QAccessible::Id id : std::as_const(ids_)) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Headings are children too, so this is the headings plus the data cells.
    int childCount() const override { return int(cells_.size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= cells_.size())
            return nullptr;
        // A cell's interface is made and registered only once, so asking twice for the same index
        // returns the same interface.
        QAccessible::Id& id = ids_[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new ChannelCellAccessible(this, index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only registered cells can be the child asked about, so unregistered ids are skipped.
        for (int i = 0; i < ids_.size(); ++i) {
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child)
                return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates, while cellRect works in the widget's own.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < cells_.size(); ++i) {
            // Headings come first in the list, so a point on the heading row finds the heading
            // cell.
            if (cellRect(i).contains(local))
                return child(i);
        }
        return nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount_ || column < 0 || column >= ChannelColumnCount)
            return nullptr;
        // A grid slot with no cell gives -1, which child() turns into nullptr; for row 2, column 3
        // the key is 2 * ChannelColumnCount + 3.
        return child(grid_.value(row * ChannelColumnCount + column, -1));
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    // The selection is the view's current row: one cell for each column it covers, and none when
    // the current row is -1, since cellAt rejects it.
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        for (int column = 0; column < ChannelColumnCount; ++column) {
            QAccessibleInterface* cell = cellAt(view()->currentRow(), column);
            // A spanning cell is found in several columns, so a section row yields a single cell,
            // not one per column.
            if (cell && !cells.contains(cell))
                cells << cell;
        }
        return cells;
    }
    QString columnDescription(int column) const override
    {
        // The headings sit at the front of cells_, so a column's index is also its heading's
        // index.
        return column >= 0 && column < ChannelColumnCount ? cells_[column].text : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    // Only the current row counts as selected, so this is never more than 1.
    int selectedRowCount() const override { return view()->currentRow() < 0 ? 0 : 1; }
    int columnCount() const override { return ChannelColumnCount; }
    int rowCount() const override { return rowCount_; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        return view()->currentRow() < 0 ? QList<int>() : QList<int>{view()->currentRow()};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == view()->currentRow(); }
    // Selecting a row makes it the view's current row; columns cannot be selected and rows cannot
    // be unselected.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount_)
            return false;
        view()->setCurrentRow(row);
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Changes to the model are ignored because the cells are fixed when the interface is made.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // There is no bounds check, so callers must pass an index below childCount().
    const TableCell& cell(int index) const { return cells_[index]; }
    QWidget* picture() const { return widget(); }
    ChannelTableView* view() const { return static_cast<ChannelTableView*>(widget()); }

    // Where a cell lies in the picture, between the rules that frame it.
    QRect cellRect(int index) const
    {
        // Read once on first use and kept for the rest of the run.
        static const QList<int> columns = ChannelTableView::ColumnRules();
        static const QList<int> rows = ChannelTableView::RowRules();
        const TableCell& c = cells_[index];
        // The heading lies between rows[0] and rows[1], and data row r between rows[r + 1] and
        // rows[r + 2]: row 0 runs from rows[1] to rows[2].
        const int top = c.row < 0 ? rows[0] : rows[c.row + 1];
        const int bottom = c.row < 0 ? rows[1] : rows[c.row + 2];
        // A cell's right edge is the rule after its last column, so a section cell runs from
        // columns[0] to columns[ChannelColumnCount].
        return QRect(QPoint(columns[c.column], top), QPoint(columns[c.column + c.extent], bottom));
    }

private:
    // Appends a cell and points every grid slot it covers at the cell's index.
    void addCell(int row, int column, int extent, const QString& text)
    {
        const int index = int(cells_.size());
        cells_.append({row, column, extent, text});
        for (int c = column; c < column + extent; ++c)
            grid_.insert(row * ChannelColumnCount + c, index);
    }

    // The headings first, then the data cells in row order; a cell's position here is its child
    // index.
    QList<TableCell> cells_;
    QHash<int, int> grid_;  // row * columns + column -> cell index
    int rowCount_ = 0;
    mutable QList<QAccessible::Id> ids_;  // made on first request
};

bool ChannelCellAccessible::isValid() const
{
    // A cell is valid as long as its table is.
    return table_->isValid();
}

QWindow* ChannelCellAccessible::window() const
{
    return table_->window();
}

QAccessibleInterface* ChannelCellAccessible::parent() const
{
    // The cell holds its table as const, but parent() must return a non-const interface.
    return const_cast<ChannelTableAccessible*>(table_);
}

bool ChannelCellAccessible::isSelected() const
{
    // A heading's row is -1, which isRowSelected always rejects.
    return table_->isRowSelected(cell().row);
}

QAccessibleInterface* ChannelCellAccessible::table() const
{
    return parent();
}

const TableCell& ChannelCellAccessible::cell() const
{
    return table_->cell(index_);
}

QRect ChannelCellAccessible::localRect() const
{
    return table_->cellRect(index_);
}

QString ChannelCellAccessible::text(QAccessible::Text t) const
{
    // Only Name carries the cell's text; every other text is empty.
    return t == QAccessible::Name ? cell().text : QString();
}

QRect ChannelCellAccessible::rect() const
{
    const QWidget* picture = table_->picture();
    const QRect local = localRect();
    // Only the corner is mapped to screen coordinates; the size stays the same.
    return QRect(picture->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State ChannelCellAccessible::state() const
{
    // Built from scratch rather than taken from any widget, since a cell has none.
    QAccessible::State state;
    state.readOnly = true;
    state.selectable = cell().row >= 0;
    state.selected = isSelected();
    // Only the cells of the current row can be focused, and only while the table widget itself has
    // the focus.
    state.focused = state.selected && table_->picture()->hasFocus();
    const QWidget* picture = table_->picture();
    state.invisible = !picture->isVisible();
    // Rows scrolled out of the scroll box's view.
    state.offscreen = !picture->visibleRegion().intersects(localRect());
    return state;
}

QList<QAccessibleInterface*> ChannelCellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface*> headers;
    // One heading for each column the cell covers, so a section cell lists every heading;
    // child(column) is a heading because headings come first.
    for (int column = cell().column; column < cell().column + cell().extent; ++column)
        headers << table_->child(column);
    return headers;
}

// ---------------------------------------------------------------- m chart

class MChartAccessible : public QAccessibleWidget {
public:
    // Reported as a chart, with its description built from the curves.
    explicit MChartAccessible(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        // Made when asked, with the separator the user writes m with.
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return MChartDescription(MChartCurves::Chart(), QString::fromStdString(vexno::DecimalSeparator()));
        return QAccessibleWidget::text(t);
    }
};

// ---------------------------------------------------------------- factory

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Objects that are not widgets get nothing from here, and neither does any class name not
    // listed below.
    if (!object || !object->isWidgetType())
        return nullptr;
    // Qt calls the factory with the object's class name and then each base class name in turn, so
    // the names must match exactly.
    if (className == u"TOvalButton")
        return new OvalButtonAccessible(static_cast<TOvalButton*>(object));
    if (className == u"ResultText")
        return new ResultTextAccessible(static_cast<ResultText*>(object));
    if (className == u"ChannelTableView")
        return new ChannelTableAccessible(static_cast<ChannelTableView*>(object));
    if (className == u"MChartView")
        return new MChartAccessible(static_cast<QWidget*>(object));
    // A picture gets a plain widget interface whose only change is the graphic role.
    if (className == u"Picture")
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (className == u"TSpinEdit")
        return MakeSpinEditAccessible(static_cast<TSpinEdit*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // A static initialiser runs only once, so later calls, from start-up or tests, do not install
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
