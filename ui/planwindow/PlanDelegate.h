// SPDX-License-Identifier: GPL-3.0-or-later
// Editors for the station table: a list of bands, a list of the channel
// table's channels (which fills f and the band), plain text elsewhere.
// Cells whose text the quantity does not take carry the corner mark.
#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

#include "ui/planwindow/EditorKeyGuard.h"

class PlanDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Every editor made is guarded against the station commands' keys.
    PlanDelegate(EditorKeyGuard* keyGuard, QObject* parent) : QStyledItemDelegate(parent), keyGuard_(keyGuard) {}

    // Draws the main window's corner mark on a cell whose text the quantity does not take.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QWidget* guarded(QWidget* editor) const;

    QPointer<EditorKeyGuard> keyGuard_;
};
