// SPDX-License-Identifier: GPL-3.0-or-later
// Announcer: tells screen readers about something that happened away from
// the keyboard focus (a finished calculation, a failure, a plan's new
// summary). It is an invisible child of the window, a notification to
// assistive technology: each message becomes its name and it is shown
// anew, which screen readers speak.
#pragma once

#include <QString>
#include <QWidget>

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Hands the message to assistive technology (when any is listening).
    void announce(const QString& message);
    // The last message announced.
    QString message() const { return message_; }

private:
    QString message_;
};
