// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include "calc/Quantities.h"
#include "plan/PlanFile.h"
#include "ui/common/InputMark.h"
#include "ui/planwindow/ChannelChoices.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanTextValidator.h"

using vexno::PlanColumn;

void PlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cell is painted first, so the mark lies on top of its text.
    QStyledItemDelegate::paint(painter, option, index);
    if (index.data(PlanModel::InputMarkRole).toBool())
        PaintInputMark(*painter, option.rect.topLeft() + QPointF(1, 1),
                       kInputMarkSide * option.fontMetrics.height() / 16.0);
}

QWidget* PlanDelegate::guarded(QWidget* editor) const
{
    // keyGuard_ is a QPointer, so once the guard is destroyed it reads null and later editors go
    // unguarded.
    if (keyGuard_)
        keyGuard_->guard(editor);
    return editor;
}

QWidget* PlanDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PlanColumn column = PlanModel::column(index);
    if (column == PlanColumn::Band) {
        auto* box = new QComboBox(parent);
        box->setAccessibleName(tr("Band"));
        // Each entry's data is its index plus one, so the first caption carries band 1.
        // setEditorData looks the band up by that number.
        for (std::size_t i = 0; i < vexno::kBandCaptions.size(); ++i)
            box->addItem(QString::fromUtf8(vexno::kBandCaptions[i]), static_cast<int>(i) + 1);
        return guarded(box);
    }
    if (column == PlanColumn::Channel) {
        // Editable: a channel not in the table may still be named; only
        // the table's channels fill f and the band.
        auto* box = new QComboBox(parent);
        box->setAccessibleName(tr("Channel"));
        box->setEditable(true);
        // Typed text is not added to the list, so the list stays the channel table plus the empty
        // entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        // An empty first entry with empty data lets the user clear the channel by choosing it.
        box->addItem(QString(), QString());
        for (const ChannelChoice& choice : ChannelChoices())
            box->addItem(choice.label, choice.name);
        // The list as wide as its longest entry, not as narrow as the column.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                     box->view()->verticalScrollBar()->sizeHint().width());
        return guarded(box);
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // The validator is parented to the line edit and goes with it. The accessible name is the
        // column's header text.
        line->setValidator(new PlanTextValidator(line));
        line->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    }
    return guarded(editor);
}

void PlanDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QVariant value = index.data(Qt::EditRole);
    // The band is found by its number and a channel by its name. A channel not in the table is not
    // found, so its text is put in the edit field as typed.
    const int at = box->findData(PlanModel::column(index) == PlanColumn::Band ? QVariant(value.toInt())
                                                                              : QVariant(value.toString()));
    if (at >= 0)
        box->setCurrentIndex(at);
    else
        box->setEditText(value.toString());
}

void PlanDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (PlanModel::column(index) == PlanColumn::Band) {
        // The band goes to the model as the text of its number, which PlanModel::setData parses
        // back.
        model->setData(index, QString::number(box->currentData().toInt()));
        return;
    }
    // A chosen entry gives its channel name; typed text is taken as it is.
    const int at = box->findText(box->currentText());
    model->setData(index, at >= 0 ? box->itemData(at).toString() : box->currentText().trimmed());
}
