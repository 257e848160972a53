// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/planwindow/PlanReport.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "calc/Quantities.h"
#include "ui/common/Utf8Text.h"
#include "ui/planwindow/PlanChart.h"
#include "ui/planwindow/PlanModel.h"

namespace {

// A text of the plan's, ready to stand in the report's HTML.
QString HtmlEscaped(std::string_view text)
{
    return FromUtf8(text).toHtmlEscaped();
}

}  // namespace

QString PlanReportHtml(const PlanModel& model, const QString& title)
{
    const vexno::Plan& plan = model.plan();
    QString html = QStringLiteral("<html><body><h2>%1</h2>").arg(title.toHtmlEscaped());
    html += QStringLiteral("<p><b>Receiving site:</b> ");
    const std::pair<vexno::CalcInput, const std::string*> site[] = {{vexno::CalcInput::h, &plan.site.h},
                                                                    {vexno::CalcInput::betaStar, &plan.site.beta},
                                                                    {vexno::CalcInput::fStar, &plan.site.fstar},
                                                                    {vexno::CalcInput::L, &plan.site.L}};
    QStringList parts;
    for (const auto& [input, text] : site) {
        const vexno::Quantity& quantity = vexno::QuantityOf(input);
        parts.append(QStringLiteral("%1 = %2 %3")
                         .arg(HtmlEscaped(quantity.symbol), HtmlEscaped(*text), HtmlEscaped(quantity.unit))
                         .trimmed());
    }
    html += parts.join(QStringLiteral(", ")) + QStringLiteral("</p>");

    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"font-size:7pt\"><tr>");
    for (int c = 0; c < vexno::kPlanColumnCount; ++c)
        html +=
            QStringLiteral("<th>%1</th>").arg(HtmlEscaped(vexno::PlanColumnHeader(static_cast<vexno::PlanColumn>(c))));
    html += QStringLiteral("</tr>");
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < vexno::kPlanColumnCount; ++c)
            html += QStringLiteral("<td>%1</td>")
                        .arg(HtmlEscaped(
                            vexno::PlanCell(plan.stations[i], model.outcomes()[i], static_cast<vexno::PlanColumn>(c))));
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    html += QStringLiteral("<p>%1</p>").arg(model.summaryText().toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
    html += QStringLiteral("<p><img src=\"chart.png\" width=\"640\"></p></body></html>");
    return html;
}

QByteArray PlanReportPdf(const PlanModel& model, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Vexno Antenna Calculator"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);

    QTextDocument document;
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")),
                         PlanChart::renderForReport(&model, QSize(640, 400)));
    document.setHtml(PlanReportHtml(model, title));
    document.print(&writer);
    buffer.close();
    return bytes;
}
