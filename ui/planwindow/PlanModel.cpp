// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanModel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QUndoStack>

#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "plan/PlanFile.h"
#include "plan/PlanInputText.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/ChannelChoices.h"

using vexno::PlanColumn;

namespace {

// The station's text a column holds: name, channel or an input's; nullptr
// for the band, results and notes.
template <typename Station>
auto* TextOf(Station& station, PlanColumn column)
{
    // This is a template so the pointer it returns is const for a const station and writable for a
    // copy being edited.
    if (column == PlanColumn::Name)
        return &station.name;
    if (column == PlanColumn::Channel)
        return &station.channel;
    const std::optional<vexno::CalcInput> input = vexno::PlanColumnInput(column);
    return input ? vexno::InputText(station, *input) : nullptr;
}

// The input a station column holds as a text; nullopt for name, channel,
// band and results.
std::optional<vexno::CalcInput> InputOf(PlanColumn column)
{
    const std::optional<vexno::CalcInput> input = vexno::PlanColumnInput(column);
    // The band is an input but is not kept as free text that could carry a note, so it is treated
    // like name and channel.
    return input == vexno::CalcInput::band ? std::nullopt : input;
}

// One edit of the plan as the undo stack keeps it: what it does and what
// undoes it. The stack belongs to the model the functions act on, so the
// model outlives every command.
class PlanEdit : public QUndoCommand {
public:
    // QUndoStack::push calls redo at once, so pushing a PlanEdit also applies it. Undo and redo
    // are run only by the stack.
    PlanEdit(const QString& text, std::function<void()> redo, std::function<void()> undo)
        : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo))
    {
    }
    void redo() override { redo_(); }
    void undo() override { undo_(); }

private:
    std::function<void()> redo_, undo_;
};

}  // namespace

