// SPDX-License-Identifier: GPL-3.0-or-later
// The oval button's click rules, driven through the window system path so
// that grabs, releases outside and double clicks behave as for a user.
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "ui/widgets/OvalButton.h"

class OvalButtonTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    // Owned by the window as its Qt parent, so resetting the window in cleanup deletes it too;
    // init makes a new one before each test function.
    TOvalButton* button = nullptr;
    const QPoint origin{20, 20};  // the button's place in its window

    QWindow* handle() const { return window->windowHandle(); }
    // Turns a point on the button into a point on the window, e.g. (50, 25) on the button becomes
    // (70, 45).
    QPoint at(QPoint local) const { return origin + local; }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        window->resize(200, 120);
        button = new TOvalButton(window.get());
        button->setText("Calculate!");
        button->setGeometry(QRect(origin, QSize(100, 50)));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Destroying the window and its button here means no grab or pressed state carries over into
    // the next test function.
    void cleanup() { window.reset(); }

    void clickRules_data()
    {
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("pressedLook");
        QTest::addColumn<int>("clicks");
        QTest::newRow("centre") << int(Qt::LeftButton) << QPoint(50, 25) << QPoint(50, 25) << true << 1;
        // (2, 2) lies outside the ellipse inscribed in the 100×50 rectangle: ((2−50)/50)² +
        // ((2−25)/25)² = 0.92 + 0.85 > 1, so the button does not look pressed, yet one click is
        // still expected.
        QTest::newRow("corner outside the oval") << int(Qt::LeftButton) << QPoint(2, 2) << QPoint(2, 2) << false << 1;
        // (98, 48) is outside the oval but inside the rectangle, and a release there still counts
        // as one click.
        QTest::newRow("released in another corner")
            << int(Qt::LeftButton) << QPoint(50, 25) << QPoint(98, 48) << true << 1;
        // x = 150 is past the button's 100-pixel width, so releasing there gives no click.
        QTest::newRow("released outside the rectangle")
            << int(Qt::LeftButton) << QPoint(50, 25) << QPoint(150, 25) << true << 0;
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint(50, 25) << QPoint(50, 25) << false << 0;
    }
    void clickRules()
    {
        QFETCH(int, mouseButton);
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(bool, pressedLook);
        QFETCH(int, clicks);
        QSignalSpy clicked(button, &TOvalButton::clicked);
        const auto which = Qt::MouseButton(mouseButton);

        QTest::mousePress(handle(), which, {}, at(press));
        QCOMPARE(button->isDown(), pressedLook);
        QCOMPARE(clicked.size(), 0);  // nothing happens on the press
        QTest::mouseRelease(handle(), which, {}, at(release));
        QCOMPARE(clicked.size(), clicks);
        QVERIFY(!button->isDown());
    }

    void pressedLookFollowsTheOvalWhileHeld()
    {
        QTest::mousePress(handle(), Qt::LeftButton, {}, at({50, 25}));
        QVERIFY(button->isDown());
        // (3, 3) is outside the oval, so the pressed look drops while the button is still held.
        QTest::mouseMove(handle(), at({3, 3}));
        QVERIFY(!button->isDown());
        QTest::mouseMove(handle(), at({60, 30}));
        QVERIFY(button->isDown());
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, at({60, 30}));
    }

    void doubleClickIsOneClick()
    {
        QSignalSpy clicked(button, &TOvalButton::clicked);
        // A double click is expected to emit clicked only once.
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, at({50, 25}));
        QCOMPARE(clicked.size(), 1);
    }

    void takesNoFocus() { QCOMPARE(button->focusPolicy(), Qt::NoFocus); }
};

QTEST_MAIN(OvalButtonTest)
#include "OvalButtonTest.moc"
