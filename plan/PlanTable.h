// SPDX-License-Identifier: GPL-3.0-or-later
// The plan as a table of texts: one row per station with its inputs, its
// six results and its notes. The window, its CSV export and vexno-calc all
// show these columns, with the words in the user's language (the symbols,
// numbers and typed texts as they are).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/Plan.h"
#include "plan/StationOutcome.h"

namespace vexno {

enum class PlanColumn { Name, Channel, H, R, f, P, m, Band, r, hm1, Ea, RootHOverH, ROverR, Gain, Notes, Count };
inline constexpr int kPlanColumnCount = static_cast<int>(PlanColumn::Count);

// The input a column holds; none for name, channel, results and notes.
std::optional<CalcInput> PlanColumnInput(PlanColumn column);

// The header of a column: symbol and unit from the quantity table ("H, m"),
// or the column's name ("station").
std::string PlanColumnHeader(PlanColumn column);

// The text of a cell. m shows the m used ("auto" becomes "auto: 0,63" with
// the chart's m when there is one); results are empty for a failed station.
std::string PlanCell(const PlanStation& station, const StationOutcome& outcome, PlanColumn column);

// The m cell of a station whose m is "auto", with the m the chart gave.
std::string AutoMCell(std::string_view mUsed);

// Warnings, then the failure's message and explanation, as one line.
std::string StationNotes(const StationOutcome& outcome);

// The results table as CSV that spreadsheets open in either convention:
// fields separated by ';' when the numbers use a decimal comma, by ','
// otherwise; UTF-8 with a byte order mark, CRLF line ends. No cell can run
// as a formula or carry a control character: control characters become
// U+FFFD, and a cell that starts with '=', '+', '-' or '@' and is not a
// plain number gets a leading apostrophe, in every column alike.
std::string PlanCsv(const Plan& plan, const std::vector<StationOutcome>& outcomes);

}  // namespace vexno
