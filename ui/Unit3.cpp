// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit3.h"

#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>

#include "ui/common/ReferenceWindowFrame.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/widgets/OvalButton.h"

TForm3::TForm3(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    SetUpFixedWindow(this, QStringLiteral("Form3"), tr("TV Channels Table"), 547, 397);
    CloseOnEscape(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PlaceScaled(Panel1, 0, 0, 547, 345);

    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // The keys go to the table, which moves its chosen row and scrolls it
    // into view.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    PlaceScaled(ScrollBox1, 8, 8, 529, 329);

    // The picture keeps its own size; the scroll bars show as it needs them.
    Image1 = new ChannelTableView;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("TV channel table"));
    Image1->setAccessibleDescription(
        tr("One row per channel with its band, number, wavelength and frequency in the middle of the channel, band "
           "width and carrier frequencies; rows across the whole table name the wave ranges and cable bands. Choose "
           "a channel row with the arrow keys or the mouse; Enter or a double click writes its middle frequency into "
           "f as a whole number of MHz, a half rounded to the even number (52,5 gives 52)."));
    ScrollBox1->setWidget(Image1);
    // The keys scroll the chosen row into view (the first row with the
    // heading above it).
    connect(Image1, &ChannelTableView::currentRowChanged, this, [this](int row) {
        const QRect rect = ChannelTableView::RowRect(row);
        if (row == 0)
            ScrollBox1->verticalScrollBar()->setValue(0);
        else if (!rect.isEmpty())
            ScrollBox1->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height() / 2 + 1);
    });
    connect(Image1, &ChannelTableView::channelPicked, this, &TForm3::frequencyPicked);
    Image1->setFocus();

    OvalButton1 = new TOvalButton(this);
    OvalButton1->setObjectName(QStringLiteral("OvalButton1"));
    OvalButton1->setText(tr("Close"));
    OvalButton1->setAccessibleDescription(tr("Closes the channel table."));
    PlaceScaled(OvalButton1, 232, 360, 76, 34);
    connect(OvalButton1, &TOvalButton::clicked, this, &TForm3::OvalButton1Click);
}

void TForm3::ShowModeless()
{
    placement_.BeforeShowing(this);
    ShowAndActivate(this);
}

void TForm3::OvalButton1Click()
{
    // Hidden, not destroyed: the scroll position is there next time.
    close();
}
