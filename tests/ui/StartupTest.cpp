// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start and end: the five windows, the main window shown
// centred with the focus in H, the exit codes.
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "tests/ui/BoxAnswerer.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/Application.h"
#include "ui/app/FormCreation.h"
#include "ui/common/Forms.h"
#include "ui/widgets/SpinEdit.h"

// Each test runs the whole program through RunApplication with CreateForms and DestroyForms. A
// zero-delay timer starts once the event loop runs, looks at the live windows, then ends the
// program from inside as a user would.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    // Checks are recorded in locals and verified after the loop returns, because a failing QVERIFY
    // inside the lambda would only return from the lambda.
    void startsWithFiveWindowsAndExitEndsWithZero()
    {
        // What the running program looked like, taken once its loop runs.
        bool allCreated = false, onlyMainShown = false;
        QWidget* focus = nullptr;
        QWidget* firstBox = nullptr;
        QRect placed, area;
        QTimer::singleShot(0, [&] {
            allCreated = Form1 && AboutBox && Form3 && Form5 && Form4;
            if (!allCreated) {
                // Without all five windows the loop ends at once with 3, not 0.
                QCoreApplication::exit(3);
                return;
            }
            onlyMainShown = Form1->isVisible() && !AboutBox->isVisible() && !Form3->isVisible() &&
                            !Form5->isVisible() && !Form4->isVisible();
            focus = Form1->focusWidget();
            firstBox = Form1->SpinEdit1;
            placed = Form1->frameGeometry();
            area = Form1->screen()->availableGeometry();
            // The Exit menu action ends the program, and the run must then return 0.
            Form1->Exit1->trigger();
        });
        QCOMPARE(RunApplication(*qApp, CreateForms, DestroyForms), 0);
        QVERIFY(allCreated);
        QVERIFY(onlyMainShown);
        QCOMPARE(focus, firstBox);
        // The window counts as centred when both centres lie within one pixel of the screen's
        // available area, which allows for halving odd sizes. On failure the message gives the
        // geometry.
        QVERIFY2(qAbs(placed.center().x() - area.center().x()) <= 1, qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                                                                                    .arg(placed.x())
                                                                                    .arg(placed.y())
                                                                                    .arg(placed.width())
                                                                                    .arg(placed.height())
                                                                                    .arg(area.width())
                                                                                    .arg(area.height())));
        QVERIFY(qAbs(placed.center().y() - area.center().y()) <= 1);
        QVERIFY(placed.x() >= 0 && placed.y() >= 0);
        // All five are gone after the loop.
        QVERIFY(!Form1 && !AboutBox && !Form3 && !Form5 && !Form4);
    }

    // Closing the main window must end the program with 0 even while the channel table and help
    // are open.
    void closingTheMainWindowEndsWithZeroWhateverIsOpen()
    {
        QTimer::singleShot(0, [] {
            Form1->OvalButton2Click();
            Form1->Help2Click();
            Form1->close();
        });
        QCOMPARE(RunApplication(*qApp, CreateForms, DestroyForms), 0);
    }

    void secondaryWindowsGoAndComeBackWithTheMainWindow()
    {
        bool hiddenWhileMinimised = false, backAfterRestore = false, closedOneStaysHidden = false;
        // Minimising hides the open channel table, and restoring brings back only the windows that
        // were open, not the help window that was hidden before.
        QTimer::singleShot(0, [&] {
            Form1->OvalButton2Click();  // channel table
            Form1->Help2Click();        // help
            Form4->hide();              // ... closed again
            Form1->showMinimized();
            hiddenWhileMinimised = !Form3->isVisible();
            Form1->showNormal();
            backAfterRestore = Form3->isVisible();
            closedOneStaysHidden = !Form4->isVisible();
            Form1->Exit1->trigger();
        });
        QCOMPARE(RunApplication(*qApp, CreateForms, DestroyForms), 0);
        QVERIFY(hiddenWhileMinimised);
        QVERIFY(backAfterRestore);
        QVERIFY(closedOneStaysHidden);
    }

    // Creation throws after the main window exists. The error box titled "Application Error" is
    // recorded and answered by BoxAnswerer, so it cannot block the test. The exit code is 1, and
    // Form1 is null again afterwards.
    void failureWhileCreatingTheWindowsEndsWithOne()
    {
        BoxAnswerer answerer;
        const int code = RunApplication(
            *qApp,
            []() -> QWidget* {
                Form1 = new TForm1;
                throw std::runtime_error("no memory for the pictures");
            },
            DestroyForms);
        QCOMPARE(code, 1);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.front().title, QString("Application Error"));
        QVERIFY(answerer.seen.front().text.contains("no memory for the pictures"));
        QVERIFY(!Form1);
    }
};

// QTEST_MAIN provides main and the application object for the slots above.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
