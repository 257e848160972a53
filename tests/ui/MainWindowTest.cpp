// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: its layout, its keyboard order, its
// calculations with their warnings, and a failed calculation that no longer
// ends the program.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include "calc/NumberText.h"
#include "tests/ui/BoxAnswerer.h"
#include "tests/ui/FindControl.h"
#include "ui/Unit1.h"
#include "ui/app/Application.h"
#include "ui/common/Announcer.h"
#include "ui/common/ShownSeparator.h"
#include "ui/common/WindowFont.h"
#include "ui/widgets/OvalButton.h"
#include "ui/widgets/SpinEdit.h"

namespace {

// Returns what a control shows, trying in turn each widget type the layout rows use; any other
// type, such as a bevel, gives an empty string, which is what those rows expect.
QString TextOf(const QWidget* widget)
{
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* radio = qobject_cast<const QRadioButton*>(widget))
        return radio->text();
    if (auto* oval = qobject_cast<const TOvalButton*>(widget))
        return oval->text();
    if (auto* memo = qobject_cast<const QTextEdit*>(widget))
        return memo->toPlainText();
    return {};
}

// Runs the application's event loop briefly: 0 means the program asked to
// quit, 7 that nobody did.
int QuitCodeWithin(int milliseconds)
{
    // The timer is set before exec starts, so it fires inside that loop; an exit requested by the
    // program within the time ends exec first, with the program's own code.
    QTimer::singleShot(milliseconds, qApp, [] { QCoreApplication::exit(7); });
    return QCoreApplication::exec();
}

// The result labels in the order results() reads them, which is also the order of the results in
// the expected lists: r, hm1, Ea, √(h/H), R/r and gain.
const QStringList kResultNames = {"StaticText3", "StaticText5", "StaticText6", "StaticText7", "StaticText8", "Label25"};

}  // namespace

// Each test gets a fresh main window from init, already shown, active and built with "." as the
// decimal separator; cleanup destroys it, so no test sees another's inputs or results.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Looks the name up in the current form; a name that is missing ends the run, naming the
    // control.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return FindControl<T>(form.get(), name);
    }

    // Collects the six result texts, so a calculation's outcome can be compared to a whole
    // expected list in one step.
    QStringList results() const
    {
        QStringList texts;
        for (const QString& name : kResultNames)
            texts << control<QLabel>(name)->text();
        return texts;
    }

    // Clicks through the window at the button's centre, mapped into form coordinates, so the press
    // reaches the button the way a user's click would.
    void clickCalculate()
    {
        TOvalButton* button = form->OvalButton1;
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, button->mapTo(form.get(), button->rect().center()));
    }

    // Sets the text at once rather than sending keys, so no key handling runs;
    // aBoxShowsItsTextsStartOnceLeft uses keyClicks where typing itself matters.
    void typeInto(const QString& name, const QString& text) { control<QLineEdit>(name)->setText(text); }

