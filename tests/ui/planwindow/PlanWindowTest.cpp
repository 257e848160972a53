// SPDX-License-Identifier: GPL-3.0-or-later
// The reception plan window as a user meets it: opened from the main
// window's menu, stations added and edited with their results in the row,
// saved, opened, exported, and nothing lost without asking.
#include <QAction>
#include <QChart>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QUndoStack>
#include <QUrl>
#include <QValueAxis>
#include <QXYSeries>

#include <sys/resource.h>

#include <csignal>

#include "calc/NumberText.h"
#include "plan/PlanFile.h"
#include "tests/ui/BoxAnswerer.h"
#include "ui/PlanMenu.h"
#include "ui/PlanModule.h"
#include "ui/Unit1.h"
#include "ui/Unit4.h"
#include "ui/common/Announcer.h"
#include "ui/common/Forms.h"
#include "ui/common/ShownSeparator.h"
#include "ui/planwindow/ChannelChoices.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanTableView.h"
#include "ui/planwindow/PlanWindow.h"
#include "ui/planwindow/PlanWindowMaker.h"
#include "ui/planwindow/RecentPlans.h"
#include "ui/reference/ChannelTableData.h"
#include "ui/reference/HelpText.h"
#include "ui/widgets/SpinEdit.h"

using vexno::PlanColumn;

namespace {

// Runs the application's event loop briefly: 0 means the program asked to
// quit, 7 that nobody did.
int QuitCodeWithin(int milliseconds)
{
    // Whichever exit comes first sets the code exec() returns. If the program asks to quit within
    // the interval, that code (0) comes back; otherwise the timer calls exit(7). For example,
    // QuitCodeWithin(300) with nothing asking to quit returns 7 after about 300 ms.
    QTimer noQuit;  // gone with the call, so it ends no later loop
    noQuit.setSingleShot(true);
    // qApp is the connection's context, so the lambda runs on the application's thread as long as
    // the timer lives.
    QObject::connect(&noQuit, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
    noQuit.start(milliseconds);
    // The tests themselves run outside any event loop, so this exec() is the only loop running
    // while it lasts, and a quit request from a window's command ends it.
    return QCoreApplication::exec();
}

}  // namespace

// Each test gets a fresh main window from init(). The plan window is made on demand through the
// linked-in maker, and cleanup() marks the plan saved before deleting it, so no box asks about
// unsaved changes. The helpers read the plan's model in plan order; shown() reads the table's
// model, which sorting may reorder.
class PlanWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // One directory serves every test, so files written by one test are still there for later
    // tests in the same run. QTemporaryDir removes it when the fixture is destroyed.
    QTemporaryDir dir;

    // Registered in initTestCase before any test opens a window. As a member it outlives every
    // window it makes during the run.
    PlanWindowMaker maker;  // the window linked in, in place of the program's module

