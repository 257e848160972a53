// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include "calc/Quantities.h"
#include "plan/PlanFile.h"
#include "plan/WholeFileWrite.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanDelegate.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanReport.h"
#include "ui/planwindow/PlanTextValidator.h"
#include "ui/planwindow/RecentPlans.h"

namespace {

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The four site inputs, in the order the window shows them.
constexpr std::array<vexno::CalcInput, 4> kSiteInputs = {vexno::CalcInput::h, vexno::CalcInput::betaStar,
                                                         vexno::CalcInput::fStar, vexno::CalcInput::L};

std::string& SiteText(vexno::PlanSite& site, std::size_t at)
{
    switch (at) {
    case 0: return site.h;
    case 1: return site.beta;
    case 2: return site.fstar;
    default: return site.L;
    }
}

const QString kFileFilter = QStringLiteral("Reception plans (*.%1);;All files (*)").arg(Q(vexno::kPlanExtension));

// Writes the bytes whole or not at all. Not QSaveFile: it renames its
// temporary file into place even when the buffered data failed to reach it.
QString WriteAtomically(const QString& path, const QByteArray& bytes)
{
    return QString::fromStdString(vexno::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                                        std::string_view(bytes.constData(), bytes.size())));
}

}  // namespace

PlanWindow::PlanWindow(PlanWindowInputs mainWindow, QWidget* parent)
    : QMainWindow(parent), mainWindow_(std::move(mainWindow)), model_(new PlanModel(this))
{
    setObjectName(QStringLiteral("PlanWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildSite());
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("PlanSplitter"));
    splitter->addWidget(buildStations());
    chart_ = new PlanChart(model_, splitter);
    splitter->addWidget(chart_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({560, 540});
    layout->addWidget(splitter, 1);
    summary_ = new QLabel(central);
    summary_->setObjectName(QStringLiteral("PlanSummary"));
    summary_->setAccessibleName(tr("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(summary_);
    setCentralWidget(central);
    resize(1100, 640);

    connect(model_, &PlanModel::summaryChanged, this, &PlanWindow::updateSummary);
    connect(model_, &PlanModel::modifiedChanged, this, &PlanWindow::updateTitle);

    vexno::Plan plan;
    plan.site = newSite();
    model_->setPlan(std::move(plan));
    showSite();
    updateTitle();
}

PlanWindow::~PlanWindow()
{
    // QWidget's destructor hides the window, which takes the focus from a
    // site edit; its editingFinished must not reach this half-destroyed window.
    for (QLineEdit* edit : siteEdits_)
        if (edit)
            edit->disconnect(this);
}

vexno::PlanSite PlanWindow::newSite() const
{
    return mainWindow_.site ? mainWindow_.site() : vexno::InitialSite(".");
}

void PlanWindow::buildMenus()
{
    QMenu* planMenu = menuBar()->addMenu(tr("&Plan"));
    planMenu->setObjectName(QStringLiteral("PlanMenu"));
    auto add = [this](QMenu* menu, const QString& text, const char* name, QKeySequence keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(planMenu, tr("&New"), "PlanNew", QKeySequence::New, [this] { newPlan(); });
    add(planMenu, tr("&Open..."), "PlanOpen", QKeySequence::Open, &PlanWindow::open);
    recentMenu_ = planMenu->addMenu(tr("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("PlanRecent"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &PlanWindow::fillRecentMenu);
    add(planMenu, tr("&Save"), "PlanSave", QKeySequence::Save, &PlanWindow::save);
    add(planMenu, tr("Save &As..."), "PlanSaveAs", QKeySequence::SaveAs, &PlanWindow::saveAs);
    planMenu->addSeparator();
    add(planMenu, tr("Export &PDF..."), "PlanExportPdf", QKeySequence(), &PlanWindow::exportPdfAs);
    add(planMenu, tr("Export &CSV..."), "PlanExportCsv", QKeySequence(), &PlanWindow::exportCsvAs);
    planMenu->addSeparator();
    add(planMenu, tr("&Close"), "PlanClose", QKeySequence::Close, &QWidget::close);

    QMenu* stationMenu = menuBar()->addMenu(tr("&Station"));
    stationMenu->setObjectName(QStringLiteral("StationMenu"));
    add(stationMenu, tr("&Add"), "StationAdd", QKeySequence(Qt::CTRL | Qt::Key_Insert), &PlanWindow::addStation);
    add(stationMenu, tr("Add from &Main Window"), "StationAddFromMain", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
        &PlanWindow::addFromMainWindow);
    add(stationMenu, tr("&Duplicate"), "StationDuplicate", QKeySequence(Qt::CTRL | Qt::Key_D),
        &PlanWindow::duplicateStation);
    add(stationMenu, tr("De&lete"), "StationDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete),
        &PlanWindow::deleteStation);
    add(stationMenu, tr("Move &Up"), "StationUp", QKeySequence(Qt::CTRL | Qt::Key_Up), &PlanWindow::moveStationUp);
    add(stationMenu, tr("Move Do&wn"), "StationDown", QKeySequence(Qt::CTRL | Qt::Key_Down),
        &PlanWindow::moveStationDown);
}

QWidget* PlanWindow::buildSite()
{
    auto* group = new QGroupBox(tr("Receiving site"), this);
    group->setObjectName(QStringLiteral("PlanSite"));
    auto* layout = new QHBoxLayout(group);
    for (std::size_t i = 0; i < kSiteInputs.size(); ++i) {
        const vexno::Quantity& quantity = vexno::QuantityOf(kSiteInputs[i]);
        auto* label = new QLabel(
            Q(quantity.symbol) + (quantity.unit.empty() ? QString() : QStringLiteral(", ") + Q(quantity.unit)), group);
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Site_") + Q(quantity.key));
        edit->setValidator(new PlanTextValidator(edit));
        edit->setAccessibleName(Q(quantity.spokenSymbol));
        edit->setAccessibleDescription(Q(quantity.meaning) + (quantity.unitWords.empty()
                                                                  ? QString()
                                                                  : QStringLiteral(", in ") + Q(quantity.unitWords)));
        edit->setToolTip(Q(quantity.meaning));
        label->setBuddy(edit);
        connect(edit, &QLineEdit::editingFinished, this, &PlanWindow::takeSite);
        layout->addWidget(label);
        layout->addWidget(edit);
        siteEdits_[i] = edit;
    }
    separatorLabel_ = new QLabel(group);
    separatorLabel_->setObjectName(QStringLiteral("PlanSeparator"));
    layout->addWidget(separatorLabel_);
    layout->addStretch(1);
    return group;
}

QWidget* PlanWindow::buildStations()
{
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text, const char* name, void (PlanWindow::*slot)()) {
        auto* b = new QPushButton(text, box);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button(tr("Add"), "AddButton", &PlanWindow::addStation);
    button(tr("Add from Main Window"), "AddFromMainButton", &PlanWindow::addFromMainWindow);
    button(tr("Duplicate"), "DuplicateButton", &PlanWindow::duplicateStation);
    button(tr("Delete"), "DeleteButton", &PlanWindow::deleteStation);
    button(tr("Move Up"), "UpButton", &PlanWindow::moveStationUp);
    button(tr("Move Down"), "DownButton", &PlanWindow::moveStationDown);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    table_ = new QTableView(box);
    table_->setObjectName(QStringLiteral("PlanTable"));
    table_->setAccessibleName(tr("Stations"));
    table_->setModel(model_);
    table_->setItemDelegate(new PlanDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Widths from the headers and a typical cell; measuring every row would
    // cost time in a large plan.
    const QFontMetrics metrics = table_->fontMetrics();
    for (int c = 0; c < vexno::kPlanColumnCount; ++c) {
        const auto column = static_cast<vexno::PlanColumn>(c);
        const QString header = model_->headerData(c, Qt::Horizontal).toString();
        QString sample = QStringLiteral("00000");
        if (column == vexno::PlanColumn::Name)
            sample = QStringLiteral("Transmitter name");
        else if (column >= vexno::PlanColumn::hm1 && column <= vexno::PlanColumn::ROverR)
            sample = QStringLiteral("0.000000000000000");
        table_->setColumnWidth(c, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(sample)) + 20);
    }
    layout->addWidget(table_, 1);
    return box;
}

void PlanWindow::showSite()
{
    const vexno::PlanSite& site = model_->plan().site;
    vexno::PlanSite copy = site;
    for (std::size_t i = 0; i < siteEdits_.size(); ++i)
        siteEdits_[i]->setText(QString::fromStdString(SiteText(copy, i)));
    separatorLabel_->setText(tr("Numbers written with “%1”").arg(QString::fromStdString(site.separator)));
}

void PlanWindow::takeSite()
{
    vexno::PlanSite site = model_->plan().site;
    for (std::size_t i = 0; i < siteEdits_.size(); ++i)
        SiteText(site, i) = siteEdits_[i]->text().toStdString();
    model_->setSite(site);
}

void PlanWindow::updateTitle()
{
    const QString name = filePath_.isEmpty() ? tr("Untitled") : QFileInfo(filePath_).fileName();
    setWindowTitle(tr("Reception Plan – %1[*]").arg(name));
    setWindowModified(model_->isModified());
    setWindowFilePath(filePath_);
}

void PlanWindow::updateSummary()
{
    // A selectable label lays its text out again on every setText.
    if (const QString text = model_->summaryText(); text != summary_->text())
        summary_->setText(text);
}

int PlanWindow::currentRow() const
{
    const QModelIndex index = table_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void PlanWindow::selectRow(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const int column = std::max(table_->currentIndex().column(), 0);
    table_->setCurrentIndex(model_->index(row, column));
}

void PlanWindow::addStation()
{
    vexno::PlanStation station = vexno::InitialStation(model_->plan().site.separator);
    station.name = tr("Station %1").arg(model_->rowCount() + 1).toStdString();
    const int row = currentRow() < 0 ? model_->rowCount() : currentRow() + 1;
    model_->insertStation(row, std::move(station));
    selectRow(row);
}

void PlanWindow::addFromMainWindow()
{
    if (!mainWindow_.station)
        return;
    TypedStation typed = mainWindow_.station();
    vexno::PlanStation& station = typed.station;
    // m is typed with the main window's separator; the plan may use the other one.
    const std::string& planSeparator = model_->plan().site.separator;
    if (typed.separator != planSeparator)
        if (const auto at = station.m.find(typed.separator); !typed.separator.empty() && at != std::string::npos)
            station.m.replace(at, typed.separator.size(), planSeparator);
    if (station.name.empty())
        station.name = tr("Station %1").arg(model_->rowCount() + 1).toStdString();
    const int row = currentRow() < 0 ? model_->rowCount() : currentRow() + 1;
    model_->insertStation(row, std::move(station));
    selectRow(row);
}

void PlanWindow::duplicateStation()
{
    const int row = currentRow();
    model_->duplicateStation(row);
    selectRow(row + 1);
}

void PlanWindow::deleteStation()
{
    const int row = currentRow();
    model_->removeStation(row);
    selectRow(std::min(row, model_->rowCount() - 1));
}

void PlanWindow::moveStationUp()
{
    const int row = currentRow();
    if (model_->moveStation(row, -1))
        selectRow(row - 1);
}

void PlanWindow::moveStationDown()
{
    const int row = currentRow();
    if (model_->moveStation(row, +1))
        selectRow(row + 1);
}

void PlanWindow::showError(const QString& what, const QString& path, const QString& why)
{
    QMessageBox box(QMessageBox::Warning, tr("Reception Plan"),
                    tr("%1 “%2”:\n%3").arg(what, QDir::toNativeSeparators(path), why), QMessageBox::Ok, this);
    box.exec();
}

bool PlanWindow::maybeSave()
{
    takeSite();
    if (!model_->isModified())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Reception Plan"), tr("The plan has changes that are not saved. Save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

bool PlanWindow::newPlan()
{
    if (!maybeSave())
        return false;
    vexno::Plan plan;
    plan.site = newSite();
    filePath_.clear();
    model_->setPlan(std::move(plan));
    showSite();
    updateTitle();
    return true;
}

bool PlanWindow::openFile(const QString& path)
{
    if (!maybeSave())
        return false;
    // The plan file's reader refuses a FIFO or device rather than wait on it.
    const vexno::PlanReadResult read = vexno::ReadPlanFile(QFile::encodeName(path).toStdString());
    if (!read.plan) {
        showError(tr("Cannot open"), path, QString::fromStdString(read.error));
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    model_->setPlan(*read.plan);
    showSite();
    updateTitle();
    RememberRecentPlan(filePath_);
    return true;
}

bool PlanWindow::saveTo(const QString& path)
{
    takeSite();
    const std::string bytes = vexno::WritePlan(model_->plan());
    if (const QString error = WriteAtomically(path, QByteArray::fromStdString(bytes)); !error.isEmpty()) {
        showError(tr("Cannot save"), path, error);
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    model_->setModified(false);
    updateTitle();
    RememberRecentPlan(filePath_);
    return true;
}

void PlanWindow::open()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Reception Plan"), QFileInfo(filePath_).path(), kFileFilter);
    if (!path.isEmpty())
        openFile(path);
}

bool PlanWindow::save()
{
    return filePath_.isEmpty() ? saveAs() : saveTo(filePath_);
}

bool PlanWindow::saveAs()
{
    QFileDialog dialog(this, tr("Save Reception Plan"), filePath_, kFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(Q(vexno::kPlanExtension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool PlanWindow::exportPdf(const QString& path)
{
    takeSite();
    const QString error = WriteAtomically(path, PlanReportPdf(*model_, windowTitle().remove(QStringLiteral("[*]"))));
    if (!error.isEmpty()) {
        showError(tr("Cannot export"), path, error);
        return false;
    }
    return true;
}

bool PlanWindow::exportCsv(const QString& path)
{
    takeSite();
    const std::string csv = vexno::PlanCsv(model_->plan(), model_->outcomes());
    if (const QString error = WriteAtomically(path, QByteArray::fromStdString(csv)); !error.isEmpty()) {
        showError(tr("Cannot export"), path, error);
        return false;
    }
    return true;
}

void PlanWindow::exportPdfAs()
{
    QFileDialog dialog(this, tr("Export Plan as PDF"), QFileInfo(filePath_).path(), tr("PDF documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportPdf(dialog.selectedFiles().constFirst());
}

void PlanWindow::exportCsvAs()
{
    QFileDialog dialog(this, tr("Export Results as CSV"), QFileInfo(filePath_).path(), tr("CSV tables (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportCsv(dialog.selectedFiles().constFirst());
}

void PlanWindow::fillRecentMenu()
{
    recentMenu_->clear();
    const QStringList recent = RecentPlans();
    for (const QString& path : recent) {
        QAction* action = recentMenu_->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("No recent plans"))->setEnabled(false);
}

void PlanWindow::closeEvent(QCloseEvent* event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // Changes the user chose to drop are gone when the window comes back.
    if (model_->isModified()) {
        model_->setModified(false);
        newPlan();
    }
    event->accept();
}
