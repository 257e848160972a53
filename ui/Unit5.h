// SPDX-License-Identifier: GPL-3.0-or-later
// TForm5: the "Choose m:" chart window. Below the chart as printed it reads
// m at the point of the last calculation and offers to use it.
#pragma once

#include <QWidget>

#include <optional>

#include "calc/Calculate.h"
#include "ui/common/WindowPlacement.h"

class QFrame;
class QLabel;
class QPushButton;
class MChartView;
class TOvalButton;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();

    // The ratios of the last successful calculation, or none before the first.
    void ShowPoint(const std::optional<vexno::ChartRatios>& ratios);

signals:
    // "Use m = ..." was pressed: the m text, with the current separator.
    void mChosen(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OvalButton1Click();
    void UseM1Click();

private:
    void updateReading();

    QFrame* Panel1;
    MChartView* Image1;
    TOvalButton* OvalButton1;
    QLabel* Reading1;
    QPushButton* UseM1;
    std::optional<vexno::ChartRatios> ratios_;
    QString mText_;  // what UseM1 writes; empty when the chart gives no m
    FirstShowingPlacement placement_ = FirstShowingPlacement::Centred();
};
