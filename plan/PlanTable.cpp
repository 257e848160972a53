// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanTable.h"

#include "calc/Quantities.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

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

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as the plan writes them: sign, digits, the decimal separator
// and an exponent. A spreadsheet reads it as a number, not a formula, even
// with its leading minus.
bool IsPlainNumber(std::string_view text, std::string_view separator)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i > start;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    if (!digits())
        return false;
    if (text.substr(i).starts_with(separator) && (i += separator.size(), !digits()))
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

// The text of a cell as the CSV holds it. Control characters (C0, DEL and
// C1) become U+FFFD: a terminal or spreadsheet would act on them. A cell a
// spreadsheet would take for a formula (one starting with '=', '+', '-' or
// '@' that is not a plain number) gets a leading apostrophe, which keeps it
// text. The same rule for every cell: names, inputs, results and notes.
std::string CsvCellText(std::string_view text, std::string_view separator)
{
    std::string cell;
    cell.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) {
            cell += "\xEF\xBF\xBD";
            i += c1 ? 1 : 0;
        } else {
            cell += text[i];
        }
    }
    if (!cell.empty() && (cell[0] == '=' || cell[0] == '+' || cell[0] == '-' || cell[0] == '@') &&
        !IsPlainNumber(cell, separator))
        cell.insert(0, 1, '\'');
    return cell;
}

void AppendCsvField(std::string& out, const std::string& field, char fieldSeparator)
{
    if (field.find_first_of(std::string{fieldSeparator, '"'}) == std::string::npos) {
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

std::optional<CalcInput> PlanColumnInput(PlanColumn column)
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

std::string PlanColumnHeader(PlanColumn column)
{
    if (column == PlanColumn::Name)
        // Translators: the headers of the plan's table, in lower case as in a list of fields.
        return Translated("station");
    if (column == PlanColumn::Channel)
        return Translated("channel");
    if (column == PlanColumn::Notes)
        return Translated("notes");
    if (column == PlanColumn::Band)
        // Translators: the television band.
        return Translated("band");
    const Quantity& quantity =
        PlanColumnInput(column) ? QuantityOf(*PlanColumnInput(column)) : QuantityOf(*ResultOf(column));
    // The symbols as the formulas write them in every language; the gain,
    // which is a word, and the units in the user's.
    const std::string_view symbol = column == PlanColumn::Gain ? std::string_view(Translated("gain")) : quantity.symbol;
    return WithUnit(symbol, Translated(quantity.unit));
}

std::string AutoMCell(std::string_view mUsed)
{
    // Translators: the m cell of a station whose m is "auto": %1 is the m read off the chart.
    return Substitute(Translated("auto: %1"), {mUsed});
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
        add(Translated(message));
    if (outcome.run.failure) {
        add(std::string(FailureStem(outcome)) + ".");
        add(outcome.explanation);
    }
    return notes;
}

std::string PlanCell(const PlanStation& station, const StationOutcome& outcome, PlanColumn column)
{
    switch (column) {
    case PlanColumn::Name: return station.name;
    case PlanColumn::Channel: return station.channel;
    case PlanColumn::m: return station.MIsAuto() && !outcome.mUsed.empty() ? AutoMCell(outcome.mUsed) : station.m;
    case PlanColumn::Band: return std::string(kBandCaptions[static_cast<std::size_t>(station.band - 1)]);
    case PlanColumn::Notes: return StationNotes(outcome);
    default: break;
    }
    if (const std::optional<CalcInput> input = PlanColumnInput(column))
        return *InputText(station, *input);
    return outcome.Computed() ? outcome.Result(*ResultOf(column)) : std::string();
}

std::string PlanCsv(const Plan& plan, const std::vector<StationOutcome>& outcomes)
{
    const char fieldSeparator = plan.site.separator == "," ? ';' : ',';
    std::string out = "\xEF\xBB\xBF";
    for (int c = 0; c < kPlanColumnCount; ++c) {
        if (c > 0)
            out += fieldSeparator;
        AppendCsvField(out, CsvCellText(PlanColumnHeader(static_cast<PlanColumn>(c)), plan.site.separator),
                       fieldSeparator);
    }
    out += "\r\n";
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        for (int c = 0; c < kPlanColumnCount; ++c) {
            const auto column = static_cast<PlanColumn>(c);
            if (c > 0)
                out += fieldSeparator;
            AppendCsvField(out, CsvCellText(PlanCell(plan.stations[i], outcomes[i], column), plan.site.separator),
                           fieldSeparator);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace vexno