PlanModel::PlanModel(QObject* parent) : QAbstractTableModel(parent), undoStack_(new QUndoStack(this))
{
    // The stack's clean index marks the saved plan, so undoing back to it reports the plan as
    // unmodified again.
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

QString PlanModel::summaryText() const
{
    QStringList lines;
    for (const std::string& sentence : vexno::SummarySentences(summary_, plan_, outcomes_))
        lines.append(FromUtf8(sentence));
    // The sentence about marked inputs comes after the summary's own sentences, and is left out
    // when it is empty.
    if (const QString marked = markedInputsSentence(); !marked.isEmpty())
        lines.append(marked);
    return lines.join(u'\n');
}

QString PlanModel::siteNote(vexno::CalcInput input) const
{
    // The site's text for every input in kSiteInputs is dereferenced without a check.
    return FromUtf8(vexno::InputTextNote(input, *vexno::InputText(plan_.site, input), plan_.site.separator));
}

QString PlanModel::inputNote(int row, PlanColumn column) const
{
    const std::optional<vexno::CalcInput> input = InputOf(column);
    if (!input || row < 0 || row >= rowCount())
        return {};
    const vexno::PlanStation& station = plan_.stations[static_cast<std::size_t>(row)];
    return FromUtf8(vexno::InputTextNote(*input, *TextOf(station, column), plan_.site.separator));
}

// Names the stations whose texts a run cannot take as typed, and whether
// the least gain counts them: a silent stand-in value never reaches the
// answer unsaid.
QString PlanModel::markedInputsSentence() const
{
    QStringList site;
    for (const auto& [input, text] : vexno::kSiteInputs)
        if (!siteNote(input).isEmpty())
            site.append(FromUtf8(std::string(vexno::QuantityOf(input).symbol)));
    QStringList counted, failed;
    for (int row = 0; row < rowCount(); ++row) {
        // marked_ holds one flag per row, true when any of the row's inputs has a note. Marked
        // stations are split by whether their run computed, because that decides whether the least
        // gain counts them.
        if (!marked_[static_cast<std::size_t>(row)])
            continue;
        const QString name = FromUtf8(vexno::StationLabel(plan_, static_cast<std::size_t>(row)));
        (outcomes_[static_cast<std::size_t>(row)].Computed() ? counted : failed).append(name);
    }
    QStringList sentences;
    if (!site.isEmpty())
        sentences.append(tr("The site's %1 is not what it should be (see its field), and every station uses it.")
                             .arg(site.join(QStringLiteral(", "))));
    if (!counted.isEmpty())
        sentences.append(tr("Inputs of %1 are not what their columns take (see the notes); the least gain includes "
                            "what they count as.")
                             .arg(counted.join(QStringLiteral(", "))));
    if (!failed.isEmpty())
        sentences.append(tr("Inputs of %1 are not what their columns take (see the notes); the least gain leaves "
                            "them out.")
                             .arg(failed.join(QStringLiteral(", "))));
    // When nothing is marked anywhere, the result is empty and summaryText adds no line for it.
    return sentences.join(u' ');
}

void PlanModel::setPlan(vexno::Plan plan)
{
    // Outcomes and marks are rebuilt inside the reset, so views reread the table only once it is
    // consistent.
    beginResetModel();
    plan_ = std::move(plan);
    outcomes_ = vexno::ComputePlan(plan_);
    // One flag per station. Each is set from the new plan's input notes.
    marked_.resize(plan_.stations.size());
    for (int row = 0; row < rowCount(); ++row)
        marked_[static_cast<std::size_t>(row)] = !inputNotes(row).isEmpty();
    endResetModel();
    savedPlan_ = plan_;
    // Clearing the stack drops every command, since their row numbers refer to the old plan. The
    // plan just set becomes the saved baseline.
    undoStack_->clear();
    updateSummary();
    emit siteChanged();
    emit reportTextChanged();
    // This is emitted explicitly because clearing an already clean stack gives no cleanChanged.
    emit modifiedChanged(false);
}

bool PlanModel::isModified() const
{
    return !undoStack_->isClean();
}

void PlanModel::markSaved()
{
    savedPlan_ = plan_;
    undoStack_->setClean();
}

void PlanModel::revertToSaved()
{
    // This goes through setPlan, so the undo history is dropped as well.
    setPlan(savedPlan_);
}

void PlanModel::push(const QString& text, std::function<void()> redo, std::function<void()> undo)
{
    undoStack_->push(new PlanEdit(text, std::move(redo), std::move(undo)));
}

void PlanModel::setSite(vexno::PlanSite site)
{
    for (const auto& [input, text] : vexno::kSiteInputs)
        site.*text = vexno::WithoutUnit(input, site.*text, site.separator);
    if (site == plan_.site) {
        emit siteChanged();  // a unit taken off still shows in the field
        return;
    }
    push(
        tr("Edit Site"), [this, site] { applySite(site); }, [this, before = plan_.site] { applySite(before); });
}

void PlanModel::applySite(const vexno::PlanSite& site)
{
    plan_.site = site;
    // A site change affects every station, so the whole plan is recomputed and the whole table
    // reported changed. An empty plan skips the signal, since it has no valid corner index.
    outcomes_ = vexno::ComputePlan(plan_);
    if (!plan_.stations.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    updateSummary();
    emit siteChanged();
}

void PlanModel::setTitle(const QString& title)
{
    if (title.toStdString() != plan_.title)
        push(
            tr("Edit Title"), [this, t = title.toStdString(), r = plan_.remarks] { applyReportText(t, r); },
            [this, t = plan_.title, r = plan_.remarks] { applyReportText(t, r); });
}

void PlanModel::setRemarks(const QString& remarks)
{
    if (remarks.toStdString() != plan_.remarks)
        push(
            tr("Edit Remarks"), [this, t = plan_.title, r = remarks.toStdString()] { applyReportText(t, r); },
            [this, t = plan_.title, r = plan_.remarks] { applyReportText(t, r); });
}

void PlanModel::applyReportText(const std::string& title, const std::string& remarks)
{
    plan_.title = title;
    plan_.remarks = remarks;
    emit reportTextChanged();
}

void PlanModel::insertStation(int row, vexno::PlanStation station, const QString& action)
{
    // The row is kept within [0, rowCount()]: −3 becomes 0, and 99 in a five-row plan becomes 5,
    // which appends.
    row = std::clamp(row, 0, rowCount());
    push(
        action.isEmpty() ? tr("Add Station") : action, [this, row, station] { applyInsert(row, station); },
        [this, row] { applyRemove(row); });
}

void PlanModel::applyInsert(int row, const vexno::PlanStation& station)
{
    beginInsertRows({}, row, row);
    // The station is inserted before its mark, because inputNotes(row) reads the station now at
    // that row.
    outcomes_.insert(outcomes_.begin() + row, vexno::ComputeStation(plan_.site, station));
    plan_.stations.insert(plan_.stations.begin() + row, station);
    marked_.insert(marked_.begin() + row, !inputNotes(row).isEmpty());
    endInsertRows();
    updateSummary();
}

void PlanModel::duplicateStation(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The copy is placed directly below the original, under its own undo text.
    insertStation(row + 1, plan_.stations[static_cast<std::size_t>(row)], tr("Duplicate Station"));
}

void PlanModel::removeStation(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    push(
        tr("Delete Station"), [this, row] { applyRemove(row); },
        [this, row, station = plan_.stations[static_cast<std::size_t>(row)]] { applyInsert(row, station); });
}

void PlanModel::applyRemove(int row)
{
    beginRemoveRows({}, row, row);
    plan_.stations.erase(plan_.stations.begin() + row);
    outcomes_.erase(outcomes_.begin() + row);
    marked_.erase(marked_.begin() + row);
    endRemoveRows();
    updateSummary();
}

bool PlanModel::moveStation(int row, int by)
{
    const int to = row + by;
    // Returns false, and pushes nothing, for a zero step or when either end is outside the table.
    // Undo moves the station back from `to` by −by.
    if (row < 0 || row >= rowCount() || to < 0 || to >= rowCount() || by == 0)
        return false;
    push(
        tr("Move Station"), [this, row, by] { applyMove(row, by); }, [this, to, by] { applyMove(to, -by); });
    return true;
}

void PlanModel::applyMove(int row, int by)
{
    const int to = row + by;
    // Qt counts the destination before the move: one further when moving down.
    beginMoveRows({}, row, row, {}, by > 0 ? to + 1 : to);
    std::swap(plan_.stations[static_cast<std::size_t>(row)], plan_.stations[static_cast<std::size_t>(to)]);
    std::swap(outcomes_[static_cast<std::size_t>(row)], outcomes_[static_cast<std::size_t>(to)]);
    std::swap(marked_[static_cast<std::size_t>(row)], marked_[static_cast<std::size_t>(to)]);
    endMoveRows();
    updateSummary();
}

// Both redo and undo of a cell edit go through here, with the whole station as it was after or
// before the edit.
void PlanModel::replaceStation(int row, const vexno::PlanStation& station)
{
    plan_.stations[static_cast<std::size_t>(row)] = station;
    stationChanged(row);
}

int PlanModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(plan_.stations.size());
}

int PlanModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : vexno::kPlanColumnCount;
}

