// SPDX-License-Identifier: GPL-3.0-or-later
// The plan as a PDF report for a customer: site, stations with their
// results, the summary and the chart.
#pragma once

#include <QByteArray>
#include <QString>

class PlanModel;

QByteArray PlanReportPdf(const PlanModel& model, const QString& title);

// The report's text as HTML (the chart as the image resource "chart.png").
QString PlanReportHtml(const PlanModel& model, const QString& title);
