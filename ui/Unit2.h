// TAboutBox: the modal About box.
#pragma once

#include <QDialog>

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
    // Shows the box modally (every other window disabled) and returns its result.
    int ShowModal();
};
