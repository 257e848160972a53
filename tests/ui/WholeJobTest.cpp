// SPDX-License-Identifier: GPL-3.0-or-later
// The whole job with the five windows as the program creates them: m read
// off the chart and used, f picked from the channel table, and the menu
// entries and shortcuts that make every step possible by keyboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "calc/Calculate.h"
#include "calc/MChartReading.h"
#include "calc/NumberText.h"
#include "tests/ui/BoxAnswerer.h"
#include "tests/ui/FindControl.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/app/FormCreation.h"
#include "ui/common/Forms.h"
#include "ui/common/ShownSeparator.h"
#include "ui/reference/ChannelTableData.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/reference/MChartView.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"

namespace {

// The table row (index into the channel table's rows) of a channel, or of
// the first section or split row for "section" and "split".
int RowOf(const QString& what)
{
    const QList<ChannelTableRow>& rows = ChannelTableRows();
    for (int i = 0; i < rows.size(); ++i) {
        const ChannelTableRow& row = rows[i];
        if ((what == u"section" && row.kind == ChannelTableRow::Kind::Section) ||
            (what == u"split" && row.kind == ChannelTableRow::Kind::Split) ||
            (row.kind == ChannelTableRow::Kind::Channel && row.cells[ChannelColumn] == what))
            return i;
    }
    qFatal("no table row %s", qPrintable(what));
}

}  // namespace

class WholeJobTest : public QObject {
    Q_OBJECT

    ChannelTableView* table() const { return FindControl<ChannelTableView>(Form3, "Image1"); }
    MChartView* chart() const { return FindControl<MChartView>(Form5, "Image1"); }
    QLabel* reading() const { return FindControl<QLabel>(Form5, "Reading1"); }
    QPushButton* useM() const { return FindControl<QPushButton>(Form5, "UseM1"); }

    void key(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(at, key, modifiers); }

private slots:
    void init()
    {
        vexno::SetDecimalSeparator(".");
        CreateForms();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Form1->SpinEdit1->setFocus();
    }
    void cleanup() { DestroyForms(); }