bool PlanModel::isInput(PlanColumn column)
{
    // This relies on the column order: every column up to and including Band is an input, and
    // every column after it is a result or the notes.
    return column <= PlanColumn::Band;
}

QVariant PlanModel::data(const QModelIndex& index, int role) const
{
    // A stale index past the last row yields an empty value rather than reading outside the plan.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const vexno::PlanStation& station = plan_.stations[row];
    const vexno::StationOutcome& outcome = outcomes_[row];
    const PlanColumn col = column(index);
    switch (role) {
    case Qt::DisplayRole:
        if (col == PlanColumn::Notes)
            return notesText(index.row());
        return FromUtf8(vexno::PlanCell(station, outcome, col));
    case Qt::EditRole:
        if (col == PlanColumn::Band)
            return station.band;
        // A default outcome makes result columns give only the station's own text, so an editor
        // never starts from a computed value.
        return FromUtf8(vexno::PlanCell(station, vexno::StationOutcome{}, col));
    case InputMarkRole: return !inputNote(index.row(), col).isEmpty();
    case Qt::ToolTipRole:
        if (const QString note = inputNote(index.row(), col); !note.isEmpty())
            return note;
        // The tooltip prefers an input's note. After that it shows the notes for the notes column,
        // and for any result column of a station whose run did not compute.
        if (col == PlanColumn::Notes || (!outcome.Computed() && !isInput(col)))
            return notesText(index.row());
        if (col == PlanColumn::m && station.MIsAuto())
            return tr("m read off the chart for this station");
        return FromUtf8(vexno::PlanCell(station, outcome, col));
    case Qt::AccessibleTextRole: {
        const QString text = FromUtf8(vexno::PlanCell(station, outcome, col));
        return FromUtf8(vexno::PlanColumnHeader(col)) + QStringLiteral(": ") + (text.isEmpty() ? tr("empty") : text);
    }
    case Qt::DecorationRole:
        if (col != PlanColumn::Notes)
            return {};
        // A failed run shows the critical icon. Run messages or input notes show the warning icon,
        // and a clean station shows none.
        if (outcome.run.failure)
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
        if (!outcome.run.messages.empty() || !inputNotes(index.row()).isEmpty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::TextAlignmentRole:
        if (col == PlanColumn::Name || col == PlanColumn::Notes)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant PlanModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const auto col = static_cast<PlanColumn>(section);
    if (role == Qt::DisplayRole) {
        // The window writes the ratio as the other windows do; files keep the ASCII name.
        if (col == PlanColumn::RootHOverH)
            return FromUtf8(std::string(vexno::QuantityOf(vexno::CalcResult::rootHOverH).spokenSymbol));
        return FromUtf8(vexno::PlanColumnHeader(col));
    }
    if (role == Qt::ToolTipRole) {
        if (const auto input = [col]() -> std::optional<vexno::CalcInput> {
                switch (col) {
                case PlanColumn::H: return vexno::CalcInput::H;
                case PlanColumn::R: return vexno::CalcInput::R;
                case PlanColumn::f: return vexno::CalcInput::f;
                case PlanColumn::P: return vexno::CalcInput::P;
                case PlanColumn::m: return vexno::CalcInput::m;
                case PlanColumn::Band: return vexno::CalcInput::band;
                default: return std::nullopt;
                }
            }())
            return FromUtf8(vexno::Translated(vexno::QuantityOf(*input).meaning));
        // The result columns from r to Gain follow the order of CalcResult, so the offset from r
        // picks the result: column r is result 0.
        if (col >= PlanColumn::r && col <= PlanColumn::Gain)
            return FromUtf8(vexno::Translated(
                vexno::QuantityOf(static_cast<vexno::CalcResult>(section - static_cast<int>(PlanColumn::r))).meaning));
    }
    return {};
}

Qt::ItemFlags PlanModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return isInput(column(index)) ? flags | Qt::ItemIsEditable : flags;
}

bool PlanModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only edits of input columns are taken; result and notes columns refuse any value.
    if (role != Qt::EditRole || !index.isValid() || !isInput(column(index)))
        return false;
    const int row = index.row();
    const vexno::PlanStation before = plan_.stations[static_cast<std::size_t>(row)];
    vexno::PlanStation station = before;
    const PlanColumn col = column(index);
    QString text = value.toString();
    if (const std::optional<vexno::CalcInput> input = InputOf(col))
        text = FromUtf8(vexno::WithoutUnit(*input, text.toStdString(), plan_.site.separator));
    const std::string utf8 = text.toStdString();
    // The limit counts UTF-8 bytes, not characters.
    if (utf8.size() > vexno::kMaxPlanText)
        return false;  // a file could not keep it
    if (col == PlanColumn::Band) {
        // An editor gives the band's number or its caption.
        const int band = vexno::ParseBand(utf8).value_or(0);
        // An unreadable band returns false. An unchanged band returns true without pushing a
        // command.
        if (band == 0 || band == station.band)
            return band != 0;
        station.band = band;
    } else if (col == PlanColumn::Channel) {
        // A channel of the table fills f and the band; other text is kept as a note.
        if (utf8 == station.channel)
            return true;
        station.channel = utf8;
        // Only a channel found in the table sets f and the band. Other text changes the channel
        // alone.
        if (const ChannelChoice* choice = FindChannel(text)) {
            station.f = std::to_string(choice->frequency);
            station.band = choice->band;
        }
    } else {
        std::string* field = TextOf(station, col);
        if (*field == utf8)
            return true;
        *field = utf8;
        // f typed by hand no longer is the channel's.
        if (col == PlanColumn::f)
            if (const ChannelChoice* choice = FindChannel(FromUtf8(station.channel));
                choice && std::to_string(choice->frequency) != utf8)
                station.channel.clear();
    }
    // Both the edited and the original station are captured whole, so undo also restores the band
    // or channel the edit filled in.
    push(
        tr("Edit %1").arg(FromUtf8(vexno::PlanColumnHeader(col))),
        [this, row, station] { replaceStation(row, station); }, [this, row, before] { replaceStation(row, before); });
    return true;
}

