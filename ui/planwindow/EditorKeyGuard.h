// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the station commands' shortcuts away from text editors. While an
// editor has the focus, such a key is the editor's: a standard text-editing
// key (Ctrl+Delete deletes the next word) acts in the text, any other does
// nothing, and no station is deleted or duplicated while being typed into.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

class EditorKeyGuard : public QObject {
    Q_OBJECT
public:
    explicit EditorKeyGuard(QObject* parent = nullptr) : QObject(parent) {}

    // The shortcuts that must not fire from an editor.
    void setGuardedKeys(QList<QKeySequence> keys) { keys_ = std::move(keys); }
    // Guards the editor, and a combo box's line edit with it.
    void guard(QWidget* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QKeySequence> keys_;
};
