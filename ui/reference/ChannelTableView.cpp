// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/ChannelTableView.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <array>

#include "ui/reference/ChannelTableData.h"

namespace {

// Vertical rules: the columns between them are 105, 69, 58, 58, 68, 95 and
// 51 pixels wide, which fills the picture's width exactly.
constexpr std::array<int, ChannelColumnCount + 1> kColumnRules = {0, 106, 176, 235, 294, 363, 459, 511};

// The heading fills y 0 to 34; the first row starts on this rule.
constexpr int kHeadingRule = 34;       // rule below the two-line heading
// Halfway down the heading, where the Carrier frequency span ends and the Video and Audio cells
// begin.
constexpr int kCarrierRule = 17;       // rule under "Carrier frequency"
// Section and split rows get this fixed height; channel rows share out whatever height is left.
constexpr int kSectionRowHeight = 19;  // section rows are a little taller
// The bottom rule sits on the widget's last pixel row, so the one-pixel line stays inside the
// widget.
constexpr int kLastRule = ChannelTableView::kHeight - 1;

// Sizes are in pixels, not points, so text keeps to the fixed pixel grid of the columns.
constexpr int kHeadingPixels = 11;
constexpr int kSectionPixels = 12;
// Three extra pixels after each character of a section title.
constexpr qreal kSectionLetterSpacing = 3;
constexpr int kCellPixels = 12;

// Rows Page Up and Page Down move by: about what the scroll box shows.
constexpr int kPageRows = 15;

// The first of the listed families that is installed is used; the style hint picks some serif face
// when neither is.
QFont SerifBold(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

// Same fallback as SerifBold, with a sans face, for the cells of split and channel rows.
QFont CellFont(bool italic)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kCellPixels);
    font.setItalic(italic);
    return font;
}

QFont SectionFont()
{
    QFont font = SerifBold(kSectionPixels);
    font.setLetterSpacing(QFont::AbsoluteSpacing, kSectionLetterSpacing);
    return font;
}

// Content area of columns first..last, between their outer rules.
QRect CellRect(int first, int last, int top, int bottom)
{
    // One pixel inside the rules on every side, so centred text never paints over a rule:
    // BandColumn gives x from 1 to 105.
    return QRect(QPoint(kColumnRules[first] + 1, top + 1), QPoint(kColumnRules[last + 1] - 1, bottom - 1));
}

// A piece of heading text; subscripts are set smaller and lower.
struct Run {
    QString text;
    bool subscript = false;
};
using HeadingLine = QList<Run>;

// A heading box spanning columns first to last between rules top and bottom, its lines stacked and
// centred.
struct HeadingCell {
    int first;
    int last;
    int top;
    int bottom;
    QList<HeadingLine> lines;
};

// The titles of the table's section rows, which channels.tsv holds, for the
// catalogues; they are translated as they are drawn.
[[maybe_unused]] constexpr const char* kSectionTitles[] = {
    QT_TRANSLATE_NOOP("ChannelTable", "METER WAVES (VHF)"),
    QT_TRANSLATE_NOOP("ChannelTable", "FM RADIOBROADCASTING"),
    QT_TRANSLATE_NOOP("ChannelTable", "EAST EUROPE"),
    QT_TRANSLATE_NOOP("ChannelTable", "WEST EUROPE"),
    QT_TRANSLATE_NOOP("ChannelTable", "CABLE BAND 1 (S1-S8)"),
    QT_TRANSLATE_NOOP("ChannelTable", "CABLE BAND 2 (S11-S19)"),
    QT_TRANSLATE_NOOP("ChannelTable", "CABLE BAND 3 (\"Superband\")"),
    QT_TRANSLATE_NOOP("ChannelTable", "DECIMETER WAVES (UHF)"),
};

QString SectionTitle(const QString& title)
{
    // The English title from the file is the source text; QCoreApplication::translate gives it
    // back unchanged when no catalogue holds it.
    return QCoreApplication::translate("ChannelTable", title.toUtf8().constData());
}

