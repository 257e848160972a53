// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanReport.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include "calc/Quantities.h"
#include "calc/Translation.h"
#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanModel.h"

using vexno::PlanColumn;

namespace {

// Escapes a plain text for HTML, so that <, > and & in names, remarks or results print as typed
// and do not become markup.
QString Html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// The same escaping for a view; it is copied into a string first.
QString Html(std::string_view text)
{
    return Html(std::string(text));
}

// The report's texts, under their own name in the catalogue.
struct PlanReport {
    Q_DECLARE_TR_FUNCTIONS(PlanReport)
};

// A plan with more stations than this puts the chart above the table, so
// that it stays on the first page.
constexpr std::size_t kStationsBelowChart = 14;

// Numbers and names never wrap; only the notes do, between words.
const QString kCell = QStringLiteral("<td style=\"white-space:nowrap\"%2>%1</td>");
// The attribute that %2 of kCell takes for cells holding numbers; other cells get nothing there.
const QString kRight = QStringLiteral(" align=\"right\"");

// Fills kCell with the text in %1 and the alignment attribute in %2; the text must already be
// escaped.
QString Cell(const QString& text, bool right)
{
    return kCell.arg(text, right ? kRight : QString());
}

// The columns that decide, in the report's order.
constexpr PlanColumn kMainColumns[] = {PlanColumn::Name, PlanColumn::Channel, PlanColumn::f, PlanColumn::H,
                                       PlanColumn::R,    PlanColumn::P,       PlanColumn::m, PlanColumn::Band,
                                       PlanColumn::r,    PlanColumn::Gain};
// The appendix repeats the name, r and gain beside the columns the main table leaves out.
constexpr PlanColumn kAppendixColumns[] = {PlanColumn::Name,       PlanColumn::r,      PlanColumn::hm1, PlanColumn::Ea,
                                           PlanColumn::RootHOverH, PlanColumn::ROverR, PlanColumn::Gain};

// Three columns get the report's own wording; every other heading is the plan table's, escaped.
QString Header(PlanColumn column)
{
    if (column == PlanColumn::Name)
        return PlanReport::tr("Station");
    if (column == PlanColumn::m)
        return PlanReport::tr("m used");
    if (column == PlanColumn::RootHOverH)
        return QStringLiteral("√(h/H)");
    return Html(vexno::PlanColumnHeader(column));
}

// A few words for the table; the appendix has the whole notes.
QString ShortNote(const PlanModel& model, int row)
{
    const vexno::StationOutcome& outcome = model.outcomes()[static_cast<std::size_t>(row)];
    QStringList notes;
    if (!model.inputNotes(row).isEmpty())
        notes.append(PlanReport::tr("input not taken as typed"));
    // Only one of failure, horizon or warning is named, in that order of precedence, after any
    // input note: "input not taken as typed; failed".
    if (outcome.run.failure)
        notes.append(PlanReport::tr("failed"));
    else if (vexno::BeyondHorizon(outcome, model.plan().site.separator))
        notes.append(PlanReport::tr("beyond the horizon"));
    else if (!outcome.run.messages.empty())
        notes.append(PlanReport::tr("warning"));
    // Escaped after joining, since a translation may hold characters HTML treats as markup.
    return notes.join(QStringLiteral("; ")).toHtmlEscaped();
}

QString SiteHtml(const vexno::PlanSite& site)
{
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr>");
    // Each site input names a member of PlanSite that site.*text reads; all of them sit in one row
    // as "symbol = text unit", spaced by three non-breaking spaces.
    for (const auto& [input, text] : vexno::kSiteInputs) {
        const vexno::Quantity& quantity = vexno::QuantityOf(input);
        html += QStringLiteral("<td style=\"white-space:nowrap\">%1 = %2 %3&nbsp;&nbsp;&nbsp;</td>")
                    .arg(Html(quantity.spokenSymbol), Html(site.*text), Html(vexno::Translated(quantity.unit)));
    }
    return html + QStringLiteral("</tr></table>");
}

QString StationsHtml(const PlanModel& model)
{
    const vexno::Plan& plan = model.plan();
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const PlanColumn column : kMainColumns)
        html += QStringLiteral("<th style=\"white-space:nowrap\">%1</th>").arg(Header(column));
    html += QStringLiteral("<th>%1</th></tr>").arg(PlanReport::tr("Notes"));
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        html += QStringLiteral("<tr>");
        const int row = static_cast<int>(i);
        for (const PlanColumn column : kMainColumns) {
            // Main cells take the model's display text, as the on-screen table shows it, whereas
            // the appendix formats the station directly.
            const QString text = model.index(row, static_cast<int>(column)).data().toString().toHtmlEscaped();
            // All but the two label columns are right-aligned so numbers line up.
            html += Cell(text, column != PlanColumn::Name && column != PlanColumn::Channel);
        }
        html += QStringLiteral("<td>%1</td></tr>").arg(ShortNote(model, row));
    }
    return html + QStringLiteral("</table>");
}