QString PlanModel::inputNotes(int row) const
{
    QStringList notes;
    // Notes come in the order H, R, f, P, m and are joined by spaces. An empty result means the
    // row is not marked.
    for (const PlanColumn column : {PlanColumn::H, PlanColumn::R, PlanColumn::f, PlanColumn::P, PlanColumn::m})
        if (const QString note = inputNote(row, column); !note.isEmpty())
            notes.append(note);
    return notes.join(u' ');
}

QString PlanModel::notesText(int row) const
{
    const QString inputs = inputNotes(row);
    const QString run = FromUtf8(vexno::StationNotes(outcomes_[static_cast<std::size_t>(row)]));
    // Input notes come first, then the run's notes. Either may be empty, and no stray space is
    // added.
    return inputs.isEmpty() ? run : run.isEmpty() ? inputs : inputs + u' ' + run;
}

void PlanModel::stationChanged(int row)
{
    const auto at = static_cast<std::size_t>(row);
    // Only this row is recomputed, because its own station is the one that changed, against the
    // site as it is.
    outcomes_[at] = vexno::ComputeStation(plan_.site, plan_.stations[at]);
    marked_[at] = !inputNotes(row).isEmpty();
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    updateSummary();
}

void PlanModel::updateSummary()
{
    // The summary is rebuilt from every outcome after each change, so the least gain always
    // reflects the whole plan.
    summary_ = vexno::Summarize(outcomes_, plan_.site.separator);
    emit summaryChanged();
}
