// SPDX-License-Identifier: GPL-3.0-or-later
// The four secondary windows as the user meets them: the help text, the
// About box and its modality, and how the modeless windows are shown,
// brought to the front, put away and brought back.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>

#include <memory>
#include "ui/common/ReferenceWindowFrame.h"

#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/common/WindowFont.h"
#include "ui/common/WindowPlacement.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/reference/HelpText.h"
#include "ui/widgets/OvalButton.h"

namespace {

// The expected first 24 lines of the help text, one entry per line. The last entry stops where the
// help text appends the About box's address, so the test compares the real last line against this
// entry plus that address.
const QStringList kHelpLines = {
    "This program will help you to calculate a necessary gain of the antenna to ",
    "receive a TV channel you want.",
    "",
    "PARAMETERS:",
    "H - Transmitter antenna height;",
    "h - Receiver antenna height;",
    "r - Max. receive radius; ",
    "f - Middle frequency of the channel; to find out press the f? button;",
    "R - Distance between transmitter and receiver;",
    "hm1 - Height of the first maximum of the field intensity;",
    "P - Effective power (antenna output power) of transmitter;",
    "m - coefficient depending on H, h, r and R;",
    "\\/(h/H) - square root of h/H - needed to define m;",
    "R/r - needed to define m;",
    "Ea - field intensity;",
    "beta*  - declared attenuation of the feeder on the f*; to find out, see 'Tarnek.doc';",
    "L - length of the feeder; ",
    "",
    "The calculation goes in 2 steps: First, enter only heights and distance between ",
    "antennas, press Calculate button and read the \\/(h/H) ",
    "and R/r values. Then define your 'm'. To do this, press the m? button. ",
    "Next, enter the rest of data.",
    "",
    "Any recommendations and questions welcome to ",  // then the contact address
};

// Clicks a widget through its window, the way a real click arrives, so a
// modal window in the way blocks it.
void ClickThroughWindow(QWidget* widget)
{
    // The click position is converted into the top-level window's coordinates because the event
    // goes to that window's QWindow, not to the widget itself.
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, widget->rect().center()));
}

}  // namespace

// Qt Test runs init before and cleanup after each private slot, so every test starts with a fresh
// main window and four hidden, never-shown secondary windows.
class ReferenceWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void windowFrames();
    void centredTopLeftRule_data();
    void centredTopLeftRule();
    void firstShowingPlacesWindows();
    void laterShowingsKeepTheLastPosition();
    void showingAnOpenWindowOnlyBringsItToTheFront();
    void showingAMinimisedWindowRestoresIt();
    void closeButtonsHideAndTableKeepsItsScrollPosition();
    void escapeClosesTheReferenceWindows();
    void helpTextIsExactAndReadOnly();
    void helpKeysMoveTheCaretWhichStaysWhereItWasLeft();
    void aboutBoxContent();
    void aboutBoxIsModalAndEnterClosesIt();
    void aboutBoxCloseBoxGivesCancel();

private:
    // Runs `during` once the About box is up, then closes it with `close`.
    int RunAboutBox(const std::function<void()>& during, const std::function<void()>& close);

    // A bare widget with one button where the tests click, standing beside the secondary windows.
    std::unique_ptr<QWidget> mainWindow;  // stands in for the main window
    QPushButton* mainButton = nullptr;
    // Reset in init. It counts mainButton's clicks, so a count that stays at 0 after a click means
    // a modal window held that click back.
    int mainClicks = 0;
    // Held without parents, so each is a top-level window and only cleanup destroys it.
    std::unique_ptr<TAboutBox> aboutBox;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TForm4> form4;
};

void ReferenceWindowsTest::init()
{
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setWindowTitle("main");
    mainWindow->resize(451, 276);
    mainButton = new QPushButton("Calculate!", mainWindow.get());
    mainButton->setGeometry(304, 216, 100, 50);
    mainClicks = 0;
    connect(mainButton, &QPushButton::clicked, this, [this] { ++mainClicks; });
    // Created hidden and without parent, in start-up order.
    aboutBox = std::make_unique<TAboutBox>();
    form3 = std::make_unique<TForm3>();
    form5 = std::make_unique<TForm5>();
    form4 = std::make_unique<TForm4>();
    mainWindow->show();
    // Waiting until the main window is active gives every test a known active window before it
    // shows anything.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
}

void ReferenceWindowsTest::cleanup()
{
    // Torn down in reverse order of creation, with the main window last.
    form4.reset();
    form5.reset();
    form3.reset();
    aboutBox.reset();
    mainWindow.reset();
}

