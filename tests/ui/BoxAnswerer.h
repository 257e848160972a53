// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the message boxes a test provokes, and remembers what they showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    Qt::WindowModality modality;
    bool hasOwner;
    bool mainWindowEnabled;  // whether the rest of the program took input meanwhile
};

class BoxAnswerer : public QObject {
public:
    // onBox runs while the box is open (it may click more things); then the
    // box is answered with `answer`.
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok,
                         std::function<void(QMessageBox*)> onBox = {})
        : answer_(answer), onBox_(std::move(onBox))
    {
        connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::poll);
        timer_.start(10);
    }

    QList<SeenBox> seen;

private:
    void poll()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || answered_.contains(QPointer<QMessageBox>(box)))
                continue;
            answered_.append(box);
            QWidget* probe = nullptr;
            for (QWidget* other : QApplication::topLevelWidgets())
                if (other->objectName() == QLatin1String("Form1"))
                    probe = other;
            seen.append({box->windowTitle(), box->text(), box->standardButtons(), box->icon(), box->windowModality(),
                         box->parentWidget() != nullptr,
                         probe && probe->isEnabled() && !QApplication::activeModalWidget()});
            QPointer<QMessageBox> guard(box);
            if (onBox_)
                onBox_(box);
            if (guard && guard->button(answer_))
                guard->button(answer_)->click();
            else if (guard)
                guard->button(QMessageBox::Ok)->click();
        }
    }

    QMessageBox::StandardButton answer_;
    std::function<void(QMessageBox*)> onBox_;
    QTimer timer_;
    QList<QPointer<QMessageBox>> answered_;  // a deleted box reads as null
};