QString AppendixHtml(const PlanModel& model)
{
    const vexno::Plan& plan = model.plan();
    QString html =
        QStringLiteral("<h3 style=\"page-break-before:always\">%1</h3>").arg(PlanReport::tr("Appendix: full results"));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
    for (const PlanColumn column : kAppendixColumns)
        html += QStringLiteral("<th style=\"white-space:nowrap\">%1</th>").arg(Header(column));
    html += QStringLiteral("</tr>");
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        html += QStringLiteral("<tr>");
        for (const PlanColumn column : kAppendixColumns)
            html +=
                Cell(Html(vexno::PlanCell(plan.stations[i], model.outcomes()[i], column)), column != PlanColumn::Name);
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><h3>%1</h3>").arg(PlanReport::tr("Notes"));
    for (std::size_t i = 0; i < plan.stations.size(); ++i)
        if (const QString notes = model.notesText(static_cast<int>(i)); !notes.isEmpty())
            html +=
                QStringLiteral("<p><b>%1:</b> %2</p>").arg(Html(vexno::StationLabel(plan, i)), notes.toHtmlEscaped());
    return html;
}

}  // namespace

// An untitled plan gets a generic heading, and the file name is added only once the plan has a
// file.
QString PlanReportHtml(const PlanModel& model, const PlanReportInfo& info, int chartWidth)
{
    const vexno::Plan& plan = model.plan();
    const QString title = plan.title.empty() ? PlanReport::tr("Reception plan") : QString::fromStdString(plan.title);
    QString html = QStringLiteral("<html><body style=\"font-size:8pt\"><h2>%1</h2>").arg(title.toHtmlEscaped());
    if (!plan.remarks.empty())
        html += QStringLiteral("<p>%1</p>").arg(Html(plan.remarks));
    QString made = PlanReport::tr("Made on %1 with the Vexno Antenna Calculator %2")
                       .arg(info.date, QStringLiteral(VEXNO_PACKAGE_VERSION));
    if (!info.fileName.isEmpty())
        made += PlanReport::tr(" from %1").arg(info.fileName);
    html += QStringLiteral("<p style=\"color:#555555\">%1.</p>").arg(made.toHtmlEscaped());
    html += QStringLiteral("<h3>%1</h3>").arg(PlanReport::tr("Receiving site")) + SiteHtml(plan.site);

    const QString summary =
        QStringLiteral(
            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"6\" width=\"100%\" bgcolor=\"#eef3f8\">"
            "<tr><td><b>%1</b><br>%2</td></tr></table>")
            .arg(PlanReport::tr("Summary"), model.summaryText().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    const QString chart =
        QStringLiteral("<p align=\"center\"><img src=\"chart.png\" width=\"%1\"></p>").arg(chartWidth);
    const QString stations = QStringLiteral("<h3>%1</h3>").arg(PlanReport::tr("Stations")) + StationsHtml(model);
    html += QStringLiteral("<br>") + summary;
    // With up to 14 stations the chart follows the table; with 15 or more it comes first, so a
    // long table cannot push it off page one.
    html += plan.stations.size() > kStationsBelowChart ? chart + stations : stations + chart;
    // With no stations there is no appendix, and PaintPlanReport then finds no appendix heading to
    // measure.
    if (!plan.stations.empty())
        html += AppendixHtml(model);
    return html + QStringLiteral("</body></html>");
}

void PaintPlanReport(const PlanModel& model, const PlanReportInfo& info, QPagedPaintDevice& device)
{
    QTextDocument document;
    // Lays out in the device's units, so the page sizes below compare directly with device.width()
    // and height().
    document.documentLayout()->setPaintDevice(&device);
    // Rendered once at a fixed size; each layout only changes the width the HTML asks for.
    const QImage chart = PlanChart::renderForReport(&model, QSize(640, 380));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")), chart);

    // Device pixels per point: the document lays out in the device's units.
    const qreal scale = device.logicalDpiY() / 72.0;
    // A strip of 14 points at the foot of each page is kept for the page numbers; at 300 dpi scale
    // is 300 / 72 ≈ 4.17, so about 58 device pixels.
    const qreal footer = 14 * scale;
    auto layOut = [&](int chartWidth) {
        document.setHtml(PlanReportHtml(model, info, chartWidth));
        // The page size is read from the device on each call, so it picks up an orientation change
        // made between calls.
        document.setPageSize(QSizeF(device.width(), device.height() - footer));
    };
    // A 1-pixel chart leaves the table alone to set the document's ideal width.
    layOut(1);
    // The stations table decides: too wide for a portrait page, the pages turn.
    if (document.idealWidth() > device.width())
        device.setPageOrientation(QPageLayout::Landscape);
    // The chart as wide as leaves it room below the table on the first page,
    // at most nine tenths of the page; images count in pixels of 96 dpi.
    const qreal pixel = device.logicalDpiX() / 96.0;
    // At 300 dpi pixel is 3.125, so a page 2100 device pixels wide gives 2100 × 0.9 / 3.125 = 604
    // pixels.
    int chartWidth = static_cast<int>(device.width() * 0.9 / pixel);
    layOut(chartWidth);
    // At most four shrinks to two thirds each, e.g. 604, 402, 268, 178, 118; it stops early once
    // the report fits one page or the appendix begins on page two.
    for (int tries = 0; tries < 4 && document.pageCount() > 1; ++tries) {
        // The appendix starts page 2: the first page ends where it begins.
        QTextCursor appendix = document.find(PlanReport::tr("Appendix: full results"));
        // No appendix heading, as in an empty plan, leaves the width as it is.
        if (appendix.isNull())
            break;
        const QRectF where = document.documentLayout()->blockBoundingRect(appendix.block());
        // A top within the second page means the appendix starts on page two, so everything before
        // it fits on the first.
        if (where.top() < 2 * document.pageSize().height())
            break;  // the chart and the table end on the first page
        chartWidth = chartWidth * 2 / 3;
        layOut(chartWidth);
    }
    const QSizeF page = document.pageSize();
    const int pages = document.pageCount();
    QPainter painter(&device);
    QFont footerFont = document.defaultFont();
    footerFont.setPointSizeF(7);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        // Shifting the painter up by i pages puts the clipped stretch of page i at the device's
        // top.
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        // The page number goes in the strip below the document's page height, right-aligned at its
        // bottom.
        painter.drawText(QRectF(0, device.height() - footer, page.width(), footer), Qt::AlignRight | Qt::AlignBottom,
                         PlanReport::tr("page %1 of %2").arg(i + 1).arg(pages));
    }
}

QByteArray PlanReportPdf(const PlanModel& model, const PlanReportInfo& info)
{
    // The PDF is written into memory and returned as bytes.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const vexno::Plan& plan = model.plan();
    writer.setTitle(plan.title.empty() ? PlanReport::tr("Reception plan") : QString::fromStdString(plan.title));
    writer.setCreator(QStringLiteral("Vexno Antenna Calculator %1").arg(QStringLiteral(VEXNO_PACKAGE_VERSION)));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Margins in millimetres: left, top and right of 15, a smaller bottom of 12.
    writer.setPageMargins(QMarginsF(15, 15, 15, 12), QPageLayout::Millimeter);
    // Gives the device 300 dpi, which scale and pixel in PaintPlanReport follow.
    writer.setResolution(300);
    PaintPlanReport(model, info, writer);
    buffer.close();
    return bytes;
}