QList<HeadingCell> HeadingCells()
{
    // Translated here; the texts are marked where the cells are listed.
    const auto plain = [](const char* text) {
        // A heading line of a single translated run.
        return HeadingLine{{QCoreApplication::translate("ChannelTable", text)}};
    };
    // The symbol stays untranslated; "mid" becomes its subscript and the rest follows at full
    // size.
    const auto mid = [](const char* symbol, const char* rest) {
        return HeadingLine{{QString::fromUtf8(symbol)},
                           {QCoreApplication::translate("ChannelTable", "mid"), true},
                           {QCoreApplication::translate("ChannelTable", rest)}};
    };
    // The Carrier frequency cell is listed before the Video and Audio cells below it, which sets
    // the order ColumnHeadings joins them in.
    return {
        {BandColumn, BandColumn, 0, kHeadingRule, {plain(QT_TRANSLATE_NOOP("ChannelTable", "Frequency band"))}},
        {ChannelColumn,
         ChannelColumn,
         0,
         kHeadingRule,
         {plain(QT_TRANSLATE_NOOP("ChannelTable", "TV Chan-")), plain(QT_TRANSLATE_NOOP("ChannelTable", "nel #"))}},
        {LambdaColumn,
         LambdaColumn,
         0,
         kHeadingRule,
         {mid("λ", QT_TRANSLATE_NOOP("ChannelTable", " of")), plain(QT_TRANSLATE_NOOP("ChannelTable", "channel, m"))}},
        {FrequencyColumn,
         FrequencyColumn,
         0,
         kHeadingRule,
         {mid("f", QT_TRANSLATE_NOOP("ChannelTable", " of")),
          plain(QT_TRANSLATE_NOOP("ChannelTable", "channel, MHz"))}},
        {BandWidthColumn,
         BandWidthColumn,
         0,
         kHeadingRule,
         {plain(QT_TRANSLATE_NOOP("ChannelTable", "Band width,")), plain(QT_TRANSLATE_NOOP("ChannelTable", "MHz"))}},
        {VideoColumn, AudioColumn, 0, kCarrierRule, {plain(QT_TRANSLATE_NOOP("ChannelTable", "Carrier frequency"))}},
        {VideoColumn, VideoColumn, kCarrierRule, kHeadingRule, {plain(QT_TRANSLATE_NOOP("ChannelTable", "Video MHz"))}},
        {AudioColumn, AudioColumn, kCarrierRule, kHeadingRule, {plain(QT_TRANSLATE_NOOP("ChannelTable", "Audio MHz"))}},
    };
}

// A heading cell's lines as one line of plain text: a subscript set off by
// a space ("λ mid of"), a word broken with a hyphen joined again.
QString PlainHeading(const HeadingCell& cell)
{
    // Worked through: "TV Chan-" then "nel #" gives "TV Channel #"; "λ", subscript "mid", " of",
    // then "channel, m" gives "λ mid of channel, m".
    QString text;
    for (const HeadingLine& line : cell.lines) {
        if (text.endsWith(u'-'))
            text.chop(1);
        else if (!text.isEmpty())
            text += u' ';
        for (const Run& run : line)
            text += (run.subscript ? QStringLiteral(" ") : QString()) + run.text;
    }
    return text;
}

QFont RunFont(const Run& run)
{
    // Subscripts are 11 * 3 / 4 = 8 pixels in integer arithmetic.
    return SerifBold(run.subscript ? kHeadingPixels * 3 / 4 : kHeadingPixels);
}

// Each run is measured in its own font, matching how PaintHeadingCell advances x between runs.
qreal LineWidth(const HeadingLine& line)
{
    qreal width = 0;
    for (const Run& run : line)
        width += QFontMetricsF(RunFont(run)).horizontalAdvance(run.text);
    return width;
}

