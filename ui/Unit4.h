// TForm4: the help window.
#pragma once

#include <QWidget>

class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();
};