    void shortcutsWorkFromEveryKindOfInput_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        for (const char* focus : {"SpinEdit1", "Edit2", "Memo1"}) {
            const auto row = [&](const char* keys, const QKeySequence& sequence, const char* effect) {
                QTest::addRow("%s in %s", keys, focus) << QString(focus) << sequence << QString(effect);
            };
            row("Ctrl+Return", QKeySequence(Qt::CTRL | Qt::Key_Return), "calculates");
            row("Ctrl+Enter", QKeySequence(Qt::CTRL | Qt::Key_Enter), "calculates");
            row("F9", QKeySequence(Qt::Key_F9), "calculates");
            row("Ctrl+T", QKeySequence(Qt::CTRL | Qt::Key_T), "table");
            row("Ctrl+M", QKeySequence(Qt::CTRL | Qt::Key_M), "chart");
            row("F1", QKeySequence(Qt::Key_F1), "help");
            row("Ctrl+Shift+C", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), "copies");
        }
    }
    void shortcutsWorkFromEveryKindOfInput()
    {
        QFETCH(QString, focus);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        QWidget* at = FindControl(Form1, focus);
        at->setFocus();
        const QString before = at->property("plainText").toString() + at->property("text").toString();
        QGuiApplication::clipboard()->clear();

        QTest::keySequence(at, keys);

        if (effect == u"calculates")
            QCOMPARE(Form1->Label25->text(), QString("-143"));
        else
            QCOMPARE(Form1->Label25->text(), QString("0"));
        QCOMPARE(Form3->isVisible(), effect == u"table");
        QCOMPARE(Form5->isVisible(), effect == u"chart");
        QCOMPARE(Form4->isVisible(), effect == u"help");
        QCOMPARE(QGuiApplication::clipboard()->text().startsWith("H\t450\tm\n"), effect == u"copies");
        // Nothing was typed into the box that had the focus.
        QCOMPARE(at->property("plainText").toString() + at->property("text").toString(), before);
    }

    void theChartReadsMAtTheLastCalculation()
    {
        Form1->MChart1->trigger();
        QVERIFY(Form5->isVisible());
        // No calculation yet: no mark, no number.
        QVERIFY(reading()->text().startsWith("No calculation yet"));
        QVERIFY(!chart()->mark());
        QVERIFY(!useM()->isEnabled());
        QCOMPARE(useM()->text(), QString("Use m"));
        // Nothing to use: the focus is on the reason, which a screen reader reads.
        QTRY_COMPARE(QApplication::focusWidget(), reading());
        QCOMPARE(reading()->accessibleDescription(), reading()->text());

        // R = 30 km: the point between the curves 0.1 and 0.2.
        Form1->SpinEdit3->setText("30");
        Form1->Calculate1->trigger();
        const vexno::ChartRatios ratios = vexno::ChartRatiosOf(Form1->workingValues());
        const vexno::MChartReading expected =
            vexno::ReadMOffChart(double(ratios.rOverR), double(ratios.rootHOverH), ".");
        QCOMPARE(expected.mText, std::string("0.88"));
        QCOMPARE(reading()->text(), QString::fromStdString(expected.words));
        QVERIFY(chart()->mark());
        QCOMPARE(chart()->mark()->rOverR, double(ratios.rOverR));
        QCOMPARE(chart()->mark()->m, expected.m);
        QVERIFY(useM()->isEnabled());
        QCOMPARE(useM()->text(), QString("Use m = 0.88"));
        QCOMPARE(Form5->focusWidget(), useM());

        // Using it writes the m box and nothing else until the next calculation.
        const QString gain = Form1->Label25->text();
        useM()->click();
        QCOMPARE(Form1->Edit2->text(), QString("0.88"));
        QCOMPARE(Form1->Label25->text(), gain);
        QTRY_COMPARE(QApplication::activeWindow(), Form1);
        QCOMPARE(QApplication::focusWidget(), Form1->Edit2);
        QCOMPARE(Form1->Edit2->selectedText(), QString("0.88"));  // typing replaces it

        // In a comma locale the button offers the comma, once shown again.
        vexno::SetDecimalSeparator(",");
        Form5->close();
        Form1->MChart1->trigger();
        QCOMPARE(useM()->text(), QString("Use m = 0,88"));
        vexno::SetDecimalSeparator(".");

        // R = 100 km: beyond the curves' ends, no number offered.
        Form1->SpinEdit3->setText("100");
        Form1->Edit2->setText("0.63");
        Form1->Calculate1->trigger();
        QVERIFY(reading()->text().endsWith("the chart gives no m."));
        QVERIFY(chart()->mark() && !chart()->mark()->m);
        QVERIFY(!useM()->isEnabled());
        QCOMPARE(Form5->focusWidget(), reading());
        QCOMPARE(reading()->accessibleDescription(), reading()->text());

        // A failed calculation leaves the last point, as it leaves the ratios.
        Form1->SpinEdit1->setText("0");
        BoxAnswerer answerer;
        Form1->Calculate1->trigger();
        QVERIFY(reading()->text().endsWith("the chart gives no m."));
    }

    void aChannelPickedInTheTableGoesIntoF_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("f");  // "" where nothing is picked
        QTest::newRow("channel 1, 52,5 to the even 52") << "1" << false << "52";
        QTest::newRow("channel 1 by Enter") << "1" << true << "52";
        QTest::newRow("channel 2") << "2" << false << "62";
        QTest::newRow("cable S-1") << "S-1" << true << "114";
        QTest::newRow("cable S11, middle of its band") << "S11" << false << "234";
        QTest::newRow("channel 21") << "21" << true << "474";
        QTest::newRow("channel 80, last row") << "80" << false << "946";
        QTest::newRow("section row") << "section" << false << "";
        QTest::newRow("section row by Enter") << "section" << true << "";
        QTest::newRow("FM row") << "split" << false << "";
    }
    void aChannelPickedInTheTableGoesIntoF()
    {
        QFETCH(QString, row);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, f);
        Form1->ChannelTable1->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), Form3);
        const int index = RowOf(row);
        if (byKeyboard) {
            table()->setFocus();
            table()->setCurrentRow(index);
            key(table(), Qt::Key_Return);
        } else {
            auto* scroll = FindControl<QScrollArea>(Form3, "ScrollBox1");
            const QRect rect = ChannelTableView::RowRect(index);
            scroll->ensureVisible(rect.center().x(), rect.center().y());
            QTest::mouseDClick(table(), Qt::LeftButton, {}, rect.center());
        }
        if (f.isEmpty()) {
            QCOMPARE(Form1->freq->text(), QString("500"));
            QCOMPARE(QApplication::activeWindow(), Form3);
        } else {
            QCOMPARE(Form1->freq->text(), f);
            QTRY_COMPARE(QApplication::activeWindow(), Form1);
            QCOMPARE(QApplication::focusWidget(), Form1->freq);
        }
        // The plan takes the channel with f while f is the channel's.
        QCOMPARE(Form1->pickedChannel(), f.isEmpty() ? QString() : row);
        Form1->freq->setText("1");
        QVERIFY(Form1->pickedChannel().isEmpty());
    }

    void rowsAreChosenByKeyboardAndScrolledIntoView()
    {
        Form1->ChannelTable1->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), Form3);
        // The table holds the focus; the picture is as printed until a key.
        QCOMPARE(QApplication::focusWidget(), table());
        QCOMPARE(table()->currentRow(), -1);
        key(table(), Qt::Key_Down);  // the first key starts at the top
        QCOMPARE(table()->currentRow(), 0);
        key(table(), Qt::Key_Down);
        QCOMPARE(table()->currentRow(), 1);
        key(table(), Qt::Key_Up);
        QCOMPARE(table()->currentRow(), 0);
        key(table(), Qt::Key_Up);
        QCOMPARE(table()->currentRow(), 0);
        key(table(), Qt::Key_End);
        QCOMPARE(table()->currentRow(), ChannelTableRows().size() - 1);
        auto* bar = FindControl<QScrollArea>(Form3, "ScrollBox1")->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        key(table(), Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        key(table(), Qt::Key_PageDown);
        QVERIFY(table()->currentRow() > 10);
    }

    void theWholeJobByKeyboard()
    {
        // Heights and distance, first calculation by F9.
        QWidget* r = Form1->SpinEdit3;
        r->setFocus();
        Form1->SpinEdit3->selectAll();
        QTest::keyClicks(r, "30");
        key(r, Qt::Key_F9);
        QCOMPARE(Form1->StaticText8->text(), QString("0.298724499814012"));

        // The chart: Tab reaches "Use m", Space presses it.
        key(r, Qt::Key_M, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), Form5);
        QWidget* focus = QApplication::focusWidget();
        for (int i = 0; i < 3 && focus != useM(); ++i) {
            key(QApplication::focusWidget() ? QApplication::focusWidget() : Form5, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        QCOMPARE(focus, useM());
        key(useM(), Qt::Key_Space);
        QCOMPARE(Form1->Edit2->text(), QString("0.88"));
        QTRY_COMPARE(QApplication::activeWindow(), Form1);

        // The channel table: channel 21 by the arrow keys, Enter.
        key(Form1->Edit2, Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(QApplication::activeWindow(), Form3);
        while (table()->currentRow() < RowOf("21"))
            key(table(), Qt::Key_Down);
        key(table(), Qt::Key_Return);
        QCOMPARE(Form1->freq->text(), QString("474"));
        QTRY_COMPARE(QApplication::activeWindow(), Form1);

        // The second calculation, by Ctrl+Return.
        key(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(Form1->Label25->text(), QString("-31"));
    }
};

QTEST_MAIN(WholeJobTest)
#include "WholeJobTest.moc"
