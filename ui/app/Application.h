// The application's life: its title, the quit request, the locale's number
// settings and the start-up sequence.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>

class QApplication;

// "Vexno Antenna Calculator": the main window's caption and the caption of
// the error boxes.
QString ApplicationTitle();

// Asks the event loop to end with exit code 0 and returns at once; the loop
// ends after the events already waiting.
void QuitRequest();

// Reads the decimal separator from the user's locale (Qt's system locale).
void LoadLocaleNumberSettings();

// Reads the separator again whenever the application is told that the
// system locale has changed. Texts on screen are left as they are.
class LocaleWatcher : public QObject {
    Q_OBJECT
public:
    explicit LocaleWatcher(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application icon, drawn at the usual icon sizes; empty if the icon
// resource is missing.
QIcon ApplicationIcon();

// Shows an error box that has no owner window and waits for it.
void ShowErrorBox(const QString& caption, const QString& text);

// The start-up after the floating-point check: number settings, title,
// the five windows (createWindows, which must set Form1 first), the main
// window shown centred, then the event loop. An exception while the windows
// are created is reported in an "Application Error" box and gives exit code 1.
int RunApplication(QApplication& app, const std::function<void()>& createWindows);

// Creates Form1, AboutBox, Form3, Form5 and Form4, hidden, in that order.
void CreateForms();
// Destroys the five windows, last created first.
void DestroyForms();
