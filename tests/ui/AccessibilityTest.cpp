// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the five windows, asked through Qt's
// accessibility interfaces: names and descriptions of the inputs and
// results, their labels, the buttons and menus it can press, and the
// reference windows' content as a table, a chart description and text.
#include <QAccessible>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "calc/NumberText.h"
#include "tests/ui/FindControl.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/common/Announcer.h"
#include "ui/common/ShownSeparator.h"
#include "ui/reference/ChannelTableData.h"
#include "ui/reference/ChannelTableView.h"
#include "ui/reference/HelpText.h"
#include "ui/reference/MChartCurves.h"
#include "ui/reference/MChartView.h"
#include "ui/widgets/OvalButton.h"
#include "ui/widgets/ResultText.h"
#include "ui/widgets/SpinEdit.h"

namespace {

// A control with no interface stops the whole run with qFatal, so later checks never use a null
// pointer.
QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QString Name(QObject* object)
{
    return Accessible(object)->text(QAccessible::Name);
}

// Names of the direct children, in order. Menu separators come out as empty names.
QStringList ChildNames(QAccessibleInterface* iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

// The labels a screen reader announces for a control.
QList<QObject*> LabelsOf(QObject* control)
{
    QList<QObject*> labels;
    // Each relation pairs an interface with its relation flags; the QObject behind each label is
    // kept.
    for (const auto& [label, relation] : Accessible(control)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

}  // namespace

// QtTest runs each private slot between init and cleanup, so every test gets a new main window
// with the separator set to ",".
class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    // Finds a child of the main window by object name, as T. The this-> in the calls is needed
    // where a local QString named control hides this member.
    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return FindControl<T>(form.get(), name);
    }

private slots:
    // Runs once, before any window is created, so every widget built afterwards is queried through
    // these interfaces.
    void initTestCase() { InstallAccessibleInterfaces(); }

    void init()
    {
        // Set before the form is built, so the numbers it shows use a comma. The chart test
        // changes the separator itself.
        vexno::SetDecimalSeparator(",");
        form = std::make_unique<TForm1>();
        form->show();
        // The accessibility states and rectangles checked below need a window that is actually
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void inputsAndResultsAreNamedByTheirLabels_data()
    {
        // Each input and result with the label beside it that shows its
        // symbol and the one that shows its unit (none for m and the ratios).
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("symbolLabel");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* control, const char* symbol, const char* unit, QAccessible::Role role) {
            QTest::newRow(control) << QString(control) << QString(symbol) << QString(unit) << role;
        };
        // Spin edits must report SpinBox, plain edits EditableText, and results StaticText.
        const QAccessible::Role spin = QAccessible::SpinBox, input = QAccessible::EditableText,
                                result = QAccessible::StaticText;
        // An empty label name means the control has no such label.
        row("SpinEdit1", "StaticText1", "Label1", spin);
        row("SpinEdit2", "StaticText2", "Label2", spin);
        row("SpinEdit3", "Label5", "Label8", spin);
        row("freq", "Label4", "Label7", spin);
        row("SpinEdit4", "Label10", "Label13", spin);
        row("Edit2", "Label11", "", input);
        row("Edit1", "Label18", "Label22", input);
        row("SpinEdit7", "Label20", "Label19", spin);
        row("SpinEdit8", "Label21", "Label24", spin);
        row("StaticText3", "StaticText4", "Label3", result);
        row("StaticText5", "Label6", "Label9", result);
        row("StaticText6", "Label16", "Label17", result);
        row("StaticText7", "Label12", "", result);
        row("StaticText8", "Label14", "", result);
        // The gain result has a unit label but no symbol label.
        row("Label25", "", "Label23", result);
    }
    void inputsAndResultsAreNamedByTheirLabels()
    {
        QFETCH(QString, control);
        QFETCH(QString, symbolLabel);
        QFETCH(QString, unitLabel);
        QFETCH(QAccessible::Role, role);

        QWidget* widget = this->control(control);
        QAccessibleInterface* iface = Accessible(widget);
        QCOMPARE(iface->role(), role);
        const QString name = iface->text(QAccessible::Name);
        const QString description = iface->text(QAccessible::Description);

        // "<symbol>, <meaning>[, <unit>]", in the window's own words; the
        // label "\/(h/H)" draws a root sign and is spoken as one.
        if (!symbolLabel.isEmpty()) {
            auto* symbol = this->control<QLabel>(symbolLabel);
            // For example, the caption "\/(h/H)" is spoken as "√(h/H)".
            const QString spoken = symbol->text().replace("\\/", "√");
            QVERIFY2(name.startsWith(spoken + ", "), qPrintable(name));
            // The label must be both a Label relation of the control and its buddy.
            QVERIFY(LabelsOf(widget).contains(symbol));
            QCOMPARE(symbol->buddy(), widget);
        }
        // Units are spoken in their standard spelling, whatever the caption.
        const QHash<QString, QString> spokenUnits = {{"Wt", "W"}, {"db", "dB"}, {"db/m", "dB/m"}};
        QString unit = unitLabel.isEmpty() ? QString() : this->control<QLabel>(unitLabel)->text();
        unit = spokenUnits.value(unit, unit);
        if (!unit.isEmpty())
            QVERIFY2(name.endsWith(", " + unit), qPrintable(name));
        // With a unit, "symbol, meaning, unit" holds at least two separators. Without one, at
        // least one.
        QVERIFY2(name.count(", ") >= (unit.isEmpty() ? 1 : 2), qPrintable(name));  // a meaning between them
        // The description must add something: it may not equal the name and must be longer than
        // half of it.
        QVERIFY2(description.size() > name.size() / 2 && description != name, qPrintable(description));
        // No caption gained a mnemonic letter.
        if (!symbolLabel.isEmpty())
            QVERIFY(!this->control<QLabel>(symbolLabel)->text().contains('&'));
    }

    void theIssuesExamplesReadAsAsked()
    {
        QCOMPARE(Name(control("SpinEdit1")), QString("H, transmitter antenna height, m"));
        QVERIFY(Accessible(control("SpinEdit1"))->text(QAccessible::Description).contains("metres"));
        QVERIFY(Name(control("Label25")).endsWith(", dB"));
        QVERIFY(Name(control("SpinEdit4")).endsWith(", W"));
        QVERIFY(Name(control("StaticText7")).startsWith("√(h/H), square root of h/H"));
        // The arrows of a spin box say which way they step.
        auto* spin = control<TSpinEdit>("SpinEdit1");
        QCOMPARE(Name(spin->button()->upButton()), QString("step up"));
        QCOMPARE(Name(spin->button()->downButton()), QString("step down"));
    }

    void resultsGiveTheirNumberAsText()
    {
        // A label with a name of its own hides its text from a screen
        // reader; the results must still read out their numbers.
        form->OvalButton1Click();
        for (int i = 0; i < vexno::kCalcResultCount; ++i) {
            ResultText* result = form->resultControl(vexno::CalcResult(i));
            QAccessibleInterface* iface = Accessible(result);
            QVERIFY(result->text() != "0");
            QCOMPARE(iface->text(QAccessible::Value), result->text());
            QAccessibleTextInterface* text = iface->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), result->text());
            // The number is read from the value and text interfaces, never from the name.
            QVERIFY(!iface->text(QAccessible::Name).contains(result->text()));
            QVERIFY(iface->state().readOnly);
        }
        // With the default inputs, the gain result reads "-143".
        QCOMPARE(Accessible(form->Label25)->text(QAccessible::Value), QString("-143"));
    }

    void spinBoxesAreSpinButtonsWithAValue()
    {
        auto* box = control<TSpinEdit>("SpinEdit1");
        QAccessibleInterface* iface = Accessible(box);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QVERIFY(iface->state().editable && iface->state().focusable);
        QAccessibleValueInterface* value = iface->valueInterface();
        QVERIFY(value);
        // The default H is 450, stepped by 1.
        QCOMPARE(value->currentValue().toInt(), 450);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        // Setting the value through the interface writes it into the box's text.
        value->setCurrentValue(451);
        QCOMPARE(box->text(), QString("451"));
        // Text as in a line edit: read, select, edit.
        QAccessibleTextInterface* text = iface->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QString("451"));
        // Selection 0 runs from offset 1 to 3 of "451", which is "51".
        text->setSelection(0, 1, 3);
        QCOMPARE(box->selectedText(), QString("51"));
        // "12m" is left as typed, not rejected.
        iface->editableTextInterface()->replaceText(0, 3, "12m");
        QCOMPARE(box->text(), QString("12m"));
        // A text that is not a whole number: the description says how it counts.
        const QString description = iface->text(QAccessible::Description);
        QVERIFY2(description.contains("antenna height"), qPrintable(description));
        QVERIFY2(description.endsWith("'12m' is not a whole number: it counts as 0."), qPrintable(description));
        // The value follows the same rule the description states: a text that is not a whole
        // number counts as 0.
        QCOMPARE(value->currentValue().toInt(), 0);
    }

    void notesAndTheRootLabelAreNamed()
    {
        QCOMPARE(Name(control("Memo1")), QString("Note on the gain"));
        QCOMPARE(Name(control("Memo2")), QString("Note on decimal separators"));
        QCOMPARE(Name(control("Label12")), QString("square root of h over H"));
    }

    void calculationsAreAnnouncedAsANotification()
    {
        // The announcer is a child of the form whose name becomes the sentence announced after
        // each calculation.
        auto* announcer = form->findChild<Announcer*>();
        QAccessibleInterface* iface = Accessible(announcer);
        QCOMPARE(iface->role(), QAccessible::Notification);
        form->OvalButton1Click();
        QCOMPARE(iface->text(QAccessible::Name), QString("Required gain: -143 dB."));
    }

    void bandButtonsAreNamedRadioButtons()
    {
        // Band IV,V, the fourth button, is the one checked at start.
        const QStringList names = {"band I", "band II", "band III", "band IV,V"};
        const QList<QRadioButton*> buttons = {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                                              form->RadioButton4};
        for (int i = 0; i < buttons.size(); ++i) {
            QAccessibleInterface* iface = Accessible(buttons[i]);
            QCOMPARE(iface->role(), QAccessible::RadioButton);
            QCOMPARE(iface->text(QAccessible::Name), names[i]);
            QVERIFY(!iface->text(QAccessible::Description).isEmpty());
            QCOMPARE(bool(iface->state().checked), i == 3);
        }
        // Choosing a band through the accessibility action checks it alone.
        QAccessibleActionInterface* choose = Accessible(form->RadioButton2)->actionInterface();
        QVERIFY(choose->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // Toggling band II checks it and clears band IV,V, as within one group.
        choose->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form->RadioButton2->isChecked());
        QVERIFY(!form->RadioButton4->isChecked());
    }

    void ovalButtonsArePressableButtonsWithoutFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Calculate!") << "OvalButton1"
                                    << "Calculate!";
        QTest::newRow("f?") << "OvalButton2"
                            << "f?";
        QTest::newRow("m?") << "OvalButton4"
                            << "m?";
    }
    void ovalButtonsArePressableButtonsWithoutFocus()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        auto* button = control<TOvalButton>(name);
        QAccessibleInterface* iface = Accessible(button);
        QCOMPARE(iface->role(), QAccessible::PushButton);
        QCOMPARE(iface->text(QAccessible::Name), caption);
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        // The oval buttons take no keyboard focus but can still be pressed through accessibility.
        QVERIFY(!iface->state().focusable);

        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions);
        // Press is the only action, and it carries no key binding.
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
        QSignalSpy clicks(button, &TOvalButton::clicked);
        // The press comes once the request has returned, as Qt's own buttons do.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 0);
        QTRY_COMPARE(clicks.size(), 1);
        // A disabled button ignores the press. The 50 ms wait gives any queued click time to
        // arrive.
        button->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        QCOMPARE(clicks.size(), 1);
    }

    void pressingCalculateThroughAccessibilityCalculates()
    {
        // A delayed press like this must still run the calculation, which QTRY waits for.
        Accessible(form->OvalButton1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(form->Label25->text(), QString("-143"));
    }

    void menusListTheirEntriesWithoutMnemonics()
    {
        QAccessibleInterface* bar = Accessible(form->menuBar());
        QCOMPARE(bar->role(), QAccessible::MenuBar);
        // The menu object File1 is shown as "Application". Empty names are separators.
        QCOMPARE(ChildNames(bar), QStringList({"Application", "Help"}));
        QCOMPARE(ChildNames(Accessible(form->File1)),
                 QStringList({"Calculate", "Copy Results", "", "TV Channels Table", "Choose m", "", "Reception Plan...",
                              "Recent Plans", "", "Exit"}));
        QCOMPARE(ChildNames(Accessible(form->Help1)), QStringList({"Help", "About"}));
        // Top-level menu names carry no accelerator, because their mnemonics are not spoken.
        for (int i = 0; i < bar->childCount(); ++i)
            QVERIFY(bar->child(i)->text(QAccessible::Accelerator).isEmpty());
        // The entries tell their shortcuts.
        QCOMPARE(Accessible(form->File1)->child(0)->text(QAccessible::Accelerator), QString("Ctrl+Return"));
        QCOMPARE(Accessible(form->Help1)->child(0)->text(QAccessible::Accelerator), QString("F1"));

        // Application > Calculate pressed by a screen reader.
        QAccessibleInterface* calculate = Accessible(form->File1)->child(0);
        // The calculation has finished by the time this press returns, so the result is checked at
        // once, with no wait.
        calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->Label25->text(), QString("-143"));
    }

    // ------------------------------------------------------------ reference windows

    void channelTableIsATableOfItsTexts()
    {
        // The channel table window, opened without blocking the test.
        TForm3 window;
        window.ShowModeless();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* picture = window.findChild<ChannelTableView*>("Image1");
        QAccessibleInterface* iface = Accessible(picture);
        QCOMPARE(iface->role(), QAccessible::Table);
        QCOMPARE(iface->text(QAccessible::Name), QString("TV channel table"));
        QAccessibleTableInterface* table = iface->tableInterface();
        QVERIFY(table);

        // The accessible table must have one row per data row, with seven columns.
        const QList<ChannelTableRow>& rows = ChannelTableRows();
        QCOMPARE(table->rowCount(), rows.size());
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->columnDescription(1), QString("TV Channel #"));
        QCOMPARE(table->columnDescription(2), QString("λ mid of channel, m"));
        QCOMPARE(table->columnDescription(6), QString("Carrier frequency, Audio MHz"));

        // Every cell where the table has it: a section title across all
        // seven columns, the FM rows' title across six, channel cells one
        // by one, each with the heading of its column.
        for (int r = 0; r < rows.size(); ++r) {
            const ChannelTableRow& row = rows[r];
            QStringList expected;  // text per column
            switch (row.kind) {
            // Section rows span all seven columns with one text. Split rows keep their first cell
            // and span the other six with the second. Channel rows have one cell per column.
            case ChannelTableRow::Kind::Section: expected = QStringList(7, row.cells[0]); break;
            case ChannelTableRow::Kind::Split:
                expected = QStringList{row.cells[0]} + QStringList(6, row.cells[1]);
                break;
            case ChannelTableRow::Kind::Channel: expected = row.cells; break;
            }
            for (int c = 0; c < 7; ++c) {
                QAccessibleInterface* cell = table->cellAt(r, c);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), expected[c]);
                QAccessibleTableCellInterface* place = cell->tableCellInterface();
                QCOMPARE(place->rowIndex(), r);
                // A spanning cell answers for every column it covers. For example, a section cell
                // at column 0 with extent 7 covers columns 0 to 6.
                QVERIFY(place->columnIndex() <= c && c < place->columnIndex() + place->columnExtent());
                QCOMPARE(cell->parent(), iface);
                // The cell's index among the table's children must lead back to the same
                // interface.
                QCOMPARE(iface->child(iface->indexOfChild(cell)), cell);
                QVERIFY(iface->rect().contains(cell->rect()));
            }
        }
        // Row 0 is a section, so (0,0) and (0,6) are one cell spanning seven columns.
        QCOMPARE(table->cellAt(0, 0)->tableCellInterface()->columnExtent(), 7);
        QCOMPARE(table->cellAt(0, 6), table->cellAt(0, 0));
        // Asking for a row past the end gives null, not a cell.
        QVERIFY(!table->cellAt(static_cast<int>(rows.size()), 0));

        // Channel 21 is found by its number, with its middle frequency.
        int channel21 = -1;
        // The last row whose channel cell reads "21" is kept.
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->cellAt(r, ChannelColumn)->text(QAccessible::Name) == "21")
                channel21 = r;
        }
        // Above 0, because row 0 is a section title, not a channel.
        QVERIFY(channel21 > 0);
        QAccessibleInterface* frequency = table->cellAt(channel21, FrequencyColumn);
        QCOMPARE(frequency->text(QAccessible::Name), QString("474"));
        // The frequency cell has exactly one header, and it is a ColumnHeader.
        const QList<QAccessibleInterface*> headers = frequency->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(headers[0]->text(QAccessible::Name), QString("f mid of channel, MHz"));

        // What the scroll box shows is on screen, the rest is not.
        QAccessibleInterface* first = table->cellAt(0, 0);
        QAccessibleInterface* last = table->cellAt(table->rowCount() - 1, 0);
        QVERIFY(!first->state().offscreen);
        QVERIFY(last->state().offscreen);
        QScrollBar* bar = window.findChild<QScrollArea*>("ScrollBox1")->verticalScrollBar();
        bar->setValue(bar->maximum());
        QVERIFY(first->state().offscreen);
        QVERIFY(!last->state().offscreen);
        // Hit-testing at the centre of the last cell's rectangle must find that same cell.
        QCOMPARE(iface->childAt(last->rect().center().x(), last->rect().center().y()), last);

        // The chosen row is the selected one, and follows the focus.
        QCOMPARE(table->selectedRowCount(), 0);
        picture->setFocus();
        // Selecting a row through the interface moves the view's current row to it. The selected
        // state then follows that row.
        QVERIFY(table->selectRow(channel21));
        QCOMPARE(picture->currentRow(), channel21);
        QCOMPARE(table->selectedRows(), QList<int>{channel21});
        QVERIFY(table->isRowSelected(channel21));
        QVERIFY(frequency->state().selected);
        QCOMPARE(frequency->state().focused, picture->hasFocus());
        QVERIFY(!first->state().selected);
    }

    void chartDescribesItsAxesAndCurves()
    {
        // The chart window is not shown; only its description is read.
        TForm5 window;
        auto* chart = window.findChild<MChartView*>("Image1");
        QAccessibleInterface* iface = Accessible(chart);
        QCOMPARE(iface->role(), QAccessible::Chart);
        QCOMPARE(iface->text(QAccessible::Name), QString("m chart"));

        // Written with the separator the user types m with.
        for (const QString separator : {",", "."}) {
            vexno::SetDecimalSeparator(separator.toStdString());
            const QString description = iface->text(QAccessible::Description);
            // Writes a number in the current separator, e.g. "0.86" becomes "0,86" under ",".
            const auto n = [&](const char* number) { return QString(number).replace(".", separator); };
            QVERIFY2(description.contains("R/r from 0 to 1") && description.contains("m from 0 to 1"),
                     qPrintable(description));
            const MChartCurves& curves = MChartCurves::Chart();
            for (qsizetype c = 0; c < curves.Count(); ++c) {
                // Curves 0 and 1 are headed √(h/H) 0.1 and 0.2, and any later curve 0.3. A
                // position above 0 means the heading was found after the opening text.
                const qsizetype from = description.indexOf("√(h/H) = " +
                                                           n(c == 0   ? "0.1"
                                                             : c == 1 ? "0.2"
                                                                      : "0.3") +
                                                           ":");
                QVERIFY2(from > 0, qPrintable(description));
                // Every point of the curve, in order.
                qsizetype at = from;
                for (const QPointF& point : curves.Points(c)) {
                    const QString text = QString("R/r %1, m %2")
                                             .arg(QString::number(point.x()), QString::number(point.y()))
                                             .replace(".", separator);
                    // Each search starts from the last match, so the points must appear in curve
                    // order.
                    at = description.indexOf(text, at);
                    QVERIFY2(at > 0, qPrintable(text + " missing in " + description));
                }
            }
            QVERIFY(description.contains("ends at R/r " + n("0.86") + ", m " + n("0.13")));
        }
    }

    void helpTextAndAboutBoxReadAsText()
    {
        // The help window's text must equal the help lines joined by newlines, and be read-only.
        TForm4 help;
        auto* memo = help.findChild<QPlainTextEdit*>("Memo1");
        QAccessibleInterface* text = Accessible(memo);
        QCOMPARE(text->text(QAccessible::Name), QString("help text"));
        QVERIFY(text->state().readOnly);
        QAccessibleTextInterface* content = text->textInterface();
        QCOMPARE(content->text(0, content->characterCount()), HelpLines().join('\n'));

        TAboutBox about;
        QStringList labels;
        // The about box's labels are read by their accessible names.
        for (QLabel* label : about.findChildren<QLabel*>())
            labels << Name(label);
        QVERIFY(labels.contains("Vexno Antenna Calculator"));
        QVERIFY(labels.contains("Version 0.9a"));
        // The picture must be a Graphic with a name of its own.
        QAccessibleInterface* picture = Accessible(about.findChild<QWidget*>("Image1"));
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
        QCOMPARE(Name(about.findChild<QWidget*>("OKButton")), QString("OK"));
    }

    void closeButtonsArePressable()
    {
        TForm3 table;
        TForm5 chart;
        // Both reference windows close through their "Close" oval button. QTRY waits because the
        // press is delivered after doAction returns.
        for (QWidget* window : {static_cast<QWidget*>(&table), static_cast<QWidget*>(&chart)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QAccessibleInterface* close = Accessible(window->findChild<TOvalButton*>("OvalButton1"));
            QCOMPARE(close->role(), QAccessible::PushButton);
            QCOMPARE(close->text(QAccessible::Name), QString("Close"));
            close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_VERIFY(!window->isVisible());
        }
    }
};

// QTEST_MAIN creates the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
