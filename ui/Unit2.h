// SPDX-License-Identifier: GPL-3.0-or-later
// TAboutBox: the modal About box.
#pragma once

#include <QDialog>

#include "ui/common/WindowPlacement.h"

class QFrame;
class QLabel;
class QPushButton;
class Picture;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    // Shows the box modally (every other window disabled) and returns its
    // result: Accepted for "OK", Rejected for the close box. Afterwards the
    // window that was active before is active again.
    int ShowModal();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* Panel1;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Label1;
    QFrame* Panel2;
    Picture* Image1;
    QPushButton* OKButton;
    FirstShowingPlacement placement_ = FirstShowingPlacement::Centred();
};
