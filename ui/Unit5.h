// TForm5: the "Choose m:" chart window.
#pragma once

#include <QWidget>

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    // Shows the window without blocking, or brings it to the front if open.
    void ShowModeless();
};
