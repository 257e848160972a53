// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/EditorKeyGuard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The keys a text field keeps for itself, as the platform defines them.
constexpr QKeySequence::StandardKey kTextKeys[] = {
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::Backspace,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
};

}  // namespace

void EditorKeyGuard::guard(QWidget* editor)
{
    editor->installEventFilter(this);
    if (auto* box = qobject_cast<QComboBox*>(editor); box && box->lineEdit())
        box->lineEdit()->installEventFilter(this);
}

bool EditorKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (!keys_.contains(pressed))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepted, the key comes to the editor as a key press instead of
        // triggering the command.
        event->accept();
        return true;
    }
    for (const QKeySequence::StandardKey textKey : kTextKeys)
        if (key->matches(textKey))
            return false;  // the editor acts on it
    return true;           // nothing else happens: neither in the text nor in the table
}
