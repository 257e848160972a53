// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>
#include <functional>

#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "plan/PlanFile.h"
#include "plan/PlanTable.h"
#include "plan/WholeFileWrite.h"
#include "ui/common/Announcer.h"
#include "ui/common/FileDrop.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/ChartDataModel.h"
#include "ui/planwindow/EditorKeyGuard.h"
#include "ui/planwindow/MarkedLineEdit.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanDelegate.h"
#include "ui/planwindow/PlanModel.h"
#include "ui/planwindow/PlanReport.h"
#include "ui/planwindow/PlanSortModel.h"
#include "ui/planwindow/PlanTableView.h"
#include "ui/planwindow/PlanTextValidator.h"
#include "ui/planwindow/RecentPlans.h"

namespace {

using vexno::kSiteInputs;

// Returns the site's text field that entry `at` of kSiteInputs points to, as a reference, so
// callers can read it or write through it; `at` must be below kSiteInputs.size(), since nothing
// here checks it.
std::string& SiteText(vexno::PlanSite& site, std::size_t at)
{
    return site.*kSiteInputs[at].text;
}

// The open and save dialogs share this filter: the plan extension first, so it is the one chosen
// by default, then every file; ";;" separates the two.
const QString kFileFilter =
    QStringLiteral("Reception plans (*.%1);;All files (*)").arg(FromUtf8(vexno::kPlanExtension));

// Writes the bytes whole or not at all. Not QSaveFile: it renames its
// temporary file into place even when the buffered data failed to reach it.
QString WriteAtomically(const QString& path, const QByteArray& bytes)
{
    // WriteWholeFile reports failure as text, so an empty result means the bytes were written; the
    // path goes through QFile::encodeName so the name reaches the file system in its local
    // encoding, and the view carries an explicit size so zero bytes inside the data are kept.
    return QString::fromStdString(vexno::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                                        std::string_view(bytes.constData(), bytes.size())));
}

// Fills the window with its widget, and scrolls it only when the window is
// smaller than the widget's least size. (A resizable widget would be given
// the height the word-wrapped summary prefers, and scroll at any size.)
class ScrollWhenSmall : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // The content takes the larger of the viewport and its least size in each direction
    // separately: with an 800×500 viewport and a 900×400 least size it becomes 900×500, so only
    // the horizontal bar appears.
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        // widget() is null until setWidget has been called, so a resize before that leaves nothing
        // to size.
        if (QWidget* content = widget())
            content->resize(viewport()->size().expandedTo(content->minimumSizeHint()));
    }
};

}  // namespace