void ReferenceWindowsTest::windowFrames()
{
    struct Frame {
        QWidget* window;
        const char* name;
        const char* caption;
        QSize client;
        Qt::WindowType type;
    };
    // The three modeless windows expect the type part of kToolWindowFlags, and the About box
    // expects a plain dialog. windowType() returns only the bits under Qt::WindowType_Mask, so the
    // expected flags are masked the same way.
    const Frame frames[] = {
        {form3.get(), "Form3", "TV Channels Table", ScaledSize(547, 397),
         Qt::WindowType(int(kToolWindowFlags & Qt::WindowType_Mask))},
        // The chart window as printed is 256 x 322; the reading of m adds a strip below.
        {form5.get(), "Form5", "Choose m:", ScaledSize(256, 402),
         Qt::WindowType(int(kToolWindowFlags & Qt::WindowType_Mask))},
        {form4.get(), "Form4", "Help", ScaledSize(385, 351),
         Qt::WindowType(int(kToolWindowFlags & Qt::WindowType_Mask))},
        {aboutBox.get(), "AboutBox", "About the Vexno Antenna calculator", ScaledSize(308, 165), Qt::Dialog},
    };
    for (const Frame& frame : frames) {
        QWidget* w = frame.window;
        QCOMPARE(w->objectName(), QString::fromLatin1(frame.name));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(frame.caption));
        QVERIFY(w->isWindow());
        // Construction alone must not show any of the windows.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowType(), frame.type);
        // Fixed size, close box only.
        QCOMPARE(w->minimumSize(), frame.client);
        QCOMPARE(w->maximumSize(), frame.client);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // A close box must be present, while the minimise, maximise and context-help boxes must
        // all be absent.
        QVERIFY(
            !(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
    }
}

void ReferenceWindowsTest::centredTopLeftRule_data()
{
    // Each row gives a screen rectangle, a frame size and the top-left corner CentredTopLeft must
    // return for them.
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // (1024 − 553) / 2 = 235.5 and (768 − 423) / 2 = 172.5; both are truncated, giving (235, 172).
    QTest::addRow("odd halves truncate") << QRect(0, 0, 1024, 768) << QSize(553, 423) << QPoint(235, 172);
    // A frame larger than the screen gives negative offsets of −30 and −10, and these must end up
    // at the screen's own corner, (0, 0).
    QTest::addRow("larger than the screen") << QRect(0, 0, 640, 480) << QSize(700, 500) << QPoint(0, 0);
    // The screen's origin is added: 1920 + (1280 − 262) / 2 = 2429 and 0 + (1024 − 348) / 2 = 338.
    QTest::addRow("screen right of another") << QRect(1920, 0, 1280, 1024) << QSize(262, 348) << QPoint(2429, 338);
}

void ReferenceWindowsTest::centredTopLeftRule()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    QCOMPARE(CentredTopLeft(screen, frame), topLeft);
}

void ReferenceWindowsTest::firstShowingPlacesWindows()
{
    // The first showing is measured against the primary screen and by frame size, which includes
    // the window decorations.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form3->ShowModeless();
    form5->ShowModeless();
    form4->ShowModeless();
    aboutBox->show();  // placed like its modal showing; the modality is tested apart
    QCOMPARE(form3->pos(), CentredTopLeft(screen, form3->frameGeometry().size()));
    QCOMPARE(form5->pos(), CentredTopLeft(screen, form5->frameGeometry().size()));
    // The help window goes to a fixed point rather than being centred.
    QCOMPARE(form4->pos(), QPoint(252, 156));
    aboutBox->hide();
}

void ReferenceWindowsTest::laterShowingsKeepTheLastPosition()
{
    // Each pair couples a window with its own ShowModeless call. close() must only hide the
    // window, since the same object is shown again and checked afterwards.
    for (auto [window, show] : {std::pair<QWidget*, std::function<void()>>{form3.get(), [&] { form3->ShowModeless(); }},
                                {form5.get(), [&] { form5->ShowModeless(); }},
                                {form4.get(), [&] { form4->ShowModeless(); }}}) {
        show();
        const QPoint first = window->pos();
        // Closing and showing again without a move must not re-centre the window.
        window->close();
        show();
        QCOMPARE(window->pos(), first);

        // A position set by hand must also survive a close.
        window->move(40, 50);
        window->close();
        QVERIFY(!window->isVisible());
        show();
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), QPoint(40, 50));
        window->close();
    }
}

