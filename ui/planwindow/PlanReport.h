// SPDX-License-Identifier: GPL-3.0-or-later
// The plan as a report to hand over: title, date, program and version, the
// site, the stations with the columns that decide, the summary, the chart
// on the first page, the full results in an appendix and "page N of M" on
// every page. The PDF export and printing lay it out the same way.
#pragma once

#include <QByteArray>
#include <QString>

class PlanModel;
class QPagedPaintDevice;

struct PlanReportInfo {
    QString fileName;  // the plan's file, or empty while unsaved
    QString date;      // the day the report is made, as it is printed
};

// The report's text as HTML (the chart as the image resource "chart.png",
// chartWidth pixels of 96 dpi wide).
QString PlanReportHtml(const PlanModel& model, const PlanReportInfo& info, int chartWidth);

// Lays the report out on the device's pages and paints it; the page size
// and orientation are the device's, except that a table too wide for a
// portrait page turns the pages to landscape.
void PaintPlanReport(const PlanModel& model, const PlanReportInfo& info, QPagedPaintDevice& device);

QByteArray PlanReportPdf(const PlanModel& model, const PlanReportInfo& info);
