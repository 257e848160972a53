// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit2.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "assets/AssetPaths.h"
#include "ui/common/ReferenceWindowFrame.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/ContactAddress.h"
#include "ui/widgets/Picture.h"

namespace {

// A label that sizes itself to its caption at its layout position.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int x, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(Scaled(x), Scaled(y));
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent, kDialogWindowFlags)
{
    SetUpFixedWindow(this, QStringLiteral("AboutBox"), tr("About the Vexno Antenna calculator"), 308, 165);
    setModal(true);

    // A framed plate: lowered outside, raised inside.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    PlaceScaled(Panel1, 8, 8, 297, 153);

    ProductName = MakeLabel(Panel1, QStringLiteral("ProductName"), tr("Vexno Antenna Calculator"), 160, 16);
    Version = MakeLabel(Panel1, QStringLiteral("Version"), tr("Version 0.9a"), 184, 32);
    Label1 = MakeLabel(Panel1, QStringLiteral("Label1"), ContactAddress(), 176, 88);

    // The picture frame: a 3-pixel lowered bevel round the 128 x 128 picture.
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setLineWidth(3);
    PlaceScaled(Panel2, 8, 8, 134, 134);
    Image1 = new Picture(AssetPaths::AboutPicture(), ScaledSize(128, 128), Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Vexno antenna picture"));
    Image1->setAccessibleDescription(tr("A television antenna lying across golden lettering of the maker's name."));
    Image1->move(Scaled(3), Scaled(3));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    PlaceScaled(OKButton, 191, 124, 75, 25);
    OKButton->setDefault(true);
    OKButton->raise();
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

int TAboutBox::ShowModal()
{
    const QPointer<QWidget> previous = QApplication::activeWindow();
    // A visible window cannot be made modal.
    hide();
    placement_.BeforeShowing(this);
    KeepOffTaskbar(this);
    // exec() keeps input away from every other window until the box closes.
    const int result = exec();
    if (previous && previous != this && previous->isVisible())
        previous->activateWindow();
    return result;
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    // The box has no Cancel button, so Escape does not end it: only "OK"
    // (or Enter) and the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
