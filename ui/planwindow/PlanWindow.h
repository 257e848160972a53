// SPDX-License-Identifier: GPL-3.0-or-later
// The reception plan window: the receiving site, a table of stations with
// their results, a summary and a chart; saved as a plan file, exported as
// PDF and CSV.
#pragma once

#include <QMainWindow>
#include <array>

#include "plan/Plan.h"
#include "ui/planwindow/PlanReport.h"
#include "ui/planwindow/PlanWindowFactory.h"

class Announcer;
class EditorKeyGuard;
class MarkedLineEdit;
class PlanChart;
class QSplitter;
class PlanModel;
class PlanSortModel;
class QAction;
class PlanTableView;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

class PlanWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlanWindow(PlanWindowInputs mainWindow, QWidget* parent = nullptr);
    ~PlanWindow() override;

    PlanModel* model() const { return model_; }
    QTableView* table() const;
    PlanChart* chart() const { return chart_; }
    QString filePath() const { return filePath_; }

    // Each asks before unsaved changes are lost and reports a failure in a box
    // that names the file; a plan that cannot be opened leaves the open one as it was.
    bool newPlan();
    bool openFile(const QString& path);
    bool saveTo(const QString& path);
    bool exportPdf(const QString& path);
    bool exportCsv(const QString& path);
    // True when there are no unsaved changes, or the user saved or dropped them.
    bool maybeSave();

public slots:
    void open();
    bool save();
    bool saveAs();
    void exportPdfAs();
    void exportCsvAs();
    void print();
    void addStation();
    void addFromMainWindow();
    void duplicateStation();
    void deleteStation();
    void moveStationUp();
    void moveStationDown();
    // The table back in the plan's order after sorting by a column.
    void showPlanOrder();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Reads the plan file into the window, unsaved changes or not.
    bool load(const QString& path);
    void buildMenus();
    QWidget* buildSite();
    QWidget* buildStations();
    QWidget* buildChart();
    QWidget* buildReportFields();
    void showReportFields();
    void restoreLayout();
    void saveLayout() const;
    PlanReportInfo reportInfo() const;
    QString exportName(const QString& suffix) const;
    void showSite();
    void takeSite();
    void updateTitle();
    void updateSummary();
    void fillRecentMenu();
    void showSortState();
    void fillSortMenu();
    // Rows of the plan (the model's), whatever order the table shows them in.
    int currentRow() const;
    void selectRow(int row, int column = -1);
    void showError(const QString& what, const QString& path, const QString& why);

    vexno::PlanSite newSite() const;

    PlanWindowInputs mainWindow_;
    PlanModel* model_;
    PlanSortModel* sorted_;  // what the table shows
    EditorKeyGuard* keyGuard_;
    std::array<MarkedLineEdit*, 4> siteEdits_{};
    QLineEdit* titleEdit_ = nullptr;
    QLineEdit* remarksEdit_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* separatorLabel_ = nullptr;
    PlanTableView* table_ = nullptr;
    PlanChart* chart_ = nullptr;
    QLabel* summary_ = nullptr;
    Announcer* announcer_ = nullptr;  // says the summary again after each change
    QMenu* recentMenu_ = nullptr;
    QMenu* sortMenu_ = nullptr;
    QAction* planOrder_ = nullptr;
    QList<QAction*> moveActions_;  // off while the table is sorted
    QList<QPushButton*> moveButtons_;
    QString filePath_;
};
