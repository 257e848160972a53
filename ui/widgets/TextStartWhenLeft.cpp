// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/TextStartWhenLeft.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace {

// The line edit scrolls its text so that the caret shows: the caret at the
// start shows the start.
class TextStartWhenLeft : public QObject {
public:
    explicit TextStartWhenLeft(QLineEdit* edit) : QObject(edit)
    {
        edit->installEventFilter(this);
        // A text set from outside (a channel picked, m used) while the box
        // has no focus shows from its start too; setText puts the caret at the end.
        connect(edit, &QLineEdit::textChanged, this, [edit] {
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        // Another window or a menu coming up leaves the box its focus within
        // the window, and the caret where it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            static_cast<QLineEdit*>(watched)->setCursorPosition(0);
        return false;
    }
};

}  // namespace

void ShowTextStartWhenLeft(QLineEdit* edit)
{
    new TextStartWhenLeft(edit);
}
