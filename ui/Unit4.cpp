// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Unit4.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "ui/common/ReferenceWindowFrame.h"
#include "ui/common/ThemeColours.h"
#include "ui/common/WindowFont.h"
#include "ui/reference/HelpText.h"

TForm4::TForm4(QWidget* parent) : QWidget(parent, kToolWindowFlags)
{
    SetUpFixedWindow(this, QStringLiteral("Form4"), tr("Help"), 385, 351);
    CloseOnEscape(this);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    PlaceScaled(Memo1, 0, 0, 385, 351);
    Memo1->setPlainText(HelpLines().join(u'\n'));
    Memo1->setAccessibleName(tr("help text"));
    // Read-only, yet with a caret that the arrow and paging keys move.
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dialog face colour rather than the white of an edit box, and the
    // window's text colour on it.
    UseWindowFaceColours(Memo1);
    // The only control, so the focus is in the text whenever the window is active.
    Memo1->setFocus();
}

void TForm4::ShowModeless()
{
    placement_.BeforeShowing(this);
    ShowAndActivate(this);
}

void TForm4::ShowPlanSection()
{
    ShowModeless();
    const QTextBlock heading = Memo1->document()->findBlockByNumber(static_cast<int>(PlanHelpLine()));
    Memo1->setTextCursor(QTextCursor(heading));
    // The scroll position counts the text's lines as the memo wraps them.
    Memo1->verticalScrollBar()->setValue(heading.firstLineNumber());
}