// The model, the sort proxy over it and the key guard exist before any widget is built, because
// the menus, the site edits, the table and the chart all take them.
PlanWindow::PlanWindow(PlanWindowInputs mainWindow, QWidget* parent)
    : QMainWindow(parent),
      mainWindow_(std::move(mainWindow)),
      model_(new PlanModel(this)),
      sorted_(new PlanSortModel(model_, this)),
      keyGuard_(new EditorKeyGuard(this))
{
    setObjectName(QStringLiteral("PlanWindow"));
    // Closing only hides the window; the object lives on, so closeEvent's revert and saveLayout
    // decide what it shows when it is opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A dropped file goes through openFile, so unsaved changes are asked about before the dropped
    // plan replaces them.
    OpenDroppedFiles(this, [this](const QString& path) { openFile(path); });
    // The menus are built first; the station menu's shortcuts become the keys the guard holds back
    // from text fields.
    buildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildSite());
    layout->addWidget(buildReportFields());
    // The stations table and the chart share the splitter evenly; the 560/540 split is only a
    // start, and restoreLayout replaces it with the saved state.
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setObjectName(QStringLiteral("PlanSplitter"));
    splitter->addWidget(buildStations());
    splitter->addWidget(buildChart());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({560, 540});
    layout->addWidget(splitter, 1);
    summary_ = new QLabel(central);
    summary_->setObjectName(QStringLiteral("PlanSummary"));
    summary_->setAccessibleDescription(tr("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(summary_);
    // The announcer passes each new summary to screen readers (see updateSummary).
    announcer_ = new Announcer(central);
    // On a small screen, or at a large scale, the window scrolls what it
    // holds rather than grow past the screen.
    auto* scroller = new ScrollWhenSmall(this);
    scroller->setObjectName(QStringLiteral("PlanScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(central);
    setCentralWidget(scroller);
    // A first size, which restoreLayout then replaces with the saved geometry or shrinks to fit
    // the screen.
    resize(1100, 640);

    // Kept so restoreLayout and saveLayout can reach the splitter's state after construction.
    splitter_ = splitter;
    // These connections are made before the first setPlan, so the plan set below already reaches
    // the summary, title, site and report fields through them.
    connect(model_, &PlanModel::summaryChanged, this, &PlanWindow::updateSummary);
    connect(model_, &PlanModel::modifiedChanged, this, &PlanWindow::updateTitle);
    connect(model_, &PlanModel::siteChanged, this, &PlanWindow::showSite);
    connect(model_, &PlanModel::reportTextChanged, this, &PlanWindow::showReportFields);

    // A new window starts with an empty plan whose site comes from newSite.
    vexno::Plan plan;
    plan.site = newSite();
    model_->setPlan(std::move(plan));
    // Called directly after setPlan so the edits match the plan whatever signals setPlan emits;
    // newPlan and load do the same.
    showSite();
    updateTitle();
    // Last, so the saved splitter state wins over the setSizes call above.
    restoreLayout();
}

void PlanWindow::restoreLayout()
{
    // QSettings without arguments uses the application's organization and name, so saveLayout
    // writes the same store this reads.
    const QSettings settings;
    // Placement keeps the window on the screen it opens on, within the
    // area the screen leaves free; the saved geometry is clamped the same way.
    if (const QByteArray geometry = settings.value(QStringLiteral("PlanWindow/geometry")).toByteArray();
        !geometry.isEmpty())
        restoreGeometry(geometry);
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size() * 0.95));
    // An empty value means no state was ever saved, and the splitter keeps the sizes the
    // constructor gave it.
    if (const QByteArray state = settings.value(QStringLiteral("PlanWindow/splitter")).toByteArray(); !state.isEmpty())
        splitter_->restoreState(state);
}

PlanWindow::~PlanWindow()
{
    // Open when the program ends (Quit, Exit): the window is not closed,
    // yet comes back next time where it was.
    if (isVisible())
        saveLayout();
    // QWidget's destructor hides the window, which takes the focus from a
    // site edit; its editingFinished must not reach this half-destroyed window.
    for (QLineEdit* edit : siteEdits_)
        if (edit)
            edit->disconnect(this);
    // The title and remarks edits send editingFinished to lambdas with this window as context, so
    // they are cut off for the same reason as the site edits.
    for (QLineEdit* edit : {titleEdit_, remarksEdit_})
        if (edit)
            edit->disconnect(this);
}

QTableView* PlanWindow::table() const
{
    return table_;
}

vexno::PlanSite PlanWindow::newSite() const
{
    // The main window's current site when it offers one; otherwise the initial site built with "."
    // as its argument.
    return mainWindow_.site ? mainWindow_.site() : vexno::InitialSite(".");
}

void PlanWindow::buildMenus()
{
    QMenu* planMenu = menuBar()->addMenu(tr("&Plan"));
    planMenu->setObjectName(QStringLiteral("PlanMenu"));
    // One helper for every menu item; the slot parameter is `auto`, so it takes either a member
    // function or a lambda, and the returned action lets a caller keep it (moveActions_,
    // planOrder_) or set its role.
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
    add(planMenu, tr("Export P&DF..."), "PlanExportPdf", QKeySequence(), &PlanWindow::exportPdfAs);
    add(planMenu, tr("Export CS&V..."), "PlanExportCsv", QKeySequence(), &PlanWindow::exportCsvAs);
    add(planMenu, tr("&Print..."), "PlanPrint", QKeySequence::Print, &PlanWindow::print);
    planMenu->addSeparator();
    // close() passes through closeEvent, which asks about unsaved changes and may refuse.
    add(planMenu, tr("&Close"), "PlanClose", QKeySequence::Close, &QWidget::close);
    // The Quit item exists only when the main window supplies a quit callback; QuitRole lets the
    // platform put it where its menus expect Quit.
    if (mainWindow_.quit)
        add(planMenu, tr("&Quit"), "PlanQuit", QKeySequence::Quit, [this] {
            mainWindow_.quit();
        })->setMenuRole(QAction::QuitRole);

    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    // The undo stack's own actions enable and disable themselves and carry the next command's
    // text, so undo and redo need no upkeep here.
    QAction* undo = model_->undoStack()->createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("EditUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = model_->undoStack()->createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("EditRedo"));
    redo->setShortcut(QKeySequence::Redo);
    editMenu->addAction(undo);
    editMenu->addAction(redo);

    QMenu* stationMenu = menuBar()->addMenu(tr("&Station"));
    stationMenu->setObjectName(QStringLiteral("StationMenu"));
    add(stationMenu, tr("&Add"), "StationAdd", QKeySequence(Qt::CTRL | Qt::Key_Insert), &PlanWindow::addStation);
    add(stationMenu, tr("Add from &Main Window"), "StationAddFromMain", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
        &PlanWindow::addFromMainWindow);
    add(stationMenu, tr("&Duplicate"), "StationDuplicate", QKeySequence(Qt::CTRL | Qt::Key_D),
        &PlanWindow::duplicateStation);
    add(stationMenu, tr("De&lete"), "StationDelete", QKeySequence(Qt::CTRL | Qt::Key_Delete),
        &PlanWindow::deleteStation);
    // Kept so showSortState can turn moving off while the table is sorted.
    moveActions_ = {
        add(stationMenu, tr("Move &Up"), "StationUp", QKeySequence(Qt::CTRL | Qt::Key_Up), &PlanWindow::moveStationUp),
        add(stationMenu, tr("Move Do&wn"), "StationDown", QKeySequence(Qt::CTRL | Qt::Key_Down),
            &PlanWindow::moveStationDown),
    };
    stationMenu->addSeparator();
    // Sorting by keyboard, as a click on a heading sorts: again the other
    // way round, a third time back to the plan's order.
    sortMenu_ = stationMenu->addMenu(tr("Sort &By"));
    sortMenu_->setObjectName(QStringLiteral("StationSortBy"));
    connect(sortMenu_, &QMenu::aboutToShow, this, &PlanWindow::fillSortMenu);
    // Off at first, because buildStations starts the table in the plan's order.
    planOrder_ = add(stationMenu, tr("Plan &Order"), "StationPlanOrder", QKeySequence(), &PlanWindow::showPlanOrder);
    planOrder_->setEnabled(false);

    // Help appears only when the main window supplies a help callback.
    if (mainWindow_.help) {
        QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
        helpMenu->setObjectName(QStringLiteral("PlanHelpMenu"));
        add(helpMenu, tr("Reception Plan &Help"), "PlanHelp", QKeySequence::HelpContents,
            [this] { mainWindow_.help(); });
    }

    // While a text field has the focus these keys are the field's.
    QList<QKeySequence> stationKeys;
    // Every action in the station menu is collected, separators and the Sort By submenu's entry
    // included; their shortcuts go to the key guard so that Ctrl+Up, Ctrl+D and the rest edit text
    // while a field has the focus.
    for (QAction* action : stationMenu->actions())
        stationKeys.append(action->shortcut());
    keyGuard_->setGuardedKeys(stationKeys);
}

QWidget* PlanWindow::buildSite()
{
    auto* group = new QGroupBox(tr("Receiving site"), this);
    group->setObjectName(QStringLiteral("PlanSite"));
    auto* layout = new QHBoxLayout(group);
    // One label and edit per kSiteInputs entry, stored at the same index in siteEdits_; SiteText
    // in showSite and takeSite depends on that match.
    for (std::size_t i = 0; i < kSiteInputs.size(); ++i) {
        const vexno::Quantity& quantity = vexno::QuantityOf(kSiteInputs[i].input);
        // The quantity table's units and words in the user's language.
        auto* label = new QLabel(
            FromUtf8(quantity.symbol) +
                (quantity.unit.empty() ? QString() : QStringLiteral(", ") + FromUtf8(vexno::Translated(quantity.unit))),
            group);
        auto* edit = new MarkedLineEdit(group);
        keyGuard_->guard(edit);
        edit->setObjectName(QStringLiteral("Site_") + FromUtf8(quantity.key));
        // The validator limits the UTF-8 size the plan file can hold, which maxLength cannot do.
        edit->setValidator(new PlanTextValidator(edit));
        edit->setAccessibleName(FromUtf8(quantity.spokenSymbol));
        const QString meaning = FromUtf8(vexno::Translated(quantity.meaning));
        edit->setAccessibleDescription(
            quantity.unitWords.empty() ? meaning
                                       //: A quantity and its unit spelled out: "receiver antenna height, in metres"
                                       : tr("%1, in %2").arg(meaning, FromUtf8(vexno::Translated(quantity.unitWords))));
        label->setBuddy(edit);
        // Any finished edit takes every site field at once, so the model gets a whole site rather
        // than one field.
        connect(edit, &QLineEdit::editingFinished, this, &PlanWindow::takeSite);
        layout->addWidget(label);
        layout->addWidget(edit);
        siteEdits_[i] = edit;
    }
    // Filled in by showSite with the separator the plan's numbers use.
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
    // Same pattern as the menu helper, for buttons: each is made, named, wired to a member slot,
    // added to the row and returned.
    auto button = [&](const QString& text, const char* name, void (PlanWindow::*slot)()) {
        auto* b = new QPushButton(text, box);
        b->setObjectName(QString::fromLatin1(name));
        // Not auto-default, so no button is drawn or treated as the window's default action.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    button(tr("Add"), "AddButton", &PlanWindow::addStation);
    button(tr("Add from Main Window"), "AddFromMainButton", &PlanWindow::addFromMainWindow);
    button(tr("Duplicate"), "DuplicateButton", &PlanWindow::duplicateStation);
    button(tr("Delete"), "DeleteButton", &PlanWindow::deleteStation);
    // Kept with moveActions_ so showSortState can turn them off and explain why.
    moveButtons_ = {button(tr("Move Up"), "UpButton", &PlanWindow::moveStationUp),
                    button(tr("Move Down"), "DownButton", &PlanWindow::moveStationDown)};
    buttons->addStretch(1);
    layout->addLayout(buttons);

    table_ = new PlanTableView(box);
    table_->setObjectName(QStringLiteral("PlanTable"));
    table_->setAccessibleName(tr("Stations"));
    // The delegate receives the key guard, so its cell editors hold back the station shortcuts
    // too.
    table_->setItemDelegate(new PlanDelegate(keyGuard_, table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setModel(sorted_);  // after the settings above, which the frozen names take over
    table_->frozenNames()->setItemDelegate(new PlanDelegate(keyGuard_, table_->frozenNames()));
    table_->setWordWrap(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Row height follows the font: a 16-pixel line makes 24-pixel rows.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Widths from the headers and a typical cell; measuring every row would
    // cost time in a large plan.
    const QFontMetrics metrics = table_->fontMetrics();
    // Each column is as wide as the wider of its heading and a sample cell, plus 20 pixels of
    // room; plain figures use "00000" and the computed heights up to R/R use a long decimal.
    for (int c = 0; c < vexno::kPlanColumnCount; ++c) {
        const auto column = static_cast<vexno::PlanColumn>(c);
        const QString header = model_->headerData(c, Qt::Horizontal).toString();
        QString sample = QStringLiteral("00000");
        if (column == vexno::PlanColumn::Name)
            sample = QStringLiteral("Transmitter name");
        else if (column == vexno::PlanColumn::m)
            sample = FromUtf8(vexno::AutoMCell("0.00"));
        else if (column >= vexno::PlanColumn::hm1 && column <= vexno::PlanColumn::ROverR)
            sample = QStringLiteral("0.000000000000000");
        table_->setColumnWidth(c, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(sample)) + 20);
    }
    // What decides comes first: the gain and the notes right after the
    // name. Only the view's order changes; the model, the CSV and the file
    // keep theirs.
    QHeaderView* header = table_->horizontalHeader();
    // visualIndex finds where the column is shown now; Gain goes to visual place 1, right after
    // the name, and Notes then to place 2, which pushes the remaining columns one place right.
    // Done in the other order, Gain would land ahead of Notes' intended place.
    header->moveSection(header->visualIndex(static_cast<int>(vexno::PlanColumn::Gain)), 1);
    header->moveSection(header->visualIndex(static_cast<int>(vexno::PlanColumn::Notes)), 2);
    // With stretching off, the last shown column keeps its set width and Notes keeps the width set
    // next.
    header->setStretchLastSection(false);
    // Notes gets room for 28 digit widths, wider than the sample loop gave it.
    table_->setColumnWidth(static_cast<int>(vexno::PlanColumn::Notes), metrics.horizontalAdvance(QString(28, u'0')));
    // A click on a heading sorts by that column, a second the other way
    // round, a third goes back to the plan's order.
    header->setSortIndicatorShown(true);
    // A clearable indicator lets a third click remove the sort; section -1 starts the table in the
    // plan's order.
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    table_->setSortingEnabled(true);
    // Every change of sort, by click, menu or Plan Order, updates which move controls work.
    connect(header, &QHeaderView::sortIndicatorChanged, this, &PlanWindow::showSortState);
    layout->addWidget(table_, 1);
    return box;
}

// The chart, and beside it on a second tab the figures it draws, which a
// keyboard and a screen reader go through row by row.
QWidget* PlanWindow::buildChart()
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("PlanChartTabs"));
    tabs->setDocumentMode(true);
    // The chart and the figures table both read model_, so an edit in the stations table shows in
    // both.
    chart_ = new PlanChart(model_, tabs);
    tabs->addTab(chart_, tr("Chart"));
    auto* figures = new QTableView(tabs);
    figures->setObjectName(QStringLiteral("PlanChartData"));
    figures->setAccessibleName(tr("Chart data"));
    figures->setModel(new ChartDataModel(model_, figures));
    figures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figures->setSelectionBehavior(QAbstractItemView::SelectRows);
    figures->setSelectionMode(QAbstractItemView::SingleSelection);
    figures->setWordWrap(false);
    // Rows are read by their Station column, so the row numbers are hidden.
    figures->verticalHeader()->hide();
    figures->verticalHeader()->setDefaultSectionSize(figures->fontMetrics().height() + 8);
    figures->horizontalHeader()->setStretchLastSection(true);
    figures->setColumnWidth(ChartDataModel::Station,
                            figures->fontMetrics().horizontalAdvance(QStringLiteral("Transmitter name")) + 20);
    tabs->addTab(figures, tr("Chart data"));
    return tabs;
}

QWidget* PlanWindow::buildReportFields()
{
    auto* group = new QWidget(this);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    using Setter = std::function<void(const QString&)>;
    // Makes one labelled edit whose finished text goes to `setter`; the label's mnemonic moves the
    // focus to the edit through setBuddy.
    auto field = [this, group, layout](const QString& caption, const char* name, const QString& placeholder,
                                       const Setter& setter) {
        auto* label = new QLabel(caption, group);
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setPlaceholderText(placeholder);
        // "&Title:" becomes "Title": the mnemonic marker and colon are not spoken.
        edit->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
        label->setBuddy(edit);
        keyGuard_->guard(edit);
        // The QPointer goes null if the edit is deleted, and the lambda then skips the setter
        // instead of reading a dead widget.
        const QPointer<QLineEdit> guarded(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this, guarded, setter] {
            if (guarded)
                setter(guarded->text());
        });
        layout->addWidget(label);
        layout->addWidget(edit, 1);
        return edit;
    };
    titleEdit_ = field(tr("&Title:"), "PlanTitle", tr("Reception plan for ..."),
                       [this](const QString& text) { model_->setTitle(text); });
    // maxLength counts UTF-16 units, and one unit takes at most three UTF-8 bytes, so a quarter of
    // the byte limit in units always fits within the limit.
    titleEdit_->setMaxLength(static_cast<int>(vexno::kMaxPlanText) / 4);
    remarksEdit_ = field(tr("Re&marks:"), "PlanRemarks", tr("customer, address"),
                         [this](const QString& text) { model_->setRemarks(text); });
    // The remarks use their own limit, kMaxPlanRemarks, cut the same way.
    remarksEdit_->setMaxLength(static_cast<int>(vexno::kMaxPlanRemarks) / 4);
    return group;
}

void PlanWindow::showReportFields()
{
    const vexno::Plan& plan = model_->plan();
    // Only a differing text is set: setText moves the cursor to the end and clears the edit's own
    // undo, which would disturb typing in progress.
    if (titleEdit_->text().toStdString() != plan.title)
        titleEdit_->setText(QString::fromStdString(plan.title));
    if (remarksEdit_->text().toStdString() != plan.remarks)
        remarksEdit_->setText(QString::fromStdString(plan.remarks));
}

void PlanWindow::showSite()
{
    const vexno::PlanSite& site = model_->plan().site;
    // SiteText needs a non-const site, hence the copy; the model's plan is read, never changed
    // here.
    vexno::PlanSite copy = site;
    for (std::size_t i = 0; i < siteEdits_.size(); ++i) {
        // Same reasoning as showReportFields: an edit already showing the text is left alone so
        // its cursor stays put.
        if (const QString text = QString::fromStdString(SiteText(copy, i)); siteEdits_[i]->text() != text)
            siteEdits_[i]->setText(text);
        // Each edit shows the model's note for its input, cleared or set on every call.
        siteEdits_[i]->setNote(model_->siteNote(kSiteInputs[i].input));
    }
    separatorLabel_->setText(
        tr("The plan's numbers are written with “%1”").arg(QString::fromStdString(site.separator)));
}

void PlanWindow::takeSite()
{
    // Starts from the model's site so its other members, such as the separator, are kept; only the
    // texts come from the edits.
    vexno::PlanSite site = model_->plan().site;
    for (std::size_t i = 0; i < siteEdits_.size(); ++i)
        SiteText(site, i) = siteEdits_[i]->text().toStdString();
    // Also called before saving, exporting, printing and maybeSave, so text typed but not yet
    // finished is included.
    model_->setSite(site);
}

void PlanWindow::updateTitle()
{
    // Only the file name is shown: a plan saved as ".../north" is titled "Reception Plan – north";
    // the [*] marker appears when setWindowModified is true.
    const QString name = filePath_.isEmpty() ? tr("Untitled") : QFileInfo(filePath_).fileName();
    setWindowTitle(tr("Reception Plan – %1[*]").arg(name));
    setWindowModified(model_->isModified());
    setWindowFilePath(filePath_);
}

void PlanWindow::updateSummary()
{
    // A selectable label lays its text out again on every setText.
    const QString text = model_->summaryText();
    // Unchanged text returns early, which saves the relayout and keeps screen readers from hearing
    // the same summary again.
    if (text == summary_->text())
        return;
    summary_->setText(text);
    // Screen readers read the sentences as the label's name, and hear them
    // again whenever an edit changes them.
    summary_->setAccessibleName(text);
    announcer_->announce(text);
}

int PlanWindow::currentRow() const
{
    // The view's index is in the proxy's sorted order; mapping it to the source gives the row in
    // the plan's own order, or -1 with no current cell.
    const QModelIndex index = sorted_->mapToSource(table_->currentIndex());
    return index.isValid() ? index.row() : -1;
}

void PlanWindow::selectRow(int row, int column)
{
    // An out-of-range row, including -1, selects nothing.
    if (row < 0 || row >= model_->rowCount())
        return;
    // A negative column keeps the current column, or the first one with no current cell.
    if (column < 0)
        column = std::max(table_->currentIndex().column(), 0);
    table_->setCurrentIndex(sorted_->mapFromSource(model_->index(row, column)));
}

void PlanWindow::addStation()
{
    // Named after the count: with three stations the new one is "Station 4", whatever names the
    // others have.
    vexno::PlanStation station = vexno::InitialStation(model_->plan().site.separator);
    station.name = tr("Station %1").arg(model_->rowCount() + 1).toStdString();
    // Inserted after the current station in the plan's order, or at the end when none is current.
    const int row = currentRow() < 0 ? model_->rowCount() : currentRow() + 1;
    model_->insertStation(row, std::move(station));
    // The name is what one types next.
    selectRow(row, static_cast<int>(vexno::PlanColumn::Name));
    // The focus moves to the table so typing goes straight into the selected name cell.
    table_->setFocus(Qt::OtherFocusReason);
}

void PlanWindow::addFromMainWindow()
{
    // Without a station callback from the main window there is nothing to add.
    if (!mainWindow_.station)
        return;
    TypedStation typed = mainWindow_.station();
    vexno::PlanStation& station = typed.station;
    // m is typed with the main window's separator; the plan may use the other one.
    const std::string& planSeparator = model_->plan().site.separator;
    // Only the first separator in m is replaced: with "," in the main window and "." in the plan,
    // "1,5" becomes "1.5"; an empty main-window separator changes nothing.
    if (typed.separator != planSeparator)
        if (const auto at = station.m.find(typed.separator); !typed.separator.empty() && at != std::string::npos)
            station.m.replace(at, typed.separator.size(), planSeparator);
    if (station.name.empty())
        station.name = tr("Station %1").arg(model_->rowCount() + 1).toStdString();
    const int row = currentRow() < 0 ? model_->rowCount() : currentRow() + 1;
    // The extra text names this insertion in the undo stack.
    model_->insertStation(row, std::move(station), tr("Add from Main Window"));
    selectRow(row);
}

void PlanWindow::duplicateStation()
{
    const int row = currentRow();
    // currentRow is taken before the model changes, and the model row after it is then selected.
    model_->duplicateStation(row);
    selectRow(row + 1);
}

void PlanWindow::deleteStation()
{
    // The next station is the one shown in the deleted one's place.
    const QModelIndex shown = table_->currentIndex();
    // The row is removed by its plan index, while the current view position was captured before.
    model_->removeStation(currentRow());
    // The view position is clamped to the new last row: deleting the fifth of five shown rows
    // selects the new fourth, min(4, 3) = 3.
    if (shown.isValid() && sorted_->rowCount() > 0)
        table_->setCurrentIndex(sorted_->index(std::min(shown.row(), sorted_->rowCount() - 1), shown.column()));
}

// Moving changes the plan's own order, which a sorted table does not show.
void PlanWindow::moveStationUp()
{
    const int row = currentRow();
    // Nothing moves while sorted; the selection follows the station only when moveStation reports
    // that it moved.
    if (!sorted_->isSorted() && model_->moveStation(row, -1))
        selectRow(row - 1);
}

void PlanWindow::moveStationDown()
{
    const int row = currentRow();
    if (!sorted_->isSorted() && model_->moveStation(row, +1))
        selectRow(row + 1);
}

void PlanWindow::fillSortMenu()
{
    // Rebuilt each time it opens, so it lists the columns in their shown order and checks the one
    // sorted by.
    sortMenu_->clear();
    const QHeaderView* header = table_->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        QAction* action = sortMenu_->addAction(model_->headerData(column, Qt::Horizontal).toString());
        action->setCheckable(true);
        action->setChecked(sorted_->isSorted() && header->sortIndicatorSection() == column);
        // The same cycleSort a heading click uses, so the menu steps ascending, descending and
        // back to plan order.
        connect(action, &QAction::triggered, this, [this, column] { table_->cycleSort(column); });
    }
}

void PlanWindow::showPlanOrder()
{
    // Section -1 removes the sort; the indicator's change signal then re-enables moving through
    // showSortState.
    table_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void PlanWindow::showSortState()
{
    const bool sorted = sorted_->isSorted();
    // The reason appears as the move buttons' tooltip; with no sort it is empty, which removes the
    // tooltip.
    const QString why =
        sorted ? tr("The table is sorted by a column. Go back to the plan's order (Station > Plan Order) to move "
                    "stations.")
               : QString();
    for (QAction* action : moveActions_)
        action->setEnabled(!sorted);
    // The buttons say why they are off; the menu has Plan Order beside them.
    for (QPushButton* button : moveButtons_) {
        button->setEnabled(!sorted);
        button->setToolTip(why);
    }
    // Plan Order is offered only while there is a sort to leave.
    planOrder_->setEnabled(sorted);
}

void PlanWindow::showError(const QString& what, const QString& path, const QString& why)
{
    // The path shows with the platform's separators; exec blocks until the user dismisses the
    // message.
    QMessageBox box(QMessageBox::Warning, tr("Reception Plan"),
                    tr("%1 “%2”:\n%3").arg(what, QDir::toNativeSeparators(path), why), QMessageBox::Ok, this);
    box.exec();
}

bool PlanWindow::maybeSave()
{
    // Text still in a site edit counts as a change before the modified check.
    takeSite();
    if (!model_->isModified())
        return true;
    const auto answer = QMessageBox::question(
        this, tr("Reception Plan"), tr("The plan has changes that are not saved. Save them first?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // A failed or cancelled save returns false, so whatever asked (close, new, open) does not go
    // ahead.
    if (answer == QMessageBox::Save)
        return save();
    // Discard goes ahead with the changes unsaved; Cancel stops it.
    return answer == QMessageBox::Discard;
}

bool PlanWindow::newPlan()
{
    if (!maybeSave())
        return false;
    vexno::Plan plan;
    plan.site = newSite();
    // The path is cleared first, so the title set below reads Untitled.
    filePath_.clear();
    model_->setPlan(std::move(plan));
    showSite();
    updateTitle();
    return true;
}

bool PlanWindow::openFile(const QString& path)
{
    // load is not tried when the question about unsaved changes is cancelled.
    return maybeSave() && load(path);
}

bool PlanWindow::load(const QString& path)
{
    // The plan file's reader refuses a FIFO or device rather than wait on it.
    const vexno::PlanReadResult read = vexno::ReadPlanFile(QFile::encodeName(path).toStdString());
    // On failure the current plan, its path and the recent list are left as they were.
    if (!read.plan) {
        showError(tr("Cannot open"), path, QString::fromStdString(read.error));
        return false;
    }
    // Stored absolute, so the title, later saves and the recent list do not depend on the working
    // folder.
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
    // The plan is turned into bytes here and written whole through WriteAtomically.
    const std::string bytes = vexno::WritePlan(model_->plan());
    if (const QString error = WriteAtomically(path, QByteArray::fromStdString(bytes)); !error.isEmpty()) {
        showError(tr("Cannot save"), path, error);
        return false;
    }
    // The path and the saved state change only after a successful write; markSaved clears the
    // modified flag the title reads.
    filePath_ = QFileInfo(path).absoluteFilePath();
    model_->markSaved();
    updateTitle();
    RememberRecentPlan(filePath_);
    return true;
}

void PlanWindow::open()
{
    // Unsaved changes are settled first: the question belongs before the
    // choice of a file, not after it.
    if (!maybeSave())
        return;
    // The dialog starts in the current plan's folder.
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open Reception Plan"), QFileInfo(filePath_).path(), kFileFilter);
    if (!path.isEmpty())
        load(path);
}

bool PlanWindow::save()
{
    // An untitled plan goes through Save As.
    return filePath_.isEmpty() ? saveAs() : saveTo(filePath_);
}

bool PlanWindow::saveAs()
{
    // The current path is proposed, and the plan extension is added to a name typed without one.
    QFileDialog dialog(this, tr("Save Reception Plan"), filePath_, kFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(FromUtf8(vexno::kPlanExtension));
    // A cancelled dialog returns false, which maybeSave passes on as not going ahead.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return saveTo(dialog.selectedFiles().constFirst());
}

bool PlanWindow::exportPdf(const QString& path)
{
    takeSite();
    // An export does not change the plan's path or its saved state.
    const QString error = WriteAtomically(path, PlanReportPdf(*model_, reportInfo()));
    if (!error.isEmpty()) {
        showError(tr("Cannot export"), path, error);
        return false;
    }
    return true;
}

bool PlanWindow::exportCsv(const QString& path)
{
    takeSite();
    // The CSV holds the plan together with the model's computed outcomes.
    const std::string csv = vexno::PlanCsv(model_->plan(), model_->outcomes());
    if (const QString error = WriteAtomically(path, QByteArray::fromStdString(csv)); !error.isEmpty()) {
        showError(tr("Cannot export"), path, error);
        return false;
    }
    return true;
}

PlanReportInfo PlanWindow::reportInfo() const
{
    // The report header gets the file name, empty for an untitled plan, and today's date in the
    // user's locale, long format.
    return {filePath_.isEmpty() ? QString() : QFileInfo(filePath_).fileName(),
            QLocale().toString(QDate::currentDate(), QLocale::LongFormat)};
}

void PlanWindow::print()
{
    takeSite();
    QPrinter printer(QPrinter::HighResolution);
    // The print job is named by the window title without its [*] placeholder.
    printer.setDocName(windowTitle().remove(QStringLiteral("[*]")));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PaintPlanReport(*model_, reportInfo(), printer);
}

// A name for an exported file: the plan's, with the export's suffix.
QString PlanWindow::exportName(const QString& suffix) const
{
    // The plan's folder and name with the new suffix: ".../north.plan" with "pdf" gives
    // ".../north.pdf"; completeBaseName drops only the last suffix, so "a.b.plan" gives "a.b.pdf".
    const QFileInfo file(filePath_.isEmpty() ? tr("Reception plan") : filePath_);
    return file.dir().filePath(file.completeBaseName() + u'.' + suffix);
}

void PlanWindow::exportPdfAs()
{
    QFileDialog dialog(this, tr("Export Plan as PDF"), exportName(QStringLiteral("pdf")), tr("PDF documents (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Nothing is exported when the dialog is cancelled or returns no file.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportPdf(dialog.selectedFiles().constFirst());
}

void PlanWindow::exportCsvAs()
{
    QFileDialog dialog(this, tr("Export Results as CSV"), exportName(QStringLiteral("csv")), tr("CSV tables (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportCsv(dialog.selectedFiles().constFirst());
}

void PlanWindow::fillRecentMenu()
{
    recentMenu_->clear();
    // RecentPlans returns the paths RememberRecentPlan stored after each load and save.
    const QStringList recent = RecentPlans();
    for (const QString& path : recent) {
        // The whole path: two plans of the same name in different folders differ.
        QAction* action = recentMenu_->addAction(QDir::toNativeSeparators(path));
        // Through openFile, so unsaved changes are asked about first, and a file that is gone is
        // reported by load.
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (recent.isEmpty())
        recentMenu_->addAction(tr("No recent plans"))->setEnabled(false);
}

void PlanWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open when the user cancels or the save fails.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // Changes the user chose to drop are gone when the window comes back:
    // it shows the plan as last saved.
    if (model_->isModified())
        model_->revertToSaved();
    // Geometry and splitter are saved on each close, and by the destructor when the program ends
    // with the window open.
    saveLayout();
    event->accept();
}

void PlanWindow::saveLayout() const
{
    QSettings settings;
    settings.setValue(QStringLiteral("PlanWindow/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("PlanWindow/splitter"), splitter_->saveState());
}