// Draws the heading lines centred in the cell. A line too wide for a narrow
// column is condensed to fit, as a printed table would set it.
void PaintHeadingCell(QPainter& painter, const HeadingCell& cell)
{
    // Line height and the subscript drop come from the full-size heading font, even for lines that
    // hold a subscript.
    const QRect rect = CellRect(cell.first, cell.last, cell.top, cell.bottom);
    const QFontMetricsF metrics(SerifBold(kHeadingPixels));
    const qreal lineHeight = metrics.height();
    // The block of lines is centred vertically: with two lines, the space left after both lines is
    // split evenly above and below.
    const qreal blockTop = rect.top() + (rect.height() - lineHeight * static_cast<qreal>(cell.lines.size())) / 2;
    for (int i = 0; i < cell.lines.size(); ++i) {
        const HeadingLine& line = cell.lines[i];
        // Each line keeps two pixels clear of the rule on either side.
        const qreal room = rect.width() - 4;  // two pixels clear of each rule
        const qreal natural = LineWidth(line);
        // The squeeze is horizontal only: a 70-pixel line in 64 pixels of room is drawn at 64 / 70
        // of its width, full height.
        const qreal squeeze = natural > room ? room / natural : 1.0;
        const qreal baseline = blockTop + i * lineHeight + metrics.ascent();
        painter.save();
        // Translating before scaling leaves the centring offset unscaled; runs are then drawn from
        // x = 0 in the squeezed coordinates.
        painter.translate(rect.left() + (rect.width() - natural * squeeze) / 2, baseline);
        painter.scale(squeeze, 1.0);
        qreal x = 0;
        for (const Run& run : line) {
            const QFont font = RunFont(run);
            painter.setFont(font);
            // A subscript drops below the baseline by the full-size font's descent.
            painter.drawText(QPointF(x, run.subscript ? metrics.descent() : 0), run.text);
            x += QFontMetricsF(font).horizontalAdvance(run.text);
        }
        // Undoes the translate and scale so the next line starts from the widget's own
        // coordinates.
        painter.restore();
    }
}

void FillVerticalRule(QPainter& painter, int x, int top, int bottom)
{
    // A one-pixel fill lands on exact pixels whatever the pen, unlike a drawn line.
    painter.fillRect(QRect(x, top, 1, bottom - top), Qt::black);
}

void PaintHeading(QPainter& painter)
{
    // Eight rules bound seven columns, hence the inclusive bound.
    for (int column = 0; column <= ChannelColumnCount; ++column) {
        // "Carrier frequency" spans the video and audio columns.
        const int top = column == AudioColumn ? kCarrierRule : 0;
        FillVerticalRule(painter, kColumnRules[column], top, kHeadingRule);
    }
    // The horizontal rule under Carrier frequency runs from the video column's left rule to the
    // right edge rule: 511 - 363 = 148 pixels.
    const int carrierLeft = kColumnRules[VideoColumn];
    painter.fillRect(QRect(carrierLeft, kCarrierRule, kColumnRules.back() - carrierLeft, 1), Qt::black);
    // HeadingCells is rebuilt on each heading paint, so its texts are translated again each time.
    for (const HeadingCell& cell : HeadingCells())
        PaintHeadingCell(painter, cell);
}

void PaintRow(QPainter& painter, const ChannelTableRow& row, int top, int bottom)
{
    switch (row.kind) {
    // A section row has only its outer rules, its title spanning all seven columns.
    case ChannelTableRow::Kind::Section:
        FillVerticalRule(painter, kColumnRules.front(), top, bottom);
        FillVerticalRule(painter, kColumnRules.back(), top, bottom);
        painter.setFont(SectionFont());
        painter.drawText(CellRect(BandColumn, AudioColumn, top, bottom), Qt::AlignCenter, SectionTitle(row.cells[0]));
        return;
    // A split row has rules at 0, 106 and 511: its range in the band column and its title across
    // the other six.
    case ChannelTableRow::Kind::Split:
        FillVerticalRule(painter, kColumnRules[BandColumn], top, bottom);
        FillVerticalRule(painter, kColumnRules[ChannelColumn], top, bottom);
        FillVerticalRule(painter, kColumnRules.back(), top, bottom);
        // The range is set in the cell font, the title in the spaced section font.
        painter.setFont(CellFont(false));
        painter.drawText(CellRect(BandColumn, BandColumn, top, bottom), Qt::AlignCenter, row.cells[0]);
        painter.setFont(SectionFont());
        painter.drawText(CellRect(ChannelColumn, AudioColumn, top, bottom), Qt::AlignCenter,
                         SectionTitle(row.cells[1]));
        return;
    // A channel row draws all eight rules and one cell text per column.
    case ChannelTableRow::Kind::Channel:
        for (int x : kColumnRules)
            FillVerticalRule(painter, x, top, bottom);
        painter.setFont(CellFont(row.italic));
        for (int column = 0; column < ChannelColumnCount; ++column)
            painter.drawText(CellRect(column, column, top, bottom), Qt::AlignCenter, row.cells[column]);
        return;
    }
}

}  // namespace

