// SPDX-License-Identifier: GPL-3.0-or-later
// TForm3: the channel table window, "TV Channels Table".
#pragma once

#include <QWidget>

#include "ui/common/WindowPlacement.h"

class QFrame;
class QScrollArea;
class ChannelTableView;
class TOvalButton;

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();

signals:
    // A channel row was picked (double click or Enter): its middle
    // frequency in whole MHz, for the f box, and the channel's name.
    void frequencyPicked(int megahertz, const QString& channel);

private slots:
    void OvalButton1Click();

private:
    QFrame* Panel1;
    QScrollArea* ScrollBox1;
    ChannelTableView* Image1;
    TOvalButton* OvalButton1;
    FirstShowingPlacement placement_ = FirstShowingPlacement::Centred();
};
