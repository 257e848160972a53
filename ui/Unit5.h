// TForm5: the "Choose m:" chart window.
#pragma once

#include <QWidget>

#include "reference/WindowPlacement.h"

class QFrame;
class MChartView;
class TOvalButton;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();

private slots:
    void OvalButton1Click();

private:
    QFrame* Panel1;
    MChartView* Image1;
    TOvalButton* OvalButton1;
    FirstShowingPlacement placement_ = FirstShowingPlacement::Centred();
};
