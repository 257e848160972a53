// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanTable.h"

#include "calc/Quantities.h"

namespace vexno {
namespace {

std::optional<CalcInput> InputOf(PlanColumn column)
{
    switch (column) {
    case PlanColumn::H: return CalcInput::H;
    case PlanColumn::R: return CalcInput::R;
    case PlanColumn::f: return CalcInput::f;
    case PlanColumn::P: return CalcInput::P;
    case PlanColumn::m: return CalcInput::m;
    case PlanColumn::Band: return CalcInput::band;
    default: return std::nullopt;
    }
}

std::optional<CalcResult> ResultOf(PlanColumn column)
{
    const int first = static_cast<int>(PlanColumn::r);
    const int index = static_cast<int>(column) - first;
    if (index < 0 || index >= kCalcResultCount)
        return std::nullopt;
    return static_cast<CalcResult>(index);
}

std::string WithUnit(std::string_view symbol, std::string_view unit)
{
    return unit.empty() ? std::string(symbol) : std::string(symbol) + ", " + std::string(unit);
}

// A cell a spreadsheet would take for a formula is kept as text.
bool LooksLikeFormula(std::string_view text)
{
    return !text.empty() &&
           (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' || text[0] == '\t' || text[0] == '\r');
}

void AppendCsvField(std::string& out, const std::string& text, char fieldSeparator, bool isText)
{
    std::string field = isText && LooksLikeFormula(text) ? "'" + text : text;
    if (field.find_first_of(std::string{fieldSeparator, '"', '\n', '\r'}) == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string PlanColumnHeader(PlanColumn column)
{
    if (column == PlanColumn::Name)
        return "station";
    if (column == PlanColumn::Channel)
        return "channel";
    if (column == PlanColumn::Notes)
        return "notes";
    if (const std::optional<CalcInput> input = InputOf(column))
        return WithUnit(QuantityOf(*input).symbol, QuantityOf(*input).unit);
    const CalcResult result = *ResultOf(column);
    return WithUnit(QuantityOf(result).symbol, QuantityOf(result).unit);
}

std::string StationNotes(const StationOutcome& outcome)
{
    std::string notes;
    auto add = [&](const std::string& text) {
        if (text.empty())
            return;
        if (!notes.empty())
            notes += ' ';
        notes += text;
    };
    for (const std::string& message : outcome.run.messages)
        add(message);
    if (outcome.run.failure) {
        add(outcome.run.failure->message + ".");
        add(outcome.explanation);
    }
    return notes;
}

std::string PlanCell(const PlanStation& station, const StationOutcome& outcome, PlanColumn column)
{
    switch (column) {
    case PlanColumn::Name: return station.name;
    case PlanColumn::Channel: return station.channel;
    case PlanColumn::H: return station.H;
    case PlanColumn::R: return station.R;
    case PlanColumn::f: return station.f;
    case PlanColumn::P: return station.P;
    case PlanColumn::m: return station.MIsAuto() && !outcome.mUsed.empty() ? "auto: " + outcome.mUsed : station.m;
    case PlanColumn::Band: return std::string(kBandCaptions[static_cast<std::size_t>(station.band - 1)]);
    case PlanColumn::Notes: return StationNotes(outcome);
    default: break;
    }
    return outcome.Computed() ? outcome.Result(*ResultOf(column)) : std::string();
}

std::string PlanCsv(const Plan& plan, const std::vector<StationOutcome>& outcomes)
{
    const char fieldSeparator = plan.site.separator == "," ? ';' : ',';
    std::string out = "\xEF\xBB\xBF";
    for (int c = 0; c < kPlanColumnCount; ++c) {
        if (c > 0)
            out += fieldSeparator;
        AppendCsvField(out, PlanColumnHeader(static_cast<PlanColumn>(c)), fieldSeparator, true);
    }
    out += "\r\n";
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        for (int c = 0; c < kPlanColumnCount; ++c) {
            const auto column = static_cast<PlanColumn>(c);
            if (c > 0)
                out += fieldSeparator;
            const bool isText =
                column == PlanColumn::Name || column == PlanColumn::Channel || column == PlanColumn::Notes;
            AppendCsvField(out, PlanCell(plan.stations[i], outcomes[i], column), fieldSeparator, isText);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace vexno
