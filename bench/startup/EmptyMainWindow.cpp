// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: an empty Qt main window with a
// menu bar, which quits after its first paint like vexno-antenna does when
// VEXNO_QUIT_AFTER_FIRST_PAINT is set.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

namespace {

class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty main window"));
    window.menuBar()->addMenu(QStringLiteral("Application"));
    window.resize(451, 294);
    QuitAfterFirstPaint quit;
    if (qEnvironmentVariableIsSet("VEXNO_QUIT_AFTER_FIRST_PAINT"))
        window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