void ReferenceWindowsTest::showingAnOpenWindowOnlyBringsItToTheFront()
{
    // Counts the top-level widgets of the three reference types, adding 1 for each successful
    // qobject_cast. A result of three means a repeated show made no extra window.
    const auto count = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TForm3*>(w) || qobject_cast<TForm4*>(w) || qobject_cast<TForm5*>(w);
        return n;
    };
    form3->ShowModeless();
    form5->ShowModeless();
    form4->ShowModeless();
    // Form4, the last one shown, takes activation.
    QTRY_COMPARE(QApplication::activeWindow(), form4.get());
    // All three open beside the main window, which still takes clicks.
    ClickThroughWindow(mainButton);
    QCOMPARE(mainClicks, 1);
    // Activating the main window first makes the next activation come from ShowModeless itself.
    mainWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow.get());

    for (QWidget* window :
         {static_cast<QWidget*>(form3.get()), static_cast<QWidget*>(form5.get()), static_cast<QWidget*>(form4.get())}) {
        const QPoint where = window->pos();
        // The code branches because ShowModeless is called on the concrete type, while window is
        // only a QWidget pointer.
        if (window == form3.get())
            form3->ShowModeless();
        else if (window == form5.get())
            form5->ShowModeless();
        else
            form4->ShowModeless();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // Bringing a window to the front must not move it.
        QCOMPARE(window->pos(), where);
        QCOMPARE(count(), 3);
        // Activating the main window again resets the starting point for the next window in the
        // list.
        mainWindow->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), mainWindow.get());
    }
}

void ReferenceWindowsTest::showingAMinimisedWindowRestoresIt()
{
    const std::pair<QWidget*, std::function<void()>> windows[] = {
        {form3.get(), [this] { form3->ShowModeless(); }},
        {form5.get(), [this] { form5->ShowModeless(); }},
        {form4.get(), [this] { form4->ShowModeless(); }},
    };
    for (const auto& [window, show] : windows) {
        show();
        const QPoint where = window->pos();
        // The window is minimised directly, then the main window is activated so that the restore
        // has to take activation back.
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        mainWindow->activateWindow();
        show();
        // QTRY_ is used because restoring and activating finish asynchronously through the window
        // system.
        QTRY_VERIFY(!window->isMinimized());
        QVERIFY(window->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), window);
        // Restoring keeps the position the window had before it was minimised.
        QCOMPARE(window->pos(), where);
        window->close();
    }
}

void ReferenceWindowsTest::closeButtonsHideAndTableKeepsItsScrollPosition()
{
    form3->ShowModeless();
    // The table sits in a scroll area named ScrollBox1, whose content widget is the
    // ChannelTableView named Image1.
    auto* scrollBox = form3->findChild<QScrollArea*>("ScrollBox1");
    QVERIFY(scrollBox);
    QCOMPARE(scrollBox->size(), ScaledSize(529, 329));
    QVERIFY(qobject_cast<ChannelTableView*>(scrollBox->widget()));
    QCOMPARE(scrollBox->widget()->objectName(), QString("Image1"));
    // The whole table can be scrolled into view.
    QScrollBar* bar = scrollBox->verticalScrollBar();
    // The maximum must equal the table's full height minus the visible viewport height, so the
    // last row can be scrolled fully into view.
    QCOMPARE(bar->maximum(), ChannelTableView::kHeight - scrollBox->viewport()->height());
    // Using 1000 assumes the table is at least 1000 pixels taller than the viewport. Otherwise
    // setValue clamps to the maximum and the later compare with 1000 fails.
    bar->setValue(1000);

    // The QPointer becomes null if the click deletes the window, so the check after the click
    // tells hiding apart from destroying.
    const QPointer<QWidget> guard(form3.get());
    ClickThroughWindow(form3->findChild<TOvalButton*>("OvalButton1"));
    QVERIFY(guard);
    QVERIFY(!form3->isVisible());
    form3->ShowModeless();
    // Hiding and showing again must keep the scroll offset.
    QCOMPARE(bar->value(), 1000);

    form5->ShowModeless();
    // The chart window's close button has the same object name as the table window's.
    auto* close5 = form5->findChild<TOvalButton*>("OvalButton1");
    QVERIFY(close5);
    QCOMPARE(close5->text(), QString("Close"));
    ClickThroughWindow(close5);
    QVERIFY(!form5->isVisible());
}

