// SPDX-License-Identifier: GPL-3.0-or-later
// A site field of the plan: a line edit that shows the main window's corner
// mark, with the note as its tooltip, while its text is not what the
// quantity takes.
#pragma once

#include <QLineEdit>

class MarkedLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Empty: the text is taken and the mark goes.
    void setNote(const QString& note);
    QString note() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString note_;
};
