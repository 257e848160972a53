// SPDX-License-Identifier: GPL-3.0-or-later
// The program makes its plan window with a module it loads on first use:
// a missing or broken module is reported with the file and where it was
// looked for; the real one gives a window that computes as the program does.
#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "calc/NumberText.h"
#include "plan/PlanFile.h"
#include "plan/PlanTable.h"
#include "tests/ui/BoxAnswerer.h"
#include "ui/PlanMenu.h"
#include "ui/PlanModule.h"
#include "ui/Unit1.h"
#include "ui/common/ShownSeparator.h"
#include "ui/widgets/SpinEdit.h"

class PlanModuleTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir.isValid());
        vexno::SetDecimalSeparator(",");
    }

    void aMissingOrBrokenModuleIsReportedAndTheProgramGoesOn()
    {
        TForm1 form;
        form.show();
        QAction* entry = form.findChild<QAction*>(QStringLiteral("ReceptionPlan1"));
        QVERIFY(entry);

        SetPlanModuleDirectories({dir.path()});
        {
            BoxAnswerer answerer;
            entry->trigger();
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen[0].icon, QMessageBox::Warning);
            QVERIFY(answerer.seen[0].text.contains(QStringLiteral("The file vexno-plan-window.so is missing")));
            QVERIFY(answerer.seen[0].text.contains(dir.path()));
        }
        QVERIFY(!ExistingPlanWindow());

        QFile broken(dir.filePath(QString::fromLatin1(kPlanModuleName)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a shared object");
        broken.close();
        {
            BoxAnswerer answerer;
            QVERIFY(!ShowPlanWindow());
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY(answerer.seen[0].text.contains(broken.fileName() + QStringLiteral(" cannot be loaded: ")));
        }
        QVERIFY(PlanWindowMayClose());  // no window, nothing to save
    }

    void theModuleMakesAWindowThatComputesAsTheProgramDoes()
    {
        TForm1 form;
        form.show();
        form.SpinEdit2->setText(QStringLiteral("12"));  // h
        SetPlanModuleDirectories({QStringLiteral(VEXNO_PLAN_MODULE_BUILD_DIR)});
        form.findChild<QAction*>(QStringLiteral("ReceptionPlan1"))->trigger();
        QWidget* window = ExistingPlanWindow();
        QVERIFY(window);
        QCOMPARE(window->metaObject()->className(), "PlanWindow");
        QVERIFY(window->isVisible());
        // The main window's inputs and the program's separator cross into the module.
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Site_h"))->text(), QStringLiteral("12"));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("Site_beta"))->text(), QStringLiteral("0,1"));

        // The module's own copy of the calculation gives the program's digits.
        window->findChild<QPushButton*>(QStringLiteral("AddFromMainButton"))->click();
        vexno::CalcCase calcCase;
        calcCase.h = "12";
        calcCase.separator = ",";
        const vexno::CaseOutcome expected = vexno::RunCase(calcCase);
        QVERIFY(expected.results);
        const QAbstractItemModel* rows = window->findChild<QTableView*>(QStringLiteral("PlanTable"))->model();
        for (int i = 0; i < vexno::kCalcResultCount; ++i)
            QCOMPARE(rows->index(0, static_cast<int>(vexno::PlanColumn::r) + i).data().toString(),
                     QString::fromStdString((*expected.results)[static_cast<std::size_t>(i)]));

        // A plan named on the command line opens through the module; the
        // added station is unsaved, so the window asks first.
        vexno::Plan plan;
        plan.site = vexno::InitialSite(",");
        plan.stations = {vexno::InitialStation(",")};
        const QString path = dir.filePath(QStringLiteral("opened.vexplan"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(vexno::WritePlan(plan)));
        file.close();
        {
            BoxAnswerer answerer(QMessageBox::Discard);
            QCOMPARE(ShowPlanWindow(path), window);
            QCOMPARE(answerer.seen.size(), 1);
        }
        QCOMPARE(window->windowFilePath(), path);
        QVERIFY(PlanWindowMayClose());
        delete window;
    }
};

QTEST_MAIN(PlanModuleTest)
#include "PlanModuleTest.moc"