ChannelTableView::ChannelTableView(QWidget* parent) : QWidget(parent)
{
    // RowRules shares out kHeight among the rows, so the widget must keep exactly this size for
    // rows to meet the bottom edge.
    setFixedSize(kWidth, kHeight);
    // Rows are chosen by keyboard too.
    setFocusPolicy(Qt::StrongFocus);
    // Every exposed pixel is painted, white first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QList<int> ChannelTableView::ColumnRules()
{
    // A copy of the eight vertical rule positions, from 0 to 511.
    return QList<int>(kColumnRules.begin(), kColumnRules.end());
}

QStringList ChannelTableView::ColumnHeadings()
{
    // A heading that spans several columns comes first, then the column's own.
    QStringList headings;
    // Each column collects every heading cell that covers it, in HeadingCells order: the video
    // column reads "Carrier frequency, Video MHz".
    for (int column = 0; column < ChannelColumnCount; ++column) {
        QString heading;
        for (const HeadingCell& cell : HeadingCells()) {
            if (column < cell.first || column > cell.last)
                continue;
            heading += (heading.isEmpty() ? QString() : QStringLiteral(", ")) + PlainHeading(cell);
        }
        headings << heading;
    }
    return headings;
}

QList<int> ChannelTableView::RowRules()
{
    // Channel rows share out evenly what the section rows leave, so the
    // last row ends on the picture's bottom edge.
    const QList<ChannelTableRow>& rows = ChannelTableRows();
    // Split rows count with the sections here, since both take the fixed section height.
    const auto sections = std::count_if(rows.begin(), rows.end(), [](const ChannelTableRow& row) {
        return row.kind != ChannelTableRow::Kind::Channel;
    });
    const qsizetype channels = rows.size() - sections;
    // The channel height is kept fractional; rounding is applied to the running total below, so
    // errors never pile up row by row.
    const qreal channelHeight =
        channels > 0 ? qreal(kLastRule - kHeadingRule - sections * kSectionRowHeight) / static_cast<qreal>(channels)
                     : 0;

    // rules[0] is the top edge and rules[1] the heading rule; row i lies between rules[i + 1] and
    // rules[i + 2], so the list holds two more entries than there are rows.
    QList<int> rules = {0, kHeadingRule};
    int sectionsAbove = 0;
    int channelsAbove = 0;
    for (const ChannelTableRow& row : rows) {
        if (row.kind == ChannelTableRow::Kind::Channel)
            ++channelsAbove;
        else
            ++sectionsAbove;
        // After the last row the channel term is exactly what the sections left, so this value
        // comes out as kLastRule.
        rules.append(kHeadingRule + sectionsAbove * kSectionRowHeight + qRound(channelsAbove * channelHeight));
    }
    return rules;
}

void ChannelTableView::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    QPainter painter(this);
    painter.fillRect(exposed, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);

    // Rows are read once and never change, so the rules are computed on the first paint only;
    // RowRect and RowAt each keep their own copy the same way.
    static const QList<int> rules = RowRules();
    const QList<ChannelTableRow>& rows = ChannelTableRows();
    // Every horizontal rule is drawn on each paint, whatever was exposed.
    for (int y : rules)
        painter.fillRect(QRect(0, y, kWidth, 1), Qt::black);

    // The heading is painted only when the exposed strip reaches above its bottom rule.
    if (exposed.top() < kHeadingRule)
        PaintHeading(painter);
    // Only the rows that meet the exposed strip.
    for (int i = 0; i < rows.size(); ++i) {
        const int top = rules[i + 1];
        const int bottom = rules[i + 2];
        // Neighbouring rows share a rule, so a row whose bottom rule touches the exposed strip is
        // also repainted.
        if (bottom < exposed.top() || top > exposed.bottom())
            continue;
        PaintRow(painter, rows[i], top, bottom);
    }

    // The chosen row, over the printed table: a light band that leaves the
    // text readable, and the focus frame while the keys move it.
    if (currentRow_ < 0)
        return;
    // The rectangle runs from the row's top rule to its bottom rule, both included.
    const QRect row = RowRect(currentRow_);
    QColor band = palette().color(QPalette::Highlight);
    // 70 of 255 leaves the black text and rules readable under the band.
    band.setAlpha(70);
    // The band starts one pixel right of the left edge and one below the row's top rule, leaving
    // both black.
    painter.fillRect(row.adjusted(1, 1, 0, 0), band);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // The focus frame sits inside the band, clear of the top and left rules.
        option.rect = row.adjusted(2, 2, -1, -1);
        // The style is told the frame is drawn on white, the table's own background.
        option.backgroundColor = Qt::white;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QRect ChannelTableView::RowRect(int row)
{
    static const QList<int> rules = RowRules();
    // For -1 or a row past the end the rectangle is empty.
    if (row < 0 || row + 2 >= rules.size())
        return {};
    return QRect(QPoint(0, rules[row + 1]), QPoint(kWidth - 1, rules[row + 2]));
}

int ChannelTableView::RowAt(const QPoint& point)
{
    static const QList<int> rules = RowRules();
    if (point.x() < 0 || point.x() >= kWidth)
        return -1;
    for (int row = 0; row + 2 < rules.size(); ++row) {
        // The comparisons are strict, so a point exactly on a rule belongs to no row and gives -1.
        if (point.y() > rules[row + 1] && point.y() < rules[row + 2])
            return row;
    }
    return -1;
}

void ChannelTableView::setCurrentRow(int row)
{
    const int count = int(ChannelTableRows().size());
    // -1 clears the choice; an empty table can hold no other value.
    row = count == 0 ? -1 : std::clamp(row, -1, count - 1);
    if (row == currentRow_)
        return;
    // The old rectangle is taken before the row changes, so both the old and the new row are
    // repainted.
    const QRect old = RowRect(currentRow_);
    currentRow_ = row;
    update(old);
    update(RowRect(currentRow_));
    emit currentRowChanged(currentRow_);
    // Screen readers follow the chosen row: its channel cell takes the focus.
    if (QAccessible::isActive() && hasFocus() && currentRow_ >= 0) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        QAccessibleInterface* cell =
            table && table->tableInterface() ? table->tableInterface()->cellAt(currentRow_, ChannelColumn) : nullptr;
        if (cell) {
            QAccessibleEvent focus(cell, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

bool ChannelTableView::pick(int row)
{
    const QList<ChannelTableRow>& rows = ChannelTableRows();
    if (row < 0 || row >= rows.size())
        return false;
    // Section, split and FM rows give no middle frequency, so they cannot be picked: nothing is
    // emitted and the result is false.
    const std::optional<int> megahertz = MiddleFrequencyMHz(rows[row]);
    if (!megahertz)
        return false;
    const ChannelTableRow& picked = rows[row];
    // Sends the middle frequency in whole MHz with the row's channel cell, trimmed.
    emit channelPicked(*megahertz, picked.kind == ChannelTableRow::Kind::Channel
                                       ? picked.cells.value(ChannelColumn).trimmed()
                                       : QString());
    return true;
}

void ChannelTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press on a rule or outside the table leaves the current choice as it is.
        const int row = RowAt(event->position().toPoint());
        if (row >= 0)
            setCurrentRow(row);
    }
    // The press is still handed to QWidget after the row is chosen.
    QWidget::mousePressEvent(event);
}

void ChannelTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pick(RowAt(event->position().toPoint()));
}

void ChannelTableView::keyPressEvent(QKeyEvent* event)
{
    const int count = int(ChannelTableRows().size());
    // The first key from no choice starts at the top.
    const int from = currentRow_;
    int to = from;
    switch (event->key()) {
    case Qt::Key_Up: to = from < 0 ? 0 : from - 1; break;
    case Qt::Key_Down: to = from + 1; break;
    case Qt::Key_PageUp: to = from < 0 ? 0 : from - kPageRows; break;
    case Qt::Key_PageDown: to = from + kPageRows; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count - 1; break;
    case Qt::Key_Return:
    // Return and Enter pick the chosen row; with no choice, pick gets -1 and does nothing.
    case Qt::Key_Enter: pick(currentRow_); return;
    default: QWidget::keyPressEvent(event); return;
    }
    // Moves past either end stop at the first or last row: Page Up from row 3 gives -12, clamped
    // to 0.
    setCurrentRow(std::clamp(to, 0, count - 1));
}

void ChannelTableView::focusInEvent(QFocusEvent* event)
{
    // Only the chosen row is repainted, so its focus frame appears; with no choice the rectangle
    // is empty.
    update(RowRect(currentRow_));
    QWidget::focusInEvent(event);
}

void ChannelTableView::focusOutEvent(QFocusEvent* event)
{
    // Repaints the chosen row so its focus frame goes while the band stays.
    update(RowRect(currentRow_));
    QWidget::focusOutEvent(event);
}