void ReferenceWindowsTest::escapeClosesTheReferenceWindows()
{
    for (auto [window, show] : {std::pair<QWidget*, std::function<void()>>{form3.get(), [&] { form3->ShowModeless(); }},
                                {form5.get(), [&] { form5->ShowModeless(); }},
                                {form4.get(), [&] { form4->ShowModeless(); }}}) {
        show();
        // The window is activated and waited for so that the Escape goes to the window that has
        // focus.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Falls back to the window itself when nothing inside it has focus yet.
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focus, Qt::Key_Escape);
        // The window's object name goes into the failure message, so the window that failed is
        // named.
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

void ReferenceWindowsTest::helpTextIsExactAndReadOnly()
{
    auto* memo = form4->findChild<QPlainTextEdit*>("Memo1");
    QVERIFY(memo);
    // The text is split at line breaks, one list entry per line. value() returns an empty string
    // past the end, so a text that is too short fails the compares without indexing out of range.
    const QStringList all = memo->toPlainText().split(u'\n');
    // The program's 24 lines as they always were, then the reception plan's section.
    QCOMPARE(PlanHelpLine(), 25);
    QCOMPARE(all.value(24), QString());
    QVERIFY(all.value(25).startsWith("RECEPTION PLAN"));
    // Only entries 0 to 23 are compared with kHelpLines.
    QStringList lines = all.mid(0, 24);
    // The last line ends in the About box's address.
    const QString address = aboutBox->findChild<QLabel*>("Label1")->text();
    // The label must hold an address, which is checked by the presence of '@'.
    QVERIFY(address.contains(u'@'));
    QCOMPARE(lines.last(), kHelpLines.last() + address);
    // With the address stripped, the whole 24-line block must match exactly.
    lines.last() = kHelpLines.last();
    QCOMPARE(lines, kHelpLines);

    // The text fills the window's whole client area, 385 x 351 before scaling, with no scroll
    // bars; long lines wrap at the widget's width.
    QCOMPARE(memo->geometry(), ScaledRect(0, 0, 385, 351));
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    form4->ShowModeless();
    // Showing the help window must give the text the focus; QTRY_ waits for that.
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    const QString before = memo->toPlainText();
    // Typing, Delete, Backspace and Return must all leave the text unchanged.
    QTest::keyClicks(memo, "typed");
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(memo->toPlainText(), before);
}

void ReferenceWindowsTest::helpKeysMoveTheCaretWhichStaysWhereItWasLeft()
{
    auto* memo = form4->findChild<QPlainTextEdit*>("Memo1");
    form4->ShowModeless();
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    // The caret starts at the very beginning of the text.
    QCOMPARE(memo->textCursor().position(), 0);

    QTest::keyClick(memo, Qt::Key_Down);
    QTest::keyClick(memo, Qt::Key_Right);
    // Down moves the caret to the next line and Right moves it one further, so its position must
    // exceed 1.
    QVERIFY(memo->textCursor().position() > 1);
    QTest::keyClick(memo, Qt::Key_PageDown);
    // A single PageDown must carry the caret at least to block 15.
    QVERIFY(memo->textCursor().blockNumber() >= 15);
    // The text scrolls as far as the caret goes, whether or not the wrapped
    // lines overflow the window with this font.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End puts the caret on the last block, and the view must follow it to the scroll
    // maximum.
    QCOMPARE(memo->textCursor().blockNumber(), memo->blockCount() - 1);
    QCOMPARE(memo->verticalScrollBar()->value(), memo->verticalScrollBar()->maximum());
    // At most 10 PageUp presses are sent, stopping once the view reaches the top. A view that
    // never reaches 0 then fails the compare below instead of looping forever.
    for (int page = 0; page < 10 && memo->verticalScrollBar()->value() > 0; ++page)
        QTest::keyClick(memo, Qt::Key_PageUp);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    // Moving Down from the top leaves the caret away from the start, so restoring it is visible.
    QTest::keyClick(memo, Qt::Key_Down);
    const int caret = memo->textCursor().position();

    // Hiding and showing again must keep the caret where it was left.
    form4->close();
    form4->ShowModeless();
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(memo->textCursor().position(), caret);
}

void ReferenceWindowsTest::aboutBoxContent()
{
    // Returns a "<missing NAME>" marker for an absent label, so QCOMPARE reports which label is
    // missing instead of dereferencing null.
    const auto text = [&](const char* name) {
        auto* label = aboutBox->findChild<QLabel*>(name);
        return label ? label->text() : QString("<missing %1>").arg(name);
    };
    QCOMPARE(text("ProductName"), QString("Vexno Antenna Calculator"));
    QCOMPARE(text("Version"), QString("Version 0.9a"));
    // The address fits in the plate.
    auto* address = aboutBox->findChild<QLabel*>("Label1");
    // The label's right edge must leave at least two pixel columns free at its parent's right
    // edge, so the address is not clipped.
    QVERIFY(address->geometry().right() < address->parentWidget()->width() - 2);

    // The picture is drawn, in more than a couple of colours.
    QWidget* picture = aboutBox->findChild<QWidget*>("Image1");
    QVERIFY(picture);
    QCOMPARE(picture->size(), ScaledSize(128, 128));
    // The picture is rendered into a transparent ARGB image of the widget's size, so any pixel it
    // leaves uncovered stays transparent.
    QImage image(picture->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    picture->render(&image);
    QSet<QRgb> colours;
    // Every 4th pixel in each direction is sampled. At 128 x 128 that gives 32 x 32 = 1024
    // samples, and more than 50 of them must differ in colour.
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 50);
    // An opaque top-left pixel shows that the picture covers the corner.
    QVERIFY(qAlpha(image.pixel(0, 0)) == 255);

    // OK is the default button and the only control that takes the focus.
    auto* ok = aboutBox->findChild<QPushButton*>("OKButton");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QString("OK"));
    QVERIFY(ok->isDefault());
    // Each child must take focus exactly when it is the OK button.
    for (QWidget* child : aboutBox->findChildren<QWidget*>())
        QCOMPARE(child->focusPolicy() != Qt::NoFocus, child == ok);
}

