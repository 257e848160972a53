// SPDX-License-Identifier: GPL-3.0-or-later
// The integer box: what it reads, what it lets the user type, how it steps.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "calc/NumberText.h"
#include "ui/common/ShownSeparator.h"
#include "ui/widgets/SpinEdit.h"

// Each test slot gets a fresh box from init and loses it in cleanup, so no text, focus, separator
// or length limit carries over. Qt Test runs init and cleanup around every data row, and each slot
// ending in _data builds the rows for the slot of the same name.
class SpinEditTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TSpinEdit> box;

private slots:
    void init()
    {
        // typingFilter sets the separator per row, so every test starts again from the point.
        vexno::SetDecimalSeparator(".");
        box = std::make_unique<TSpinEdit>();
        box->setGeometry(100, 100, 57, 22);
        box->show();
        // The box must be shown and exposed before key clicks, focus and render give what a user
        // would see.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->activateWindow();
        box->setFocus();
    }
    void cleanup() { box.reset(); }

    // Rows pair a text with what value() reads from it. "$10" is read as hexadecimal 16, and -5
    // stays -5. A fraction, letters, an empty box and 2147483648, one past the largest int, all
    // read as 0 rather than being clamped to a limit.
    void valueReadsTextWithoutClamping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "450" << 450;
        QTest::newRow("negative, no lower limit") << "-5" << -5;
        QTest::newRow("hexadecimal") << "$10" << 16;
        QTest::newRow("decimal fraction") << "12.5" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
    }
    void valueReadsTextWithoutClamping()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        box->setText(text);
        QCOMPARE(box->value(), value);
        // Leaving the box keeps the text exactly as typed.
        box->clearFocus();
        QCOMPARE(box->text(), text);
    }

    // Each row sets its own separator: only the separator in force is let through, and the other
    // one is refused. "$" is refused although "$10" reads as hexadecimal, and so is Enter.
    void typingFilter_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digit") << "." << int(Qt::Key_7) << "7" << true;
        QTest::newRow("plus") << "." << int(Qt::Key_Plus) << "+" << true;
        QTest::newRow("minus") << "." << int(Qt::Key_Minus) << "-" << true;
        QTest::newRow("point as separator") << "." << int(Qt::Key_Period) << "." << true;
        QTest::newRow("comma as separator") << "," << int(Qt::Key_Comma) << "," << true;
        QTest::newRow("comma, separator point") << "." << int(Qt::Key_Comma) << "," << false;
        QTest::newRow("point, separator comma") << "," << int(Qt::Key_Period) << "." << false;
        QTest::newRow("letter") << "." << int(Qt::Key_A) << "a" << false;
        QTest::newRow("space") << "." << int(Qt::Key_Space) << " " << false;
        QTest::newRow("dollar") << "." << int(Qt::Key_Dollar) << "$" << false;
        QTest::newRow("enter") << "." << int(Qt::Key_Return) << "\r" << false;
    }
    void typingFilter()
    {
        QFETCH(QString, separator);
        QFETCH(int, key);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        vexno::SetDecimalSeparator(separator.toStdString());
        box->setText("12");
        // With end(false) the cursor goes to the end without selecting, so an accepted key appends
        // ("12" with 7 becomes "127"). A refused key leaves "12" and emits keyRefused exactly
        // once.
        box->end(false);
        QSignalSpy refused(box.get(), &TSpinEdit::keyRefused);

        QTest::keyClick(box.get(), Qt::Key(key), Qt::NoModifier);
        QCOMPARE(box->text(), accepted ? "12" + typed : QString("12"));
        QCOMPARE(refused.size(), accepted ? 0 : 1);
    }

    void controlKeysPass()
    {
        box->setText("123");
        box->end(false);
        // Editing keys bypass the character filter: Backspace takes "123" to "12" and Ctrl+A
        // selects everything.
        QTest::keyClick(box.get(), Qt::Key_Backspace);
        QCOMPARE(box->text(), QString("12"));
        QTest::keyClick(box.get(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(box->hasSelectedText());
    }

    // Alt or Super with a key is a command: it types nothing and raises no keyRefused.
    void altAndSuperWithAKeyTypeNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+letter") << int(Qt::Key_A) << int(Qt::AltModifier);
        QTest::newRow("Super+letter") << int(Qt::Key_A) << int(Qt::MetaModifier);
        QTest::newRow("Alt+digit") << int(Qt::Key_5) << int(Qt::AltModifier);
        QTest::newRow("Shift+Alt+letter") << int(Qt::Key_B) << int(Qt::AltModifier | Qt::ShiftModifier);
    }
    void altAndSuperWithAKeyTypeNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        box->setText("12");
        box->end(false);
        QSignalSpy refused(box.get(), &TSpinEdit::keyRefused);
        // As the keyboard delivers it: the key's character comes along.
        const QChar character = key == Qt::Key_5 ? u'5' : QChar(key).toLower();
        // The bare click carries no text, so a second event with the key's character tests the
        // case the filter could mistake for typing, for example Key_A under Alt carries "a".
        QTest::keyClick(box.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QKeyEvent withText(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(character));
        QApplication::sendEvent(box.get(), &withText);
        QCOMPARE(box->text(), QString("12"));
        // A command, not a refused character: no beep.
        QCOMPARE(refused.size(), 0);
    }

    // A sign and leading spaces still count as whole. A unit ("15m") or a comma fraction with the
    // point as separator ("52,5") is marked, and an empty box gets its own wording.
    void textThatIsNotAWholeNumberIsMarked_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        QTest::newRow("whole") << "450"
                               << "";
        QTest::newRow("sign and spaces") << " -5"
                                         << "";
        QTest::newRow("unit") << "15m"
                              << "'15m' is not a whole number: it counts as 0.";
        QTest::newRow("fraction from the table") << "52,5"
                                                 << "'52,5' is not a whole number: it counts as 0.";
        QTest::newRow("empty") << ""
                               << "The box is empty, which is not a whole number: it counts as 0.";
    }
    void textThatIsNotAWholeNumberIsMarked()
    {
        QFETCH(QString, text);
        QFETCH(QString, tip);
        box->setText(text);
        QCOMPARE(box->isWholeNumber(), tip.isEmpty());
        QCOMPARE(box->toolTip(), tip);
        // For whole rows this compares value() with itself, so only unmarked rows escape the check
        // against 0.
        QCOMPARE(box->value(), tip.isEmpty() ? box->value() : 0);  // still read as 0, as always

        // The mark is a red corner inside the border; the rest of the box
        // looks as it did.
        QImage marked(box->size(), QImage::Format_RGB32);
        box->render(&marked);
        // Pixel (3,3) lies inside the border. A marked box is strongly red there (red above 150,
        // green below 80), and after "1" the same pixel is light again (green above 150), so the
        // mark goes away as soon as the text is whole.
        const QColor corner = marked.pixelColor(3, 3);
        QCOMPARE(corner.red() > 150 && corner.green() < 80, !tip.isEmpty());
        box->setText("1");
        QVERIFY(box->isWholeNumber());
        QVERIFY(box->toolTip().isEmpty());
        QImage plain(box->size(), QImage::Format_RGB32);
        box->render(&plain);
        QVERIFY(plain.pixelColor(3, 3).green() > 150);
    }

    // Text that does not read as a number steps from 0, so "12.5" goes up to 1 and "abc" down to
    // -1. "$10" is 16 and steps to "17", written in decimal. Stepping wraps at the int limits:
    // 2147483647 plus one gives -2147483648.
    void stepping_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("up") << "450" << int(Qt::Key_Up) << "451";
        QTest::newRow("down") << "450" << int(Qt::Key_Down) << "449";
        QTest::newRow("unreadable up") << "12.5" << int(Qt::Key_Up) << "1";
        QTest::newRow("unreadable down") << "abc" << int(Qt::Key_Down) << "-1";
        QTest::newRow("empty up") << "" << int(Qt::Key_Up) << "1";
        QTest::newRow("hex rewritten as decimal") << "$10" << int(Qt::Key_Up) << "17";
        QTest::newRow("wrap at the top") << "2147483647" << int(Qt::Key_Up) << "-2147483648";
        QTest::newRow("wrap at the bottom") << "-2147483648" << int(Qt::Key_Down) << "2147483647";
    }
    void stepping()
    {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(QString, result);
        box->setText(start);
        QTest::keyClick(box.get(), Qt::Key(key));
        QCOMPARE(box->text(), result);

        // The arrow buttons step the same way, once per click.
        box->setText(start);
        // The arrow buttons must give the same result as the keys from the same starting text.
        QToolButton* arrow = key == Qt::Key_Up ? box->button()->upButton() : box->button()->downButton();
        QTest::mouseClick(arrow, Qt::LeftButton);
        QCOMPARE(box->text(), result);
    }

    void maxLengthLimitsTypingAndPastingButNotStepping()
    {
        // Seven characters: "999999" plus the typed "98" keeps only the "9" that fits.
        box->setMaxLength(7);
        box->setText("999999");
        box->end(false);
        QTest::keyClicks(box.get(), "98");
        QCOMPARE(box->text(), QString("9999999"));

        // Stepping ignores the limit, so "9999999" goes up to the eight characters of "10000000".
        QTest::keyClick(box.get(), Qt::Key_Up);
        QCOMPARE(box->text(), QString("10000000"));
        QCOMPARE(box->value(), 10000000);

        box->setText("12345");
        box->setCursorPosition(2);
        QApplication::clipboard()->setText("6789");
        // "6789" pasted at position 2 of "12345" keeps only two of its characters, giving "12" +
        // "67" + "345".
        box->paste();
        QCOMPARE(box->text(), QString("1267345"));  // as much of the paste as fits
    }

    // Pressing an arrow only moves the focus into the box; the step comes on release, which is why
    // "5" is still "5" after the press.
    void arrowPressFocusesTheBoxAndStepsOnRelease()
    {
        box->clearFocus();
        box->setText("5");
        QToolButton* up = box->button()->upButton();
        QTest::mousePress(up, Qt::LeftButton);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString("5"));
        QTest::mouseRelease(up, Qt::LeftButton);
        QCOMPARE(box->text(), QString("6"));
    }

    // Holding the arrow repeats every 100 ms once 400 ms have passed, which is 7 steps by 1000 ms.
    // The range 3 to 8 leaves slack for timing, and the release then adds its own single step.
    void heldArrowRepeatsAfterADelay()
    {
        box->setText("0");
        QToolButton* up = box->button()->upButton();
        QTest::mousePress(up, Qt::LeftButton);
        QTest::qWait(250);
        QCOMPARE(box->value(), 0);  // no repeat before 400 ms
        QTest::qWait(750);
        // Repeats at 400, 500, ... 1000 ms; allow for a busy machine.
        QVERIFY2(box->value() >= 3 && box->value() <= 8, qPrintable(box->text()));
        const int held = box->value();
        QTest::mouseRelease(up, Qt::LeftButton);
        QCOMPARE(box->value(), held + 1);
    }
};

// QTEST_MAIN builds the QApplication and runs the slots; the moc include supplies the code for the
// Q_OBJECT class in this file.
QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
