// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility/SpinEditAccessible.h"

#include <QAccessibleWidget>

#include <limits>

#include "ui/widgets/SpinEdit.h"

namespace {

// The box's text is read and edited as a line edit's would be; its value is
// the integer the calculation reads from it.
class SpinEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface,
                           public QAccessibleValueInterface {
public:
    // Reported as a spin box rather than as the line edit it otherwise looks like.
    explicit SpinEditAccessible(TSpinEdit* box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The text, editing and value interfaces are added here; any other type is left to the
        // base class.
        switch (type) {
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface*>(this);
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // The raw text, which need not be a whole number while the user is typing.
        case QAccessible::Value: return box()->text();
        case QAccessible::Description: {
            // While the text is not a whole number, say how it counts.
            const QString own = QAccessibleWidget::text(t);
            if (box()->isWholeNumber())
                return own;
            // The note goes after any description already set: with "Number of elements." set, the
            // note is added after a space.
            return own.isEmpty() ? box()->notWholeNumberNote() : own + u' ' + box()->notWholeNumberNote();
        }
        default: return QAccessibleWidget::text(t);
        }
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        // Setting Value replaces the whole text at once; any other text goes to the base class.
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Always editable with selectable text, whatever the base state says.
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    // ------------------------------------------------------------- text
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // The box has at most one selection, so any index other than 0 gets the empty range 0 to
        // 0.
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + int(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // Converts an end offset into a length, as the box expects: 2 to 5 becomes setSelection(2, 3),
    // replacing any selection already there.
    void addSelection(int start, int end) override { box()->setSelection(start, end - start); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Where the character starts, measured from the text's left edge:
        // good enough to point at, as the box scrolls only text that overflows.
        const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
        const QFontMetrics metrics = box()->fontMetrics();
        const QString text = box()->text();
        const int x = area.left() + 2 + metrics.horizontalAdvance(text.left(offset));
        // Past the last character the width is 1, so a caret at the end still gets a rectangle.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        // Placed halfway down the text area, one line of the font high.
        const QRect local(x, area.top() + (area.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Moving the caret to the end of the substring makes the box scroll to show it.
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // ------------------------------------------------------------- editing
    // Like pasting: the typing filter does not apply.
    void deleteText(int start, int end) override { box()->setText(box()->text().remove(start, end - start)); }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int start, int end, const QString& text) override
    {
        // For the text "15", replaceText(0, 1, "2") gives "25".
        box()->setText(box()->text().replace(start, end - start, text));
    }

    // ------------------------------------------------------------- value
    QVariant currentValue() const override { return box()->value(); }
    // A value that does not convert to an integer becomes 0.
    void setCurrentValue(const QVariant& value) override { box()->setValue(value.toInt()); }
    // Equal limits on the box mean none: the whole 32-bit range.
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<std::int32_t>::min(); }
    // The step the Up and Down keys move the value by.
    QVariant minimumStepSize() const override { return box()->increment(); }

private:
    // The cast holds because MakeSpinEditAccessible is the only place this interface is made, and
    // it takes a TSpinEdit.
    TSpinEdit* box() const { return static_cast<TSpinEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* MakeSpinEditAccessible(TSpinEdit* spinEdit)
{
    // Factory returns this new interface straight to Qt's accessibility framework.
    return new SpinEditAccessible(spinEdit);
}