int ReferenceWindowsTest::RunAboutBox(const std::function<void()>& during, const std::function<void()>& close)
{
    // A zero-delay timer fires once ShowModal's own event loop is running. It runs `during` only
    // if the box becomes active, but always calls `close`, so ShowModal returns.
    QTimer::singleShot(0, aboutBox.get(), [&] {
        if (QTest::qWaitForWindowActive(aboutBox.get()))
            during();
        close();
    });
    // Should a check above go wrong, the box must still end.
    QTimer::singleShot(10000, aboutBox.get(), [&] { aboutBox->done(-1); });
    return aboutBox->ShowModal();
}

void ReferenceWindowsTest::aboutBoxIsModalAndEnterClosesIt()
{
    form3->ShowModeless();
    QTRY_COMPARE(QApplication::activeWindow(), form3.get());
    auto* tableClose = form3->findChild<TOvalButton*>("OvalButton1");
    // The results are recorded inside the modal loop and checked after it ends, because a QVERIFY
    // inside the lambda would return only from the lambda.
    bool modal = false;
    bool okHasFocus = false;
    bool stillOpenAfterEscape = false;
    const int result = RunAboutBox(
        [&] {
            // The box must be the application's active modal widget.
            modal = QApplication::activeModalWidget() == aboutBox.get();
            okHasFocus = QApplication::focusWidget() == aboutBox->findChild<QPushButton*>("OKButton");
            // Clicks on the main window and on an open table window do nothing.
            ClickThroughWindow(mainButton);
            ClickThroughWindow(tableClose);
            // With no Cancel button, Escape does not end the box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            stillOpenAfterEscape = aboutBox->isVisible();
        },
        [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    // Return on the focused default button must give Accepted.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(modal);
    QVERIFY(okHasFocus);
    QVERIFY(stillOpenAfterEscape);
    // No clicks on the main window and a table window that is still visible show that both clicks
    // were blocked.
    QCOMPARE(mainClicks, 0);
    QVERIFY(form3->isVisible());
    QVERIFY(!aboutBox->isVisible());
    // The window that was active before is active again.
    QTRY_COMPARE(QApplication::activeWindow(), form3.get());

    // Once more from the main window, so the box can be shown again.
    mainWindow->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow.get());
    // Key_Enter is the keypad Enter, as Return was tested above, and it must also accept the box.
    const int again = RunAboutBox([] {}, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); });
    QCOMPARE(again, int(QDialog::Accepted));
    // Activation must return to the main window, which then takes clicks again.
    QTRY_COMPARE(QApplication::activeWindow(), mainWindow.get());
    ClickThroughWindow(mainButton);
    QCOMPARE(mainClicks, 1);
}

void ReferenceWindowsTest::aboutBoxCloseBoxGivesCancel()
{
    // Closing the box without OK must yield Rejected.
    const int result = RunAboutBox([] {}, [&] { aboutBox->close(); });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!aboutBox->isVisible());
}

QTEST_MAIN(ReferenceWindowsTest)
#include "ReferenceWindowsTest.moc"
