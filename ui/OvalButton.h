// TOvalButton: an oval push button that clicks on release, takes no focus.
#pragma once

#include <QWidget>

class TOvalButton : public QWidget {
    Q_OBJECT
public:
    explicit TOvalButton(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

signals:
    void clicked();

    // (implementation detail to be completed)
private:
    QString text_;
};