private slots:
    // The separator is reset before the form is built because the form's initial texts follow it.
    // The window must be active, since tabCycle expects focus on SpinEdit1 and key clicks go to
    // the focus widget.
    void init()
    {
        vexno::SetDecimalSeparator(".");
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Each row gives a control, the objectName of its parent, its geometry in unscaled layout
    // units, the text it shows, and whether its width follows that text instead of the table.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sizedToText");
        // sizedToText defaults to false, so only rows for caption labels need to pass it.
        const auto row = [](const char* name, const char* parent, int x, int y, int w, int h, const QString& text,
                            bool sizedToText = false) {
            QTest::newRow(name) << QString(name) << QString(parent) << QRect(x, y, w, h) << text << sizedToText;
        };
        // "Panel" is the parent that directly holds the top-level controls, including spin edits
        // that sit visually inside GroupBox1.
        const char* window = "Panel";
        row("GroupBox1", window, 0, 8, 97, 97, "Antenna hights");
        row("Label1", "GroupBox1", 80, 24, 8, 13, "m", true);
        row("Label2", "GroupBox1", 80, 48, 8, 13, "m", true);
        row("Bevel1", "GroupBox1", 8, 64, 81, 9, "");
        row("Label3", "GroupBox1", 72, 72, 14, 13, "km", true);
        row("SpinEdit1", window, 24, 24, 49, 22, "450");
        row("StaticText1", window, 8, 24, 12, 13, "H", true);
        row("StaticText2", window, 8, 48, 10, 13, "h", true);
        row("SpinEdit2", window, 24, 48, 49, 22, "10");
        row("StaticText3", window, 24, 80, 44, 17, "0");
        row("StaticText4", window, 8, 80, 7, 13, "r", true);
        row("GroupBox2", window, 104, 8, 153, 97, "First maximum hight (<25 km)");
        row("Label4", "GroupBox2", 8, 16, 3, 13, "f", true);
        row("Label5", "GroupBox2", 8, 40, 8, 13, "R", true);
        row("Label6", "GroupBox2", 8, 72, 20, 13, "hm1", true);
        row("Label7", "GroupBox2", 80, 24, 22, 13, "MHz", true);
        row("Label8", "GroupBox2", 80, 48, 14, 13, "km", true);
        row("Bevel2", "GroupBox2", 8, 65, 81, 7, "");
        row("Label9", "GroupBox2", 80, 72, 8, 13, "m", true);
        row("OvalButton2", "GroupBox2", 112, 16, 25, 25, "f?");
        row("SpinEdit3", "GroupBox2", 24, 40, 49, 22, "1");
        row("StaticText5", "GroupBox2", 32, 72, 41, 17, "0");
        row("freq", "GroupBox2", 24, 16, 49, 22, "500");
        row("GroupBox3", window, 264, 8, 177, 97, "Field Intensivity");
        row("Label10", "GroupBox3", 8, 16, 7, 13, "P", true);
        row("Label13", "GroupBox3", 80, 24, 14, 13, "Wt", true);
        row("Label16", "GroupBox3", 8, 72, 13, 13, "Ea", true);
        row("Label17", "GroupBox3", 80, 72, 28, 13, "mV/m", true);
        row("Bevel4", "GroupBox3", 8, 64, 97, 5, "");
        row("Label11", "GroupBox3", 8, 40, 8, 13, "m", true);
        row("OvalButton4", "GroupBox3", 80, 40, 25, 25, "m?");
        row("Label12", "GroupBox3", 120, 8, 35, 13, "\\/(h/H)", true);
        row("Label14", "GroupBox3", 120, 48, 16, 13, "R/r", true);
        row("SpinEdit4", "GroupBox3", 24, 16, 49, 22, "5000");
        row("StaticText6", "GroupBox3", 24, 72, 49, 17, "0");
        row("Edit2", "GroupBox3", 24, 40, 49, 21, "0.63");  // with the locale's separator
        row("StaticText7", "GroupBox3", 120, 24, 49, 17, "0");
        row("StaticText8", "GroupBox3", 120, 64, 49, 17, "0");
        // The band buttons have "Panel", not RadioGroup1, as their parent, so their coordinates
        // are on the panel beside the group.
        row("RadioGroup1", window, 0, 112, 137, 89, "Antenna will be for band #");
        row("RadioButton1", window, 16, 128, 33, 17, "I");
        row("RadioButton2", window, 40, 144, 33, 17, "II");
        row("RadioButton3", window, 64, 160, 33, 17, "III");
        row("RadioButton4", window, 88, 176, 41, 17, "IV,V");
        row("GroupBox4", window, 144, 112, 121, 89, "Feeder");
        row("Label18", "GroupBox4", 8, 16, 25, 13, "beta*", true);
        row("Label19", "GroupBox4", 88, 40, 22, 13, "MHz", true);
        row("Label20", "GroupBox4", 8, 40, 7, 13, "f*", true);
        row("Label21", "GroupBox4", 8, 56, 6, 13, "L", true);
        row("Label22", "GroupBox4", 88, 16, 25, 13, "db/m", true);
        row("Label24", "GroupBox4", 88, 64, 8, 13, "m", true);
        row("Edit1", "GroupBox4", 40, 16, 41, 21, "0.1");
        row("SpinEdit7", "GroupBox4", 24, 32, 57, 22, "100");
        row("SpinEdit8", "GroupBox4", 24, 56, 57, 22, "15");
        // The memo texts keep hard line breaks, so each memo line breaks exactly where its text
        // says.
        row("Memo1", window, 272, 120, 169, 41, "Antenna amplification (with \namplifer) for your case must be:");
        row("Bevel3", window, 304, 168, 105, 33, "");
        row("Label25", window, 305, 169, 72, 31, "0");
        row("Label23", window, 376, 169, 32, 31, "db");
        row("OvalButton1", window, 304, 216, 100, 50, "Calculate!");
        row("Memo2", window, 8, 208, 185, 33, "For m and beta* use dots or commas \ndepending on your country.");
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, sizedToText);

        // The parent is compared by objectName, so a control moved into another container fails
        // here before its geometry is checked.
        QWidget* widget = control(name);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(TextOf(widget), text);
        // The table holds unscaled numbers; ScaledRect turns them into the expected rectangle at
        // the scale the test runs with.
        const QRect scaled = ScaledRect(geometry.x(), geometry.y(), geometry.width(), geometry.height());
        if (sizedToText) {
            QCOMPARE(widget->pos(), scaled.topLeft());
            QCOMPARE(widget->height(), scaled.height());
            // A caption label's width is the advance of its text in its own font, so only its
            // position and height come from the table.
            QCOMPARE(widget->width(), widget->fontMetrics().horizontalAdvance(text));
        } else {
            QCOMPARE(widget->geometry(), scaled);
        }
        // Later siblings lie on top: SpinEdit7 over Edit1's lowest pixels.
        if (name == "SpinEdit7")
            QVERIFY(widget->parentWidget()->children().indexOf(widget) >
                    widget->parentWidget()->children().indexOf(control("Edit1")));
    }

    // The window has a fixed size: its minimum equals its maximum, and it has a minimize button
    // but no maximize button.
    void windowFrameAndMenu()
    {
        QCOMPARE(form->windowTitle(), QString("Vexno Antenna Calculator"));
        QCOMPARE(form->centralWidget()->size(), ScaledSize(451, 276));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);

        // The entries of the layout, and between Calculate and Exit those
        // that make the whole job possible by keyboard, with their shortcuts.
        QStringList entries;
        // Each top-level menu adds "objectName=text", then each of its entries in order, with all
        // its shortcuts joined by spaces; separators are skipped, so adding one leaves the
        // expected list unchanged.
        for (QAction* menuAction : form->menuBar()->actions()) {
            entries << menuAction->menu()->objectName() + "=" + menuAction->text();
            for (QAction* entry : menuAction->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                QStringList keys;
                for (const QKeySequence& key : entry->shortcuts())
                    keys << key.toString();
                entries << entry->objectName() + "=" + entry->text() + (keys.isEmpty() ? "" : " " + keys.join(" "));
            }
        }
        // Calculate has three shortcuts, listed in the order the action holds them: Ctrl+Return,
        // Ctrl+Enter, then F9.
        QCOMPARE(entries, QStringList({"File1=Application", "Calculate1=Calculate Ctrl+Return Ctrl+Enter F9",
                                       "CopyResults1=Copy Results Ctrl+Shift+C",
                                       "ChannelTable1=TV Channels Table Ctrl+T", "MChart1=Choose m Ctrl+M",
                                       "ReceptionPlan1=Reception Plan... Ctrl+Shift+P", "RecentPlans1=Recent Plans",
                                       "Exit1=Exit", "Help1=Help", "Help2=Help F1", "About1=About"}));
    }

    // The gain strip and Memo1 carry fixed palette colours, lime on black, while Memo2 follows the
    // window.
    void coloursAndAlignment()
    {
        const QColor lime(0, 255, 0);
        auto* gain = control<QLabel>("Label25");
        QCOMPARE(gain->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(gain->palette().color(QPalette::WindowText), lime);
        QVERIFY(gain->autoFillBackground());
        QCOMPARE(gain->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // The gain font's pixel size is 24 times LayoutScale, rounded, so it grows with the rest
        // of the layout.
        QCOMPARE(QFontInfo(gain->font()).pixelSize(), qRound(24 * LayoutScale()));
        QCOMPARE(control<QLabel>("Label23")->palette().color(QPalette::WindowText), lime);

        auto* memo1 = control<QTextEdit>("Memo1");
        QCOMPARE(memo1->palette().color(QPalette::Base), QColor(Qt::black));
        QCOMPARE(memo1->palette().color(QPalette::Text), lime);
        // Memo2 sits on the window's own colours, whatever the theme.
        auto* memo2 = control<QTextEdit>("Memo2");
        QWidget* page = memo2->viewport();
        // Memo2's viewport paints with its background role, and that colour must equal the form's
        // Window colour.
        QCOMPARE(page->palette().color(page->backgroundRole()), form->palette().color(QPalette::Window));

        QCOMPARE(control<QLabel>("StaticText3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        for (const char* name : {"StaticText5", "StaticText6", "StaticText7", "StaticText8"})
            QCOMPARE(control<QLabel>(name)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // The P box accepts at most seven characters.
        QCOMPARE(control<TSpinEdit>("SpinEdit4")->maxLength(), 7);
    }

    // The checked band button is the only band stop; both memos take a Tab stop of their own, and
    // the cycle wraps from Memo2 back to SpinEdit1.
    void tabCycle()
    {
        QCOMPARE(QApplication::focusWidget(), control("SpinEdit1"));
        const QStringList forward = {"SpinEdit2", "SpinEdit3", "freq",      "SpinEdit4", "Edit2", "RadioButton4",
                                     "Edit1",     "SpinEdit7", "SpinEdit8", "Memo1",     "Memo2", "SpinEdit1"};
        QStringList visited;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            // Each Tab goes to whatever has focus now, so every step starts where the last one
            // ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, forward);

        QStringList backward;
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << QApplication::focusWidget()->objectName();
        }
        // Backwards from SpinEdit1, the order is the forward list reversed without its final
        // SpinEdit1, ending on SpinEdit1: Memo2, Memo1, and so on down to SpinEdit2, then
        // SpinEdit1, twelve steps in all.
        QStringList expectedBack(forward.rbegin() + 1, forward.rend());
        expectedBack << "SpinEdit1";
        QCOMPARE(backward, expectedBack);

        // Choosing "II" unchecks "IV,V" and makes "II" the band's only stop.
        QTest::mouseClick(control("RadioButton2"), Qt::LeftButton);
        QVERIFY(!control<QRadioButton>("RadioButton4")->isChecked());
        // Edit2 comes just before the band in the order, so one Tab from it must land on the newly
        // checked button.
        control("Edit2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("RadioButton2"));
    }

    void keyboardEntrySelectsTheWholeText()
    {
        // From SpinEdit1, which has focus after init, one Tab reaches SpinEdit2 and the next
        // SpinEdit3; each must then have its whole text selected, so typing replaces the value.
        for (const char* name : {"SpinEdit2", "SpinEdit3"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            auto* edit = control<QLineEdit>(name);
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->selectedText(), edit->text());
        }
    }

    // A box too narrow for its text shows the start of it once left, as a
    // native edit control does: 20000 W reads "2000", not "0000".
    void aBoxShowsItsTextsStartOnceLeft_data()
    {
        // Each row types a text wider than its box, into one integer box or one decimal box per
        // row.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("P") << "SpinEdit4"
                           << "20000";
        QTest::newRow("H") << "SpinEdit1"
                           << "123456789";
        QTest::newRow("L") << "SpinEdit8"
                           << "123456789";
        QTest::newRow("m") << "Edit2"
                           << "0.123456789";
        QTest::newRow("beta*") << "Edit1"
                               << "0.123456789";
    }
    void aBoxShowsItsTextsStartOnceLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        auto* edit = control<QLineEdit>(box);
        edit->setFocus(Qt::TabFocusReason);
        // keyClicks types key by key, unlike typeInto, so the caret follows the typing to the end
        // of the text.
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        const QMargins margins = edit->textMargins();
        // Without this check, a text that fits the box would never scroll, and the row would prove
        // nothing.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(typed) >
                     edit->contentsRect().width() - margins.left() - margins.right() - 4,
                 "the text fits the box");
        QCOMPARE(edit->cursorPosition(), int(typed.size()));  // typing keeps the end in view

        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!edit->hasFocus());
        edit->grab();  // painted: the line edit scrolls the caret into view
        // Once the box loses focus, the caret is back at the start of the text.
        QCOMPARE(edit->cursorPosition(), 0);
        // The caret's rectangle lies at the left edge of the contents, so the start of the text is
        // what is visible.
        QVERIFY(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <= edit->contentsRect().left() + 4);

        // A text put in from outside while the box has no focus, likewise.
        edit->setText(typed + typed);
        QCOMPARE(edit->cursorPosition(), 0);
        // Back by Tab, the whole text is selected for typing over.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
    }

    // Each row gives the separator, the texts for m, beta*, R and f, whether Calculate runs from
    // the menu or the button, the warnings as "text|buttons" in the order shown, and the six
    // results.
    void calculation_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("betaStar");
        QTest::addColumn<QString>("R");
        QTest::addColumn<QString>("f");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<QStringList>("expected");
        // These are the results for the starting inputs: H 450, h 10, R 1, f 500, P 5000, m 0.63,
        // beta* 0.1, f* 100 and L 15.
        const QStringList first = {
            "100", "0.333333333333485", "23032.6182022393", "0.149071198499986", "0.00995748332713374", "-143"};
        // Only decimal points change: "0.333333333333485" becomes "0,333333333333485", while "100"
        // and "-143" stay as they are.
        QStringList firstWithComma = first;
        firstWithComma.replaceInStrings(".", ",");
        // These are the results with R taken as 1 and f as 100: hm1 and Ea are five times the
        // values in first (500/100), R/r is unchanged, and the gain drops from -143 to -147.
        const QStringList fZero = {
            "100", "1.66666666666606", "4606.52364044636", "0.149071198499986", "0.00995748332713374", "-147"};

        QTest::newRow("initial values, point") << "."
                                               << "0.63"
                                               << "0.1"
                                               << "1"
                                               << "500" << false << QStringList() << first;
        QTest::newRow("texts as loaded, comma locale") << ","
                                                       << "0,63"
                                                       << "0,1"
                                                       << "1"
                                                       << "500" << true << QStringList() << firstWithComma;
        // Although the R warning is answered with Cancel, the calculation still goes on with R 1
        // and gives the same results as in first.
        QTest::newRow("R 0") << "."
                             << "0.63"
                             << "0.1"
                             << "0"
                             << "500" << false << QStringList({"R must be >0!|OK,Cancel"}) << first;
        // The warnings come in order, R then f; f's box has only OK, so BoxAnswerer falls back to
        // clicking OK.
        QTest::newRow("R -5, f -7") << "."
                                    << "0.63"
                                    << "0.1"
                                    << "-5"
                                    << "-7" << true << QStringList({"R must be >0!|OK,Cancel", "f must be >0!|OK"})
                                    << fZero;
    }
    void calculation()
    {
        QFETCH(QString, separator);
        QFETCH(QString, m);
        QFETCH(QString, betaStar);
        QFETCH(QString, R);
        QFETCH(QString, f);
        QFETCH(bool, fromMenu);
        QFETCH(QStringList, warnings);
        QFETCH(QStringList, expected);

        // The separator is set before the texts go in, and each row's texts use the matching
        // separator.
        vexno::SetDecimalSeparator(separator.toStdString());
        typeInto("Edit2", m);
        typeInto("Edit1", betaStar);
        typeInto("SpinEdit3", R);
        typeInto("freq", f);

        // The answerer is created before the click, so its polling timer is already running when a
        // box opens.
        BoxAnswerer answerer(QMessageBox::Cancel);
        if (fromMenu)
            form->Calculate1->trigger();
        else
            clickCalculate();

        QStringList shown;
        // Every warning must be titled "Attention!", have no icon and no owner, be non-modal, and
        // leave the main window enabled; its buttons are then reduced to "OK,Cancel" or "OK" for
        // comparison.
        for (const SeenBox& box : answerer.seen) {
            QCOMPARE(box.title, QString("Attention!"));
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QVERIFY(!box.hasOwner);
            QCOMPARE(box.modality, Qt::NonModal);
            QVERIFY(box.mainWindowEnabled);
            shown << box.text + "|" +
                         (box.buttons == (QMessageBox::Ok | QMessageBox::Cancel) ? "OK,Cancel"
                          : box.buttons == QMessageBox::Ok                       ? "OK"
                                                                                 : "other");
        }
        QCOMPARE(shown, warnings);
        QCOMPARE(results(), expected);
        // The corrections of R and f never reach the boxes.
        QCOMPARE(control<QLineEdit>("SpinEdit3")->text(), R);
    }

    void calculationWhileAWarningIsOpen()
    {
        // The R warning leaves the window usable: a second press runs a whole
        // calculation (with R 30) before the first one goes on with R 1.
        typeInto("Edit2", "0.63");
        typeInto("Edit1", "0.1");
        typeInto("SpinEdit3", "0");
        QStringList nested;
        // The callback acts only for the first box: "started" makes nested non-empty before the
        // inner click, so a box opened by the inner run would not start a third one. The inner
        // click goes to the button widget directly.
        BoxAnswerer answerer(QMessageBox::Ok, [&](QMessageBox*) {
            if (!nested.isEmpty())
                return;
            typeInto("SpinEdit3", "30");
            nested << "started";
            QTest::mouseClick(form->OvalButton1, Qt::LeftButton);
            nested = results();
        });
        clickCalculate();

        QCOMPARE(answerer.seen.size(), 1);
        // With R 30, hm1 is 10 (30 times 0.333…) and R/r is 0.298724499814012 (30 times
        // 0.00995748332713374); since R 30 is valid, the inner run opens no box.
        QCOMPARE(nested,
                 QStringList({"100", "10", "25.5917980024824", "0.149071198499986", "0.298724499814012", "-25"}));
        // The outer calculation then finishes with R 1, and its hm1 replaces the nested one.
        QCOMPARE(results()[1], QString("0.333333333333485"));
    }

    // Each row gives the box to spoil, the bad text, the error message the box must start with,
    // and an explanation it must contain.
    void failedCalculationKeepsTheProgram_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");
        // "0,63" is not a number while the separator is ".", even though it is how m reads in a
        // comma locale.
        QTest::newRow("m as loaded, point locale")
            << "Edit2"
            << "0,63"
            << "'0,63' is not a valid floating point value."
            << "m must be a number written with your locale's decimal separator '.'.";
        QTest::newRow("beta* not a number") << "Edit1"
                                            << "x"
                                            << "'x' is not a valid floating point value."
                                            << "beta* must be a number";
        QTest::newRow("H 0") << "SpinEdit1"
                             << "0"
                             << "Floating point division by zero."
                             << "H must not be 0.";
        QTest::newRow("f* negative") << "SpinEdit7"
                                     << "-3"
                                     << "Invalid floating point operation."
                                     << "f* must be above 0.";
    }
    void failedCalculationKeepsTheProgram()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, explanation);

        // A first, successful run with R 30 gives hm1 10, so the results differ from the starting
        // ones, and a reset to them would show.
        typeInto("Edit2", "0.63");
        typeInto("Edit1", "0.1");
        typeInto("SpinEdit3", "30");
        clickCalculate();
        const QStringList before = results();
        QCOMPARE(before[1], QString("10"));

        typeInto(input, text);
        typeInto("SpinEdit3", "1");  // a changed input alone changes no result
        // Focus is moved away first, so the later focus check proves the failure put focus on the
        // bad box.
        control("SpinEdit2")->setFocus();
        BoxAnswerer answerer;
        clickCalculate();

        QCOMPARE(answerer.seen.size(), 1);
        const SeenBox& box = answerer.seen.front();
        QCOMPARE(box.title, QString("Vexno Antenna Calculator"));
        // The box text is the error message, a blank line, then the explanation.
        QVERIFY2(box.text.startsWith(message + "\n\n"), qPrintable(box.text));
        QVERIFY2(box.text.contains(explanation), qPrintable(box.text));

        // The failed run leaves every result as it was, puts focus on the bad box with its whole
        // text selected, and keeps the window open.
        QCOMPARE(results(), before);
        QCOMPARE(form->focusWidget(), control(input));
        QCOMPARE(control<QLineEdit>(input)->selectedText(), text);
        QVERIFY(form->isVisible());
        QCOMPARE(QuitCodeWithin(100), 7);  // nobody asked to quit
    }

    void initialTextsUseTheLocaleSeparator_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("betaStar");
        QTest::newRow("point locale") << "."
                                      << "0.63"
                                      << "0.1";
        QTest::newRow("comma locale") << ","
                                      << "0,63"
                                      << "0,1";
    }
    void initialTextsUseTheLocaleSeparator()
    {
        QFETCH(QString, separator);
        QFETCH(QString, m);
        QFETCH(QString, betaStar);
        vexno::SetDecimalSeparator(separator.toStdString());
        // The form from init was built with "."; replacing it builds the window's texts under the
        // separator of this row.
        form = std::make_unique<TForm1>();
        QCOMPARE(control<QLineEdit>("Edit2")->text(), m);
        QCOMPARE(control<QLineEdit>("Edit1")->text(), betaStar);
        // So the very first Calculate works wherever the program runs.
        BoxAnswerer answerer;
        // With texts that match the separator, the first Calculate opens no box and gives the
        // usual gain of -143.
        form->Calculate1->trigger();
        QVERIFY(answerer.seen.isEmpty());
        QCOMPARE(control<QLabel>("Label25")->text(), QString("-143"));
    }

    void resultsAreWholeInTheirTooltipsAndCopyable()
    {
        clickCalculate();
        for (const QString& name : kResultNames) {
            auto* result = control<QLabel>(name);
            QCOMPARE(result->toolTip(), result->text());
            // Selectable once the pointer is over it.
            QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(result, &enter);
            QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
        // "0.333333333333485" does not fit its box, but its tooltip has it all.
        auto* hm1 = control<QLabel>("StaticText5");
        // This confirms the tooltip check matters: the label is narrower than its own text.
        QVERIFY(hm1->fontMetrics().horizontalAdvance(hm1->text()) > hm1->contentsRect().width());

        // A box edited after the calculation is not what the results came from.
        control<QLineEdit>("SpinEdit1")->setText(QStringLiteral("300"));
        QGuiApplication::clipboard()->clear();
        // The Copy Results shortcut, Ctrl+Shift+C, works while an edit box has focus.
        QTest::keyClick(control("SpinEdit2"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Each line is name, value and unit, separated by tabs; H reads 450, not the 300 typed
        // afterwards, and m, band and the ratios have an empty unit.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("H\t450\tm\n"
                                                               "h\t10\tm\n"
                                                               "R\t1\tkm\n"
                                                               "f\t500\tMHz\n"
                                                               "P\t5000\tW\n"
                                                               "m\t0.63\t\n"
                                                               "band\tIV,V\t\n"
                                                               "beta*\t0.1\tdB/m\n"
                                                               "f*\t100\tMHz\n"
                                                               "L\t15\tm\n"
                                                               "r\t100\tkm\n"
                                                               "hm1\t0.333333333333485\tm\n"
                                                               "Ea\t23032.6182022393\tmV/m\n"
                                                               "√(h/H)\t0.149071198499986\t\n"
                                                               "R/r\t0.00995748332713374\t\n"
                                                               "gain\t-143\tdB\n"));
    }

    void notWholeNumbersAreToldHonestly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("boxes");
        // "52,5" in the f box is not a whole number, so it counts as 0 and gets the same warning
        // as a typed 0, plus a note that 100 MHz is used instead.
        QTest::newRow("f from the channel table")
            << "freq"
            << "52,5"
            << QStringList{
                   "f must be >0!\n\nf is '52,5', which is not a whole number: it counts as 0, so f = 100 "
                   "MHz is used instead."};
        QTest::newRow("R with its unit")
            << "SpinEdit3"
            << "15m"
            << QStringList{
                   "R must be >0!\n\nR is '15m', which is not a whole number: it counts as 0, so R = 1 km "
                   "is used instead."};
        // A typed 0 is a whole number, so the warning has no note attached.
        QTest::newRow("R typed as 0") << "SpinEdit3"
                                      << "0" << QStringList{"R must be >0!"};
        // "abc" for H counts as 0, so the run fails with division by zero, and both explanations
        // follow the message, each after a blank line.
        QTest::newRow("H not a number")
            << "SpinEdit1"
            << "abc"
            << QStringList{
                   "Floating point division by zero.\n\nH must not be 0.\n\nH is 'abc', which is not a whole "
                   "number: it counts as 0."};
    }
    void notWholeNumbersAreToldHonestly()
    {
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(QStringList, boxes);
        typeInto(input, text);
        // Every box is answered with OK, and the texts are compared without their button sets.
        BoxAnswerer answerer(QMessageBox::Ok);
        clickCalculate();
        QStringList shown;
        for (const SeenBox& box : answerer.seen)
            shown << box.text;
        QCOMPARE(shown, boxes);
        // The box still shows what was typed.
        QCOMPARE(control<QLineEdit>(input)->text(), text);
    }

    void aClickAnywhereInABandButtonChecksIt()
    {
        auto* band = control<QRadioButton>("RadioButton1");
        // Right of the caption "I", where Qt's own button would not answer.
        const QPoint inside(band->width() - 3, band->height() / 2);
        // The click point lies more than 25 pixels past the end of the caption "I".
        QVERIFY(band->fontMetrics().horizontalAdvance(band->text()) + 25 < inside.x());
        QTest::mouseClick(band, Qt::LeftButton, {}, inside);
        QVERIFY(band->isChecked());
        // RadioButton4, checked at the start, loses its check once RadioButton1 takes it.
        QVERIFY(!control<QRadioButton>("RadioButton4")->isChecked());
    }

    void aCalculationIsAnnounced()
    {
        auto* announcer = form->findChild<Announcer*>();
        QVERIFY(announcer);
        // The announcer has zero size, so it is never seen on screen.
        QCOMPARE(announcer->size(), QSize(0, 0));  // nothing to see
        clickCalculate();
        QCOMPARE(announcer->message(), QString("Required gain: -143 dB."));
        typeInto("SpinEdit1", "0");
        BoxAnswerer answerer;
        clickCalculate();
        // The failure is announced with the same parts as the error box, but with spaces in place
        // of the blank lines.
        QCOMPARE(announcer->message(),
                 QString("Calculation failed. Floating point division by zero. H must not be 0."));
    }

    void exitAndClosingAskToQuit()
    {
        form->Exit1->trigger();
        // Exit and closing the window must both end the event loop with code 0; if neither asks to
        // quit, the timer in QuitCodeWithin ends it with 7 instead.
        QCOMPARE(QuitCodeWithin(2000), 0);

        form->close();
        QCOMPARE(QuitCodeWithin(2000), 0);
    }

    void localeChangeReadsTheSeparatorAgain()
    {
        // The watcher is installed as an event filter on the application, so it sees the
        // LocaleChange event sent to qApp.
        LocaleWatcher watcher;
        qApp->installEventFilter(&watcher);
        vexno::SetDecimalSeparator(",");
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        // The "," set just before is replaced by the system locale's decimal point once the change
        // arrives.
        QCOMPARE(QString::fromStdString(vexno::DecimalSeparator()), QLocale::system().decimalPoint());
        QCOMPARE(control<QLineEdit>("Edit2")->text(), QString("0.63"));  // texts stay as typed
    }
};

// QTEST_MAIN supplies main and the application object; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
