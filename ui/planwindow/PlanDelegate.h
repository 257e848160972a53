// SPDX-License-Identifier: GPL-3.0-or-later
// Editors for the station table: a list of bands, a list of the channel
// table's channels (which fills f and the band), plain text elsewhere.
#pragma once

#include <QStyledItemDelegate>

class PlanDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
