// SPDX-License-Identifier: GPL-3.0-or-later
// The reception plan window: the receiving site, a table of stations with
// their results, a summary and a chart; saved as a plan file, exported as
// PDF and CSV.
#pragma once

#include <QMainWindow>
#include <array>

#include "plan/Plan.h"
#include "ui/planwindow/PlanWindowFactory.h"

class PlanChart;
class PlanModel;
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
    QTableView* table() const { return table_; }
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
    void addStation();
    void addFromMainWindow();
    void duplicateStation();
    void deleteStation();
    void moveStationUp();
    void moveStationDown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildSite();
    QWidget* buildStations();
    void showSite();
    void takeSite();
    void updateTitle();
    void updateSummary();
    void fillRecentMenu();
    int currentRow() const;
    void selectRow(int row);
    void showError(const QString& what, const QString& path, const QString& why);

    vexno::PlanSite newSite() const;

    PlanWindowInputs mainWindow_;
    PlanModel* model_;
    std::array<QLineEdit*, 4> siteEdits_{};
    QLabel* separatorLabel_ = nullptr;
    QTableView* table_ = nullptr;
    PlanChart* chart_ = nullptr;
    QLabel* summary_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QString filePath_;
};