    // Null until a plan window exists, and also null if the existing window is not a PlanWindow.
    // The helpers below dereference it, so a test must call ShowPlanWindow first.
    PlanWindow* window() const { return qobject_cast<PlanWindow*>(ExistingPlanWindow()); }
    // The model keeps stations in the plan's order, whatever order the table shows them in.
    PlanModel* model() const { return window()->model(); }
    QString cell(int row, PlanColumn column) const
    {
        // The row here is the station's index in the plan, not its row on screen; the display text
        // is read, not the edit text.
        return model()->index(row, static_cast<int>(column)).data().toString();
    }
    void edit(int row, PlanColumn column, const QString& text)
    {
        // True means the model took the text. What it then keeps may differ from what was typed,
        // for example "78 km" kept as "78" in the _data rows.
        QVERIFY(model()->setData(model()->index(row, static_cast<int>(column)), text));
    }
    // A cell as the table shows it, at the row the table shows it in.
    QModelIndex shown(int row, PlanColumn column) const
    {
        // This goes through the table's own model. After sorting, a shown row maps to another plan
        // row: in the sorting test, shown row 1 is "Station 2", which is the plan's third station.
        return window()->table()->model()->index(row, static_cast<int>(column));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives an empty array, so a missing file compares equal only
        // to an empty expectation.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The button is found by object name, so this depends on the window giving its buttons these
    // names.
    void click(const char* button) { window()->findChild<QPushButton*>(QString::fromLatin1(button))->click(); }
    // Reads the label's current text each time it is called, so it follows every recomputation.
    QString summary() const { return window()->findChild<QLabel*>(QStringLiteral("PlanSummary"))->text(); }

    // Everything the chart shows, line by line, to compare two drawings.
    static QStringList chartShows(const PlanChart& chart)
    {
        // The title and the screen-reader description come first, so a change in either shows up
        // as a difference.
        QStringList shown{chart.chart()->title(), chart.accessibleDescription()};
        // Each axis contributes its range and tick count, which covers both rescaling and
        // regridding.
        for (QAbstractAxis* axis : chart.chart()->axes()) {
            const auto* values = qobject_cast<QValueAxis*>(axis);
            shown << QStringLiteral("axis %1 to %2, %3 ticks")
                         .arg(values->min())
                         .arg(values->max())
                         .arg(values->tickCount());
        }
        for (QAbstractSeries* series : chart.chart()->series()) {
            const auto* xy = qobject_cast<QXYSeries*>(series);
            // Skipping empty series lets a redrawn chart that keeps spare curves compare equal to
            // a fresh chart that never made them.
            if (xy->count() == 0)
                continue;  // a curve kept for later use draws nothing
            QString points;
            for (const QPointF& point : xy->points())
                points += QStringLiteral(" %1,%2").arg(point.x()).arg(point.y());
            // One line per curve, for example "S1 [#rrggbb] 5,3 10,6": the name, the pen colour as
            // QColor::name() gives it, and every point in order.
            shown << xy->name() + QStringLiteral(" [") + xy->pen().color().name() + u']' + points;
        }
        // The marked dots are collected as " x,y" pairs.
        QString dots;
        for (const QPoint& point : chart.markedPoints())
            dots += QStringLiteral(" %1,%2").arg(point.x()).arg(point.y());
        // The "dots" line is always present, even with no marked points, so an empty marking still
        // compares.
        shown << QStringLiteral("dots") + dots;
        return shown;
    }

    // The main window's run for the row's texts must give the row's digits.
    void expectRowIsTheMainWindowsRun(int row)
    {
        // CaseOf builds from the site and the station the same case the main window would run with
        // those texts. RunCase then gives the digits that window would show.
        const vexno::Plan& plan = model()->plan();
        const vexno::CaseOutcome expected = vexno::RunCase(vexno::CaseOf(plan.site, plan.stations.at(row)));
        // A station that fails has no results, so only computing rows may be passed here.
        QVERIFY(expected.results);
        // The result columns start at PlanColumn::r and follow in result order: i = 0 is r, i = 1
        // the next column, up to kCalcResultCount of them.
        for (int i = 0; i < vexno::kCalcResultCount; ++i)
            QCOMPARE(cell(row, static_cast<PlanColumn>(static_cast<int>(PlanColumn::r) + i)),
                     QString::fromStdString((*expected.results)[i]));
    }

private slots:
    void initTestCase()
    {
        // Test mode moves QStandardPaths' writable locations to test directories, so recent plans
        // and saved window sizes stay out of the user's own locations.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        // This must happen before any test triggers the menu entry; otherwise ShowPlanWindow would
        // look for the module on disk.
        UsePlanWindowFactory(&maker);
    }

    void init()
    {
        // Every test starts with the comma separator, which expected texts such as "0,1", "1,5 kW"
        // and "0,3 km" rely on.
        vexno::SetDecimalSeparator(",");
        // A new main window for each test, so inputs typed in one test never reach the next test's
        // "Add from main" or new plan.
        form = std::make_unique<TForm1>();
        form->show();
        // Waiting for exposure makes focus, geometry and key events behave as they do for a shown
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup()
    {
        if (window()) {
            // Marking the plan saved first means deleting the window raises no unsaved-changes
            // box, which no answerer would be there to take.
            window()->model()->markSaved();
            delete window();
        }
        // The main window goes after the plan window, which read its inputs.
        form.reset();
    }

    void theMenuEntryMakesTheWindowOnFirstUse()
    {
        // Holds only because cleanup() deleted the window left by an earlier test.
        QVERIFY(!window());
        QAction* entry = form->findChild<QAction*>(QStringLiteral("ReceptionPlan1"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Reception Plan..."));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QVERIFY(form->File1->actions().contains(entry));
        // The entry sits in the File menu and comes before Exit.
        QVERIFY(form->File1->actions().indexOf(entry) < form->File1->actions().indexOf(form->Exit1));

        // The site is copied when the plan is created, so h has to be set before the first trigger
        // to be seen in it.
        form->SpinEdit2->setText(QStringLiteral("12"));  // h
        entry->trigger();
        QVERIFY(window());
        QVERIFY(window()->isVisible());
        // A new plan takes the site from the main window, in the program's separator.
        const vexno::PlanSite& site = model()->plan().site;
        QCOMPARE(site.h, "12");
        // The main window's default beta, written with the program's comma.
        QCOMPARE(site.beta, "0,1");
        QCOMPARE(site.separator, ",");
        QCOMPARE(window()->findChild<QLineEdit*>(QStringLiteral("Site_h"))->text(), QStringLiteral("12"));
        // A second use shows the same window.
        PlanWindow* first = window();
        // The second trigger shows the existing window instead of making a new one, so an open
        // plan is not replaced.
        entry->trigger();
        QCOMPARE(window(), first);
    }

    void stationsAreAddedEditedAndComputedInTheRow()
    {
        // With no path, this makes the window if there is none and shows it.
        ShowPlanWindow();
        form->SpinEdit1->setText(QStringLiteral("300"));  // H
        // The second band button gives band 2, which the Band column writes as "II".
        form->RadioButton2->setChecked(true);
        click("AddFromMainButton");
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(model()->plan().stations[0].H, "300");
        QCOMPARE(model()->plan().stations[0].band, 2);
        QCOMPARE(cell(0, PlanColumn::Band), QStringLiteral("II"));
        expectRowIsTheMainWindowsRun(0);

        click("AddButton");
        // R is set before the channel so the row can compute once f is known.
        edit(1, PlanColumn::R, QStringLiteral("40"));
        edit(1, PlanColumn::Channel, QStringLiteral("21"));  // the channel fills f and the band
        // Channel 21 gives f = 474 and band 4, set in a single edit.
        QCOMPARE(model()->plan().stations[1].f, "474");
        QCOMPARE(model()->plan().stations[1].band, 4);
        expectRowIsTheMainWindowsRun(1);

        // A failing station shows its error and explanation in its own row, no box.
        BoxAnswerer boxes;
        // H = 0 is an error: the row keeps no results, and the Notes cell carries both the message
        // and an icon in its decoration role.
        edit(1, PlanColumn::H, QStringLiteral("0"));
        QVERIFY(cell(1, PlanColumn::Gain).isEmpty());
        QVERIFY(cell(1, PlanColumn::Notes).contains(QStringLiteral("H must not be 0")));
        QVERIFY(!model()->index(1, static_cast<int>(PlanColumn::Notes)).data(Qt::DecorationRole).isNull());
        // A warning is a note in the row, the results are still there.
        edit(0, PlanColumn::R, QStringLiteral("0"));
        // R = 0 only warns: the note is set, and the row still computes the same digits as the
        // main window.
        QCOMPARE(cell(0, PlanColumn::Notes), QStringLiteral("R must be >0!"));
        expectRowIsTheMainWindowsRun(0);
        // Gives any queued message box time to appear before checking that none did.
        QTest::qWait(50);
        QVERIFY(boxes.seen.isEmpty());

        // The summary counts only stations that computed, here 1 of 2, and names the one that
        // failed.
        QVERIFY2(summary().contains(QStringLiteral("receives the 1 station that computed")), qPrintable(summary()));
        QVERIFY(summary().contains(QStringLiteral("Station 2 failed")));
        // The curve list holds plan indices, so {0} means station 1 alone.
        QCOMPARE(window()->chart()->curveStations(), (std::vector<int>{0}));  // a failed station draws no curve

        // Duplicate, reorder and delete follow the current row.
        window()->table()->setCurrentIndex(shown(0, PlanColumn::Name));
        // Duplicate inserts the copy right after the current row, so stations[1] is now the copy
        // with H = 300.
        click("DuplicateButton");
        QCOMPARE(model()->rowCount(), 3);
        QCOMPARE(model()->plan().stations[1].H, "300");
        // Down moves the current station (the copy at row 1) to row 2, and the current index
        // follows it. The failing station with H = 0 ends up at row 1.
        click("DownButton");
        QCOMPARE(window()->table()->currentIndex().row(), 2);
        QCOMPARE(model()->plan().stations[2].H, "300");
        QCOMPARE(model()->plan().stations[1].H, "0");
        // Deleting the current row, the copy at row 2, leaves the computing station 0 and the
        // failing station. The curves stay {0}.
        click("DeleteButton");
        QCOMPARE(model()->rowCount(), 2);
        QCOMPARE(window()->chart()->curveStations(), (std::vector<int>{0}));
        // Every one of these edits leaves the model and the window title marked as unsaved.
        QVERIFY(model()->isModified());
        QVERIFY(window()->isWindowModified());
    }

    void savingAndOpeningKeepThePlanByteForByte()
    {
        ShowPlanWindow();
        click("AddButton");
        // A non-ASCII name checks that UTF-8 survives the round trip, and "auto" that a
        // non-numeric m is kept as typed.
        edit(0, PlanColumn::Name, QStringLiteral("Tower Ä"));
        edit(0, PlanColumn::m, QStringLiteral("auto"));
        const QString file = path(QStringLiteral("a.vexplan"));
        QVERIFY(window()->saveTo(file));
        QVERIFY(!model()->isModified());
        const QByteArray saved = bytesOf(file);
        // The file holds exactly WritePlan's bytes for the model's plan, nothing added or
        // reformatted.
        QCOMPARE(saved, QByteArray::fromStdString(vexno::WritePlan(model()->plan())));
        // The saved path becomes the first entry in the recent list.
        QCOMPARE(RecentPlans().value(0), file);

        // Returns true with no box because the plan was just saved.
        QVERIFY(window()->newPlan());
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(window()->openFile(file));
        QCOMPARE(model()->plan().stations.at(0).name, "Tower Ä");
        QVERIFY(window()->saveTo(path(QStringLiteral("b.vexplan"))));
        // Opening and saving again under another name gives the same bytes, so reading loses
        // nothing that writing puts in.
        QCOMPARE(bytesOf(path(QStringLiteral("b.vexplan"))), saved);
        // The title follows the path of the last save.
        QVERIFY(window()->windowTitle().contains(QStringLiteral("b.vexplan")));
    }

    // A full disk: the kernel's file size limit makes the write fail for
    // real. The old file stays whole and the plan stays unsaved.
    void aFailedSaveKeepsTheOldFileAndTheUnsavedMark()
    {
        ShowPlanWindow();
        click("AddButton");
        const QString file = path(QStringLiteral("full.vexplan"));
        QVERIFY(window()->saveTo(file));
        // The size of this one-station file becomes the file size limit below.
        const QByteArray saved = bytesOf(file);
        // Twenty more stations make the next file larger than that limit.
        for (int i = 0; i < 20; ++i)
            click("AddButton");
        QVERIFY(window()->isWindowModified());
        BoxAnswerer boxes;
        {
            // With SIGXFSZ ignored, a write past RLIMIT_FSIZE fails with EFBIG ("File too large")
            // instead of ending the process, as POSIX defines.
            const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit previous{};
            ::getrlimit(RLIMIT_FSIZE, &previous);
            // Only the soft limit is lowered. The hard limit stays as it was, so the old value can
            // be set back.
            const rlimit small{static_cast<rlim_t>(saved.size()), previous.rlim_max};
            ::setrlimit(RLIMIT_FSIZE, &small);
            // Both results are only stored here and checked after the limit is restored, so a
            // failing check cannot leave the process with the small limit.
            const bool savedAgain = window()->saveTo(file);
            const bool exported = window()->exportCsv(path(QStringLiteral("full.csv")));
            ::setrlimit(RLIMIT_FSIZE, &previous);
            // The previous signal disposition comes back as well, so later tests run as before.
            std::signal(SIGXFSZ, previousSignal);
            QVERIFY(!savedAgain);
            QVERIFY(!exported);
        }
        // The file still holds the earlier save byte for byte.
        QCOMPARE(bytesOf(file), saved);
        // A failed export leaves no partial CSV behind.
        QVERIFY(!QFile::exists(path(QStringLiteral("full.csv"))));
        // The unsaved mark stays, since nothing was saved.
        QVERIFY(window()->isWindowModified());
        // One box for each failed write. The first names the file and carries the system's error
        // text.
        QCOMPARE(boxes.seen.size(), 2);
        QVERIFY(boxes.seen[0].text.contains(file));
        QVERIFY(boxes.seen[0].text.contains(QStringLiteral("File too large")));
    }

    void aFileThatIsNotAPlanLeavesTheOpenPlanAndSaysWhy()
    {
        ShowPlanWindow();
        click("AddButton");
        QVERIFY(window()->saveTo(path(QStringLiteral("keep.vexplan"))));
        // A saved plan with a file path is the state that a failed open must leave untouched.
        const vexno::Plan before = model()->plan();
        const QString bad = path(QStringLiteral("newer.vexplan"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Valid JSON of the plan format, but with a format version this program does not read.
        out.write(R"({"format":"vexno-plan","version":9,"site":{},"stations":[]})");
        out.close();
        BoxAnswerer boxes;
        QVERIFY(!window()->openFile(bad));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.contains(bad));
        QVERIFY(boxes.seen[0].text.contains(QStringLiteral("newer than this program reads")));
        // A missing file also fails with its own box, the second one.
        QVERIFY(!window()->openFile(path(QStringLiteral("missing.vexplan"))));
        QCOMPARE(boxes.seen.size(), 2);
        // After both failures the plan and its file path are exactly what they were.
        QCOMPARE(model()->plan(), before);
        QVERIFY(window()->filePath().endsWith(QStringLiteral("keep.vexplan")));
    }

    void unsavedChangesAreNotLostWithoutAsking()
    {
        ShowPlanWindow();
        click("AddButton");
        {
            // Cancel answers all three questions: the close, the new plan and the program's exit
            // check.
            BoxAnswerer cancel(QMessageBox::Cancel);
            // close() returns false when the user cancels, and the window stays open.
            QVERIFY(!window()->close());
            QVERIFY(window()->isVisible());
            // The new plan is refused as well, so the one station stays.
            QVERIFY(!window()->newPlan());
            QCOMPARE(model()->rowCount(), 1);
            QVERIFY(!PlanWindowMayClose());  // the program's Exit stays too
            QCOMPARE(cancel.seen.size(), 3);
            QVERIFY(cancel.seen[0].text.contains(QStringLiteral("not saved")));
        }
        {
            // Discard lets the close go ahead, after exactly one question.
            BoxAnswerer discard(QMessageBox::Discard);
            QVERIFY(window()->close());
            QCOMPARE(discard.seen.size(), 1);
        }
        // After the discard the model is empty and unmodified, so the program's exit check no
        // longer asks.
        QVERIFY(!model()->isModified());
        QCOMPARE(model()->rowCount(), 0);
        QVERIFY(PlanWindowMayClose());
    }

    void reportsAreWrittenAsPdfAndCsv()
    {
        ShowPlanWindow();
        click("AddButton");
        click("AddButton");
        QVERIFY(window()->exportCsv(path(QStringLiteral("plan.csv"))));
        const QByteArray csv = bytesOf(path(QStringLiteral("plan.csv")));
        // The CSV is exactly PlanCsv's text for the plan and its outcomes.
        QCOMPARE(csv, QByteArray::fromStdString(vexno::PlanCsv(model()->plan(), model()->outcomes())));
        // With the comma as the decimal separator, the fields are split by semicolons.
        QVERIFY(csv.contains("station;channel;"));  // the comma convention
        QVERIFY(window()->exportPdf(path(QStringLiteral("plan.pdf"))));
        const QByteArray pdf = bytesOf(path(QStringLiteral("plan.pdf")));
        QVERIFY(pdf.startsWith("%PDF-"));
        // The size check requires more than the text; together with the header, it shows the
        // chart's picture was written.
        QVERIFY(pdf.size() > 5000);  // text and the chart's picture
        BoxAnswerer boxes;
        // A directory that does not exist makes the export fail with one box naming the file.
        QVERIFY(!window()->exportCsv(path(QStringLiteral("no/such/dir/plan.csv"))));
        QCOMPARE(boxes.seen.size(), 1);
        QVERIFY(boxes.seen[0].text.contains(QStringLiteral("plan.csv")));
    }

    void newControlsHaveAccessibleNames()
    {
        ShowPlanWindow();
        // Each site field needs both a name and a description for screen readers.
        for (const char* name : {"Site_h", "Site_beta", "Site_fstar", "Site_L"}) {
            auto* edit = window()->findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY2(edit && !edit->accessibleName().isEmpty(), name);
            QVERIFY(!edit->accessibleDescription().isEmpty());
        }
        QCOMPARE(window()->findChild<QLineEdit*>(QStringLiteral("Site_beta"))->accessibleName(),
                 QStringLiteral("beta*"));
        QCOMPARE(window()->table()->accessibleName(), QStringLiteral("Stations"));
        auto* summaryLabel = window()->findChild<QLabel*>(QStringLiteral("PlanSummary"));
        // The label's accessible name is its own text, so a screen reader speaks the sentences,
        // and "Summary" is left for the description.
        QCOMPARE(summaryLabel->accessibleName(), summaryLabel->text());  // the sentences themselves
        QVERIFY(!summaryLabel->text().isEmpty());
        QCOMPARE(summaryLabel->accessibleDescription(), QStringLiteral("Summary"));
        QVERIFY(!window()->chart()->accessibleName().isEmpty());
        // No button may be icon-only; each must have text to be spoken.
        for (QPushButton* button : window()->findChildren<QPushButton*>())
            QVERIFY(!button->text().isEmpty());
        click("AddButton");
        // A new station starts with H = 450, and the cell speaks its column heading with the unit
        // before the value.
        QCOMPARE(model()->index(0, static_cast<int>(PlanColumn::H)).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("H, m: 450"));
        // After Add the new row's name is what one types next.
        QCOMPARE(window()->table()->currentIndex(), shown(0, PlanColumn::Name));
        // The accessible name follows the text once a station is added.
        QCOMPARE(summaryLabel->accessibleName(), summaryLabel->text());
        QVERIFY(window()->chart()->accessibleDescription().contains(QStringLiteral("Station 1 needs")));
        // Each change of the sentences is announced, and only a change.
        const auto* announcer = window()->findChild<Announcer*>();
        // The announcer's message matches the summary after Add, and again after the edit with P =
        // 0 changes it.
        QVERIFY(announcer);
        QCOMPARE(announcer->message(), summary());
        // P = 0 makes the only station fail, which changes the sentences and so calls for a new
        // announcement.
        edit(0, PlanColumn::P, QStringLiteral("0"));
        QVERIFY(summary().contains(QStringLiteral("Station 1 failed")));
        QCOMPARE(announcer->message(), summary());
    }

    // At scale 2 a 1280 x 1024 screen is 640 x 512: the window may be that
    // small, and scrolls what does not fit.
    void theWindowFitsAScreenAtScaleTwo()
    {
        ShowPlanWindow();
        // minimumSizeHint is the smallest size the layout asks for; the scroll areas let the
        // window take it.
        const QSize least = window()->minimumSizeHint();
        // 640 is the scaled width; 480 stays under the scaled height of 512.
        QVERIFY2(least.width() <= 640 && least.height() <= 480,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    }

    // The chart's figures as a table: a row per station with the distance
    // the chart places it at, then the least gain for all.
    void theChartDataTabListsWhatTheChartDraws()
    {
        ShowPlanWindow();
        auto* data = window()->findChild<QTableView*>(QStringLiteral("PlanChartData"));
        QVERIFY(data);
        // The table has its own name for screen readers, apart from the chart's name.
        QCOMPARE(data->accessibleName(), QStringLiteral("Chart data"));
        const QAbstractItemModel* rows = data->model();
        auto row = [rows](int r) {
            QStringList texts;
            for (int c = 0; c < rows->columnCount(); ++c)
                texts << rows->index(r, c).data().toString();
            return texts.join(u'|');
        };
        // With no stations, the table still has the single "least gain for all" row, with empty
        // cells.
        QCOMPARE(rows->rowCount(), 1);
        QCOMPARE(row(0), QStringLiteral("least gain for all|||"));
        click("AddButton");
        click("AddButton");
        // "40 km" is kept as 40, which the chart uses as the distance.
        edit(1, PlanColumn::R, QStringLiteral("40 km"));
        // P = 0 makes station 1 fail: its row keeps its R, has no r, and says "no result".
        edit(0, PlanColumn::P, QStringLiteral("0"));
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(row(0), QStringLiteral("Station 1|%1||no result").arg(cell(0, PlanColumn::R)));
        QCOMPARE(row(1), QStringLiteral("Station 2|40|%1|%2").arg(cell(1, PlanColumn::r), cell(1, PlanColumn::Gain)));
        // Only station 2 computed, so the least gain for all is its gain.
        QCOMPARE(row(2), QStringLiteral("least gain for all|||%1").arg(cell(1, PlanColumn::Gain)));
        // Only the computing station is marked, at x = 40, its distance.
        QVERIFY(window()->chart()->markedPoints() ==
                (QList<QPoint>{{40, window()->chart()->markedPoints().at(0).y()}}));
        // The gain cell speaks its heading with the unit, like the plan table's cells.
        QCOMPARE(rows->index(1, 3).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("gain, dB: ") + cell(1, PlanColumn::Gain));
        // Removing station 1 renumbers the rest, so the old station 2 is now the first row and is
        // named "Station 2" from its plan position.
        model()->removeStation(0);
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(row(0).section(u'|', 0, 1), QStringLiteral("Station 2|40"));
    }

    void cellTextsAreReadByTheMainWindowsRules_data()
    {
        // Each row types one text into station 1's column and states what the cell keeps and what
        // the notes say.
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");  // the text the cell keeps and computes with
        QTest::addColumn<QString>("note");  // what the row's notes say of it; empty when it is taken
        const auto col = [](PlanColumn c) { return static_cast<int>(c); };
        QTest::newRow("R with its unit") << col(PlanColumn::R) << "78 km"
                                         << "78"
                                         << "";
        QTest::newRow("R in metres") << col(PlanColumn::R) << "78000m"
                                     << "78"
                                     << "";
        QTest::newRow("R in metres, not whole km")
            << col(PlanColumn::R) << "500 m"
            << "500 m"
            << "R is '500 m', which is not a whole number: it counts as 0, so R = 1 km is used instead.";
        QTest::newRow("P in kW") << col(PlanColumn::P) << "20 kW"
                                 << "20000"
                                 << "";
        QTest::newRow("P in kW with a decimal") << col(PlanColumn::P) << "1,5 kW"
                                                << "1500"
                                                << "";
        QTest::newRow("P in MW") << col(PlanColumn::P) << "0,1 MW"
                                 << "100000"
                                 << "";
        QTest::newRow("P with the other separator") << col(PlanColumn::P) << "1.5 kW"
                                                    << "1.5 kW"
                                                    << "P is '1.5 kW', which is not a whole number: it counts as 0.";
        QTest::newRow("P in milliwatts") << col(PlanColumn::P) << "20 mW"
                                         << "20 mW"
                                         << "P is '20 mW', which is not a whole number: it counts as 0.";
        QTest::newRow("H in km") << col(PlanColumn::H) << "0,3 km"
                                 << "300"
                                 << "";
        QTest::newRow("H empty") << col(PlanColumn::H) << ""
                                 << ""
                                 << "H is empty, which is not a whole number: it counts as 0.";
        QTest::newRow("H with decimals") << col(PlanColumn::H) << "12,5"
                                         << "12,5"
                                         << "H is '12,5', which is not a whole number: it counts as 0.";
        QTest::newRow("f in GHz") << col(PlanColumn::f) << "0,6 GHz"
                                  << "600"
                                  << "";
        QTest::newRow("f in kHz")
            << col(PlanColumn::f) << "474 kHz"
            << "474 kHz"
            << "f is '474 kHz', which is not a whole number: it counts as 0, so f = 100 MHz is used instead.";
        QTest::newRow("m with the other separator")
            << col(PlanColumn::m) << "0.5"
            << "0.5"
            << "m is '0.5', which is not a number written with ',': the station cannot compute.";
        QTest::newRow("m auto") << col(PlanColumn::m) << "auto"
                                << "auto"
                                << "";
    }

    void cellTextsAreReadByTheMainWindowsRules()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, note);
        ShowPlanWindow();
        // Two stations, and only station 1's cell is edited.
        click("AddButton");
        click("AddButton");
        // A known name for station 1 lets the summary's mention of it be found.
        edit(0, PlanColumn::Name, QStringLiteral("Kalmberg"));
        edit(0, static_cast<PlanColumn>(column), typed);
        const QModelIndex index = model()->index(0, column);
        // EditRole gives the text the cell keeps, after any unit has been converted.
        QCOMPARE(index.data(Qt::EditRole).toString(), kept);
        // The mark role is set only when a note exists.
        QCOMPARE(index.data(PlanModel::InputMarkRole).toBool(), !note.isEmpty());
        QCOMPARE(model()->inputNote(0, static_cast<PlanColumn>(column)), note);
        if (note.isEmpty()) {
            // When the text is taken, the summary must not name this station among stations with
            // bad inputs; the check passes if either word is absent.
            QVERIFY(!summary().contains(QStringLiteral("Kalmberg")) || !summary().contains(QStringLiteral("Inputs")));
            return;
        }
        // The tooltip is the note itself, and the Notes cell begins with it.
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), note);
        QVERIFY(cell(0, PlanColumn::Notes).startsWith(note));
        // The summary names the station and says whether the least gain counts it.
        QVERIFY2(summary().contains(QStringLiteral("Inputs of Kalmberg are not what their columns take")),
                 qPrintable(summary()));
        // Whether the station still computed decides which wording the summary uses for the least
        // gain.
        const bool computed = model()->outcomes()[0].Computed();
        QVERIFY(summary().contains(computed ? QStringLiteral("the least gain includes")
                                            : QStringLiteral("the least gain leaves them out")));
    }

    void siteFieldsTakeUnitsAndMarkWhatTheyCannotTake()
    {
        ShowPlanWindow();
        click("AddButton");
        auto* h = window()->findChild<QLineEdit*>(QStringLiteral("Site_h"));
        auto* beta = window()->findChild<QLineEdit*>(QStringLiteral("Site_beta"));
        h->setText(QStringLiteral("12 m"));
        beta->setText(QStringLiteral("0,2 dB/m"));
        // The model takes a site field only on editingFinished; typing alone changes nothing.
        emit h->editingFinished();
        QCOMPARE(model()->plan().site.h, "12");
        QCOMPARE(model()->plan().site.beta, "0,2");
        // The field shows the number without the unit once it is taken, and the mark is cleared.
        QCOMPARE(h->text(), QStringLiteral("12"));
        QVERIFY(h->toolTip().isEmpty());
        h->setText(QStringLiteral("ten"));
        emit h->editingFinished();
        // A site text that is not taken stays in the field and is marked with the note as its
        // tooltip.
        QCOMPARE(h->toolTip(), QStringLiteral("h is 'ten', which is not a whole number: it counts as 0."));
        // The summary also says the site has a bad input.
        QVERIFY2(summary().contains(QStringLiteral("The site's h is not what it should be")), qPrintable(summary()));
    }

    void everyEditCanBeUndoneAndRedone()
    {
        ShowPlanWindow();
        // The model keeps every edit on this stack.
        QUndoStack* stack = model()->undoStack();
        // A copy of the empty plan, to compare against after everything is undone.
        const vexno::Plan empty = model()->plan();
        QVERIFY(!model()->isModified());
        click("AddButton");
        edit(0, PlanColumn::Name, QStringLiteral("A"));
        edit(0, PlanColumn::P, QStringLiteral("20 kW"));
        // Choosing a channel also sets f and band, yet it is one undo step.
        edit(0, PlanColumn::Channel, QStringLiteral("21"));  // one step, f and band with it
        window()->findChild<QLineEdit*>(QStringLiteral("Site_L"))->setText(QStringLiteral("30"));
        // The site's L is taken on editingFinished, as one step.
        emit window()->findChild<QLineEdit*>(QStringLiteral("Site_L"))->editingFinished();
        window()->table()->setCurrentIndex(shown(0, PlanColumn::Name));
        click("DuplicateButton");
        click("UpButton");
        click("AddFromMainButton");
        // Ten steps in all: add, name, P, channel, L, duplicate, up, add from main, delete, and
        // the title below.
        click("DeleteButton");
        auto* title = window()->findChild<QLineEdit*>(QStringLiteral("PlanTitle"));
        title->setText(QStringLiteral("Müller, Hauptstraße 1"));
        // The title is taken on editingFinished, as the tenth step.
        emit title->editingFinished();
        const vexno::Plan edited = model()->plan();
        QCOMPARE(edited.title, "Müller, Hauptstraße 1");
        QCOMPARE(edited.stations.size(), 2u);

        const int steps = stack->count();
        // Ten, as counted above, so each edit is exactly one command.
        QCOMPARE(steps, 10);
        for (int i = 0; i < steps; ++i)
            stack->undo();
        // Undoing all ten gives back the empty plan.
        QCOMPARE(model()->plan(), empty);
        // Back at the clean state, the plan counts as saved again.
        QVERIFY(!model()->isModified());
        // The title field follows the undo as well as the plan.
        QVERIFY(title->text().isEmpty());
        for (int i = 0; i < steps; ++i)
            stack->redo();
        // Redoing all ten gives the edited plan, and each row computes as the main window does.
        QCOMPARE(model()->plan(), edited);
        for (std::size_t row = 0; row < edited.stations.size(); ++row)
            expectRowIsTheMainWindowsRun(static_cast<int>(row));
        QVERIFY(model()->isModified());

        // The menu has it, with the standard keys.
        auto* undo = window()->findChild<QAction*>(QStringLiteral("EditUndo"));
        QVERIFY(undo && undo->isEnabled());
        // The menu action uses the platform's standard undo key.
        QCOMPARE(undo->shortcut(), QKeySequence(QKeySequence::Undo));
        undo->trigger();
        // One undo from the edited state takes back the title, the last step.
        QVERIFY(model()->plan().title.empty());
    }

    void stationKeysDoNothingWhileTyping()
    {
        ShowPlanWindow();
        window()->activateWindow();
        // Key events need the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        click("AddButton");
        const QModelIndex name = shown(0, PlanColumn::Name);
        window()->table()->setCurrentIndex(name);
        // Starts the editor of the name cell; it takes focus.
        window()->table()->edit(name);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText(QStringLiteral("Kalmberg Nord"));
        editor->setCursorPosition(0);
        // In a line edit, Ctrl+Delete deletes the next word, so "Kalmberg Nord" becomes "Nord".
        QTest::keyClick(editor, Qt::Key_Delete, Qt::ControlModifier);  // deletes the next word
        QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
        // Neither Ctrl+D nor Ctrl+Down duplicates or moves the station while the editor has focus.
        QTest::keyClick(editor, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(model()->rowCount(), 1);
        QCOMPARE(editor->text(), QStringLiteral("Nord"));

        auto* site = window()->findChild<QLineEdit*>(QStringLiteral("Site_h"));
        site->setFocus();
        // The same keys do nothing to the stations while the site field is being typed in.
        QTest::keyClick(site, Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(site, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(model()->rowCount(), 1);

        // Outside an editor the keys are the commands.
        window()->table()->setFocus();
        // With the table focused and not editing, Ctrl+D duplicates and Ctrl+Delete deletes the
        // current station.
        window()->table()->setCurrentIndex(name);
        QTest::keyClick(window()->table(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(model()->rowCount(), 2);
        QTest::keyClick(window()->table(), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(model()->rowCount(), 1);
    }

    void theReportHandsOverEveryNameAndNumberWhole()
    {
        // Without pdftotext the PDF's text cannot be read, so the test is skipped instead of
        // failing.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        ShowPlanWindow();
        vexno::Plan plan;
        plan.title = "Reception plan Kalmberg Süd";
        plan.remarks = "Customer: Anna Muster, Hauptstraße 12";
        plan.site = vexno::InitialSite(",");
        // Non-ASCII letters and a dash check that the PDF's text comes out as the same characters.
        const char* names[] = {"Kalmberg", "Hoher Kasten", "Sendeturm Köln – Süd", "Gaisberg", "Lichtenberg"};
        const char* distances[] = {"24", "41", "55", "63", "78"};
        for (int i = 0; i < 5; ++i) {
            vexno::PlanStation station = vexno::InitialStation(",");
            station.name = names[i];
            station.R = distances[i];
            station.m = "auto";
            plan.stations.push_back(station);
        }
        // Station 5 fails, so its result cells are empty, and an empty text is contained in any
        // text.
        plan.stations[4].H = "0";  // one fails
        // Station 4 is moved to 52 MHz in band 1.
        plan.stations[3].f = "52";
        plan.stations[3].band = 1;
        model()->setPlan(plan);
        const QString pdf = path(QStringLiteral("report.pdf"));
        QVERIFY(window()->exportPdf(pdf));
        QProcess extract;
        // -layout keeps table rows on one line each, and "-" sends the text to standard output.
        extract.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The process may run up to 30 seconds before the check fails.
        QVERIFY(extract.waitForFinished(30000));
        const QString text = QString::fromUtf8(extract.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Reception plan Kalmberg Süd")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Anna Muster, Hauptstraße 12")));
        QVERIFY(text.contains(QStringLiteral("Vexno Antenna Calculator")));
        // With five stations the report runs to two pages, and each page carries its number out of
        // the total.
        QVERIFY(text.contains(QStringLiteral("page 1 of 2")));
        QVERIFY(text.contains(QStringLiteral("page 2 of 2")));
        for (int i = 0; i < 5; ++i) {
            QVERIFY2(text.contains(QString::fromUtf8(names[i])), names[i]);
            // Every result cell must appear whole, so a number broken across lines or cut short
            // fails.
            for (const PlanColumn column : {PlanColumn::r, PlanColumn::hm1, PlanColumn::Ea, PlanColumn::RootHOverH,
                                            PlanColumn::ROverR, PlanColumn::Gain})
                QVERIFY2(text.contains(cell(i, column)), qPrintable(cell(i, column)));
        }
        // A station with m "auto" shows the m value the run actually used.
        QVERIFY(text.contains(QStringLiteral("auto: ") + QString::fromStdString(model()->outcomes()[0].mUsed)));
        // The chart is on the first page: the appendix starts the second.
        const QStringList pages = text.split(u'\f');
        // pdftotext separates pages with a form feed, so split() gives one entry per page.
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages[1].contains(QStringLiteral("Appendix")));
    }

    void addFromMainWindowKeepsAPickedChannel()
    {
        ShowPlanWindow();
        // The main window's frequency and channel are set together, as the channel table sets
        // them.
        form->UseFrequency(474, QStringLiteral("21"));  // as the channel table gives it
        click("AddFromMainButton");
        // The picked channel comes along with its frequency.
        QCOMPARE(model()->plan().stations.at(0).channel, "21");
        QCOMPARE(model()->plan().stations.at(0).f, "474");
        QCOMPARE(cell(0, PlanColumn::Channel), QStringLiteral("21"));
        // f typed over is no longer the channel's; typed back, it is again.
        form->freq->setText(QStringLiteral("480"));
        click("AddFromMainButton");
        // f = 480 is no longer channel 21's frequency, so the channel is left empty.
        QCOMPARE(model()->plan().stations.at(1).channel, "");
        QCOMPARE(model()->plan().stations.at(1).f, "480");
        form->freq->setText(QStringLiteral("474"));
        click("AddFromMainButton");
        // f back at 474 makes it channel 21 again.
        QCOMPARE(model()->plan().stations.at(2).channel, "21");
    }

    // Sorting changes the order the table shows, never the plan's; every
    // command still acts on the station the user sees.
    void columnsSortByAClickWithoutChangingThePlansOrder()
    {
        ShowPlanWindow();
        vexno::Plan plan;
        plan.site = vexno::InitialSite(",");
        const char* names[] = {"Station 10", "", "Station 2", "alpha"};
        // Compared as text, "900" would sort after "20000"; the checks below expect a numeric
        // order.
        const char* powers[] = {"10000", "900", "20000", "5000"};  // as text "900" sorts last
        for (int i = 0; i < 4; ++i) {
            plan.stations.push_back(vexno::InitialStation(","));
            plan.stations.back().name = names[i];
            plan.stations.back().P = powers[i];
        }
        // setPlan puts the stations in the order written, the order the plan keeps throughout.
        model()->setPlan(plan);
        auto* table = static_cast<PlanTableView*>(window()->table());
        QHeaderView* header = table->horizontalHeader();
        const auto clickHeading = [](QHeaderView* heading, PlanColumn column) {
            const int section = static_cast<int>(column);
            // The click lands in the middle of the section, which sorts the table as a user's
            // click does.
            QTest::mouseClick(heading->viewport(), Qt::LeftButton, {},
                              QPoint(heading->sectionViewportPosition(section) + heading->sectionSize(section) / 2,
                                     heading->height() / 2));
        };
        const auto shownColumn = [&](PlanColumn column) {
            QStringList texts;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                texts << shown(row, column).data(Qt::EditRole).toString();
            return texts;
        };
        auto* up = window()->findChild<QPushButton*>(QStringLiteral("UpButton"));
        auto* planOrder = window()->findChild<QAction*>(QStringLiteral("StationPlanOrder"));
        // In the plan's own order there is nothing for the Plan Order command to do, so it is off.
        QVERIFY(!planOrder->isEnabled());

        // P by its value, then the other way round, then the plan's order again.
        clickHeading(header, PlanColumn::P);
        // The first click sorts ascending by value: 900, 5000, 10000, 20000.
        QCOMPARE(shownColumn(PlanColumn::P), QStringList({"900", "5000", "10000", "20000"}));
        // Moving is disabled while the table is sorted, and the tooltip points to the Plan Order
        // command.
        QVERIFY(!up->isEnabled());
        QVERIFY(up->toolTip().contains(QStringLiteral("Plan Order")));
        QVERIFY(planOrder->isEnabled());
        clickHeading(header, PlanColumn::P);
        // The second click reverses the order.
        QCOMPARE(shownColumn(PlanColumn::P), QStringList({"20000", "10000", "5000", "900"}));
        clickHeading(header, PlanColumn::P);
        // The third click gives the plan's order back and turns the sorting off.
        QCOMPARE(shownColumn(PlanColumn::P), QStringList({"10000", "900", "20000", "5000"}));
        QVERIFY(up->isEnabled());
        QVERIFY(!planOrder->isEnabled());

        // The frozen names' heading sorts too: as a person sorts names, the empty one last.
        clickHeading(table->frozenNames()->horizontalHeader(), PlanColumn::Name);
        // Case is ignored, numbers compare as numbers ("Station 2" before "Station 10"), and the
        // empty name comes last.
        QCOMPARE(shownColumn(PlanColumn::Name), QStringList({"alpha", "Station 2", "Station 10", ""}));
        // The frozen names view has its own header, where the name column is section 0.
        QCOMPARE(table->frozenNames()->horizontalHeader()->sortIndicatorSection(), 0);
        // Sorting left the plan's order unchanged.
        QCOMPARE(model()->plan(), plan);

        // Edit, duplicate and delete the shown row 1, "Station 2": the plan's third.
        QVERIFY(table->model()->setData(shown(1, PlanColumn::P), QStringLiteral("1 kW")));
        // The edit made through shown row 1 reaches the plan's third station; "1 kW" is kept as
        // 1000.
        QCOMPARE(model()->plan().stations[2].P, "1000");
        table->setCurrentIndex(shown(1, PlanColumn::Name));
        click("DuplicateButton");
        QCOMPARE(model()->plan().stations.size(), 5u);
        // The copy is placed right after its original in the plan, at index 3, and becomes the
        // current row.
        QCOMPARE(model()->plan().stations[3].name, "Station 2");
        QCOMPARE(table->currentIndex().data().toString(), QStringLiteral("Station 2"));
        click("DeleteButton");  // the copy
        QCOMPARE(model()->plan().stations.size(), 4u);
        // The copy is gone, and the original is still third in the plan.
        QCOMPARE(model()->plan().stations[2].name, "Station 2");
        // The current row moves to the next row shown, which is "Station 10" in name order.
        QCOMPARE(table->currentIndex().data().toString(), QStringLiteral("Station 10"));  // shown next
        table->setCurrentIndex(shown(1, PlanColumn::Name));
        click("DeleteButton");
        QCOMPARE(model()->plan().stations.size(), 3u);
        // Deleting shown row 1 removes the original "Station 2".
        for (const vexno::PlanStation& station : model()->plan().stations)
            QVERIFY(station.name != "Station 2");
        // Moving is the plan's order, which a sorted table does not show.
        click("UpButton");
        // Neither the button nor Ctrl+Up moves anything while the table is sorted.
        QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(model()->plan().stations.size(), 3u);
        // Four steps: the edit, the duplicate and two deletes; the move attempts added none.
        QCOMPARE(model()->undoStack()->count(), 4);
        while (model()->undoStack()->canUndo())
            model()->undoStack()->undo();
        // Undoing all four gives back the plan exactly as it was set.
        QCOMPARE(model()->plan(), plan);

        planOrder->trigger();
        // Plan Order clears the sort indicator, so the table shows the plan's order again.
        QCOMPARE(header->sortIndicatorSection(), -1);
        QCOMPARE(shownColumn(PlanColumn::Name), QStringList({"Station 10", "", "Station 2", "alpha"}));
        // The table's order never reaches the file.
        QVERIFY(window()->saveTo(path(QStringLiteral("sorted.vexplan"))));
        // Saving while sorted would have written this same file too; the file has WritePlan's
        // bytes for the original plan.
        QCOMPARE(bytesOf(path(QStringLiteral("sorted.vexplan"))), QByteArray::fromStdString(vexno::WritePlan(plan)));
    }

    void aPlanFileDroppedOnEitherWindowOpens()
    {
        const auto write = [this](const QString& name, const char* station) {
            vexno::Plan plan;
            plan.site = vexno::InitialSite(",");
            plan.stations = {vexno::InitialStation(",")};
            plan.stations[0].name = station;
            QFile out(path(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The file is closed when `out` goes out of scope at the end of the lambda, before any
            // drop reads it.
            out.write(QByteArray::fromStdString(vexno::WritePlan(plan)));
        };
        write(QStringLiteral("dropped1.vexplan"), "First");
        write(QStringLiteral("dropped2.vexplan"), "Second");
        // A file manager offers the file's path as text too, which a text box would take.
        const auto drop = [](QWidget* target, const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            // The path is also given as text, the form a text box would accept.
            data.setText(file);
            const QPoint at = target->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &dropped);
            // A drop counts only when both the enter event and the drop event are accepted.
            return enter.isAccepted() && dropped.isAccepted();
        };

        const QString typed = form->SpinEdit1->text();
        // The drop on the main window's input opens the plan window, making it if needed.
        QVERIFY(drop(form->SpinEdit1, path(QStringLiteral("dropped1.vexplan"))));
        // QTRY waits in case the file opens later than the drop event returns.
        QTRY_VERIFY(window() && window()->filePath() == path(QStringLiteral("dropped1.vexplan")));
        QCOMPARE(model()->plan().stations.at(0).name, "First");
        // The input did not take the path as text.
        QCOMPARE(form->SpinEdit1->text(), typed);

        auto* site = window()->findChild<QLineEdit*>(QStringLiteral("Site_h"));
        const QString siteText = site->text();
        QVERIFY(drop(site, path(QStringLiteral("dropped2.vexplan"))));
        QTRY_COMPARE(window()->filePath(), path(QStringLiteral("dropped2.vexplan")));
        QCOMPARE(model()->plan().stations.at(0).name, "Second");
        // The site field also opens the second plan instead of taking its path as text.
        QCOMPARE(site->text(), siteText);
    }

    void f1ShowsThePlansHelpWithItsKeys()
    {
        TForm4 help;
        // The help window is reached through the global Form4, so it points here for the test.
        Form4 = &help;
        // The guard clears Form4 before `help` is destroyed, so no stale pointer remains.
        const auto forget = qScopeGuard([] { Form4 = nullptr; });
        ShowPlanWindow();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // F1 in the table opens the help at the plan section.
        QTest::keyClick(window()->table(), Qt::Key_F1);
        QVERIFY(help.isVisible());
        auto* memo = help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // The cursor stands on the first line of the plan section.
        QCOMPARE(memo->textCursor().blockNumber(), PlanHelpLine());
        QVERIFY(memo->textCursor().block().text().startsWith(QStringLiteral("RECEPTION PLAN")));
        // The plan section's first line is at the top of the view, not just somewhere on screen.
        QCOMPARE(memo->cursorForPosition(QPoint(4, 4)).blockNumber(), PlanHelpLine());  // the section on top

        // Every key of the window's commands is in the section, as this platform writes it.
        const QString section = HelpLines().mid(PlanHelpLine()).join(u'\n');
        int keys = 0;
        for (const QAction* action : window()->findChildren<QAction*>()) {
            if (action->shortcut().isEmpty())
                continue;
            ++keys;
            // The shortcut is written as this platform shows it, so the check fits the help text
            // the platform uses.
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            // Each key must start a line of the section and be followed by " - ".
            QVERIFY2(section.contains(u'\n' + key + QStringLiteral(" - ")), qPrintable(key));
        }
        // At least 13 commands have keys, so a window that lost its keys cannot pass.
        QVERIFY2(keys >= 13, qPrintable(QString::number(keys)));
    }

    void quitIsTheProgramsExitAndAsksFirst()
    {
        ShowPlanWindow();
        auto* quit = window()->findChild<QAction*>(QStringLiteral("PlanQuit"));
        QVERIFY(quit);
        // Quit uses the platform's standard quit key.
        QCOMPARE(quit->shortcut(), QKeySequence(QKeySequence::Quit));
        click("AddButton");
        {
            BoxAnswerer cancel(QMessageBox::Cancel);
            quit->trigger();
            // Quit asks first about the unsaved station.
            QCOMPARE(cancel.seen.size(), 1);
            QVERIFY(cancel.seen[0].text.contains(QStringLiteral("not saved")));
            QCOMPARE(model()->rowCount(), 1);
            // After Cancel, nothing asks the event loop to quit, so the timer's 7 comes back.
            QCOMPARE(QuitCodeWithin(300), 7);
        }
        // The end of an event loop took the window with it, as at the program's end.
        ShowPlanWindow();
        click("AddButton");
        // A size above the minimum hint, which the window can take and which the next window must
        // restore.
        const QSize size(window()->minimumSizeHint().width() + 37, 420);
        window()->resize(size);
        BoxAnswerer discard(QMessageBox::Discard);
        window()->findChild<QAction*>(QStringLiteral("PlanQuit"))->trigger();
        // Discard lets the quit go ahead after one question.
        QCOMPARE(discard.seen.size(), 1);
        // 0 means the program asked the event loop to quit.
        QCOMPARE(QuitCodeWithin(5000), 0);
        // Open at the end, the window comes back next time as it was.
        ShowPlanWindow();
        // The window made afresh comes back at the size the closed one had.
        QCOMPARE(window()->size(), size);
    }

    void channelChoicesGiveTheChannelTablesFrequency()
    {
        int channels = 0;
        for (const ChannelTableRow& row : ChannelTableRows()) {
            // Only channel rows that have all their columns are compared.
            if (row.kind != ChannelTableRow::Kind::Channel || row.cells.size() < ChannelColumnCount)
                continue;
            if (const ChannelChoice* choice = FindChannel(row.cells[ChannelColumn].trimmed())) {
                // The choice's frequency is the middle frequency the channel table gives for that
                // row.
                QCOMPARE(std::optional<int>(choice->frequency), MiddleFrequencyMHz(row));
                ++channels;
            }
        }
        // More than 40 channels were found, so the comparison covered more than a few rows.
        QVERIFY(channels > 40);
        QCOMPARE(FindChannel(QStringLiteral("1"))->frequency, 52);  // 52,5 to even
    }

    void aLargePlanDrawsTheCurvesThatDecideTheAntenna()
    {
        ShowPlanWindow();
        vexno::Plan plan;
        plan.site = vexno::InitialSite(",");
        for (int i = 0; i < 30; ++i) {
            plan.stations.push_back(vexno::InitialStation(","));
            // R runs 5, 8, 11, …, 92 km, so the last stations need the most gain.
            plan.stations.back().R = std::to_string(5 + 3 * i);  // farther needs more gain
        }
        model()->setPlan(plan);
        std::vector<int> farthest;
        for (int i = 30 - PlanChart::kCurveLimit; i < 30; ++i)
            farthest.push_back(i);
        // Only kCurveLimit curves are drawn: those of the stations that need the most gain, here
        // the last ones.
        QCOMPARE(window()->chart()->curveStations(), farthest);
        // Every station is still marked as a dot, and the title says so.
        QVERIFY(window()->chart()->chart()->title().contains(QStringLiteral("every station is marked")));
        // A near station that comes to need the most gain takes a curve.
        edit(0, PlanColumn::P, QStringLiteral("1"));
        // That station takes a curve, at the front of the list.
        QCOMPARE(window()->chart()->curveStations().front(), 0);
        // The curve count stays at the limit, so another station lost its curve.
        QCOMPARE(window()->chart()->curveCount(), PlanChart::kCurveLimit);
    }

    // The chart and the summary follow each edit by redrawing what it
    // changed; after any sequence of edits they show what drawing the
    // whole plan afresh shows.
    void editsShowWhatAFullDrawingShows()
    {
        ShowPlanWindow();
        vexno::Plan plan;
        plan.site = vexno::InitialSite(",");
        for (int i = 0; i < 30; ++i) {
            plan.stations.push_back(vexno::InitialStation(","));
            plan.stations.back().name = "S" + std::to_string(i + 1);
            // R varies as 5 + (7i mod 60): for i = 1, R is 12 km.
            plan.stations.back().R = std::to_string(5 + (i * 7) % 60);
            // H varies as 150 + (37i mod 300): for i = 1, H is 187 m.
            plan.stations.back().H = std::to_string(150 + (i * 37) % 300);  // a curve of its own
        }
        model()->setPlan(plan);
        // Changes the site's h through the model, as an undoable edit.
        auto site = [this](std::string h) {
            vexno::PlanSite changed = model()->plan().site;
            changed.h = std::move(h);
            model()->setSite(changed);
        };
        QUndoStack* undo = model()->undoStack();
        // The steps build on each other, and each is checked against a fresh drawing right after
        // it runs.
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"a far station comes near", [&] { edit(3, PlanColumn::R, QStringLiteral("2")); }},
            {"a near station needs the most", [&] { edit(0, PlanColumn::P, QStringLiteral("1")); }},
            {"a chosen station fails", [&] { edit(0, PlanColumn::P, QStringLiteral("0")); }},
            {"a chosen station is renamed", [&] { edit(8, PlanColumn::Name, QStringLiteral("Kalmberg")); }},
            {"the site", [&] { site("25"); }},
            {"a station added", [&] { model()->insertStation(2, plan.stations[5]); }},
            {"a station deleted", [&] { model()->removeStation(7); }},
            {"a station moved", [&] { model()->moveStation(5, +1); }},
            {"two undone", [&] { undo->undo(), undo->undo(); }},
            {"one redone", [&] { undo->redo(); }},
            {"all undone", [&] { undo->setIndex(0); }},
        };
        // Each step's name is shown if that step leaves the summary empty.
        for (const auto& [what, step] : steps) {
            step();
            // A new model and chart given the current plan draw everything from scratch.
            PlanModel fresh;
            fresh.setPlan(model()->plan());
            const PlanChart freshChart(&fresh);
            // The incremental chart must show exactly what the fresh chart does, line by line.
            QCOMPARE(chartShows(*window()->chart()), chartShows(freshChart));
            QCOMPARE(summary(), fresh.summaryText());
            QVERIFY2(!summary().isEmpty(), what);
        }
        // setIndex(0) undid every edit, so the plan is the one set at the start.
        QCOMPARE(model()->plan(), plan);
    }

    void theCommandLinePathOpensThePlan()
    {
        vexno::Plan plan;
        // The plan is written with the point as separator, while the program uses the comma.
        plan.site = vexno::InitialSite(".");
        plan.stations = {vexno::InitialStation(".")};
        const QString file = path(QStringLiteral("cli.vexplan"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(vexno::WritePlan(plan)));
        out.close();
        // Opening a path makes the window if needed and loads the plan.
        ShowPlanWindow(file);
        QCOMPARE(model()->plan(), plan);
        // The plan and its path both come from the file.
        QCOMPARE(window()->filePath(), file);

        // The main window's m ("0,63" here) comes in with the plan's separator.
        click("AddFromMainButton");
        QCOMPARE(model()->plan().stations.at(1).m, "0.63");
        // The converted m computes in the point-separated plan.
        QVERIFY(model()->outcomes().at(1).Computed());
    }
};

// QTEST_MAIN makes a QApplication and runs the slots in declaration order, with init and cleanup
// around each test.
QTEST_MAIN(PlanWindowTest)
#include "PlanWindowTest.moc"
