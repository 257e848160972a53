// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation's C interface for the web page. Texts go in as UTF-8 C
// strings; every answer is one JSON text that stays valid until the next
// call, so the page copies it out at once. The page itself computes nothing:
// every digit, warning, note and explanation comes from here, that is from
// the same code as the desktop program and vexno-calc.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "calc/FailureExplanation.h"
#include "calc/InputNotes.h"
#include "calc/MChart.h"
#include "calc/MChartReading.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/RunCase.h"
#include "cli/JsonWriter.h"
#include "cli/OutcomeJson.h"
#include "cli/PlanJson.h"
#include "plan/Plan.h"
#include "plan/PlanFile.h"
#include "plan/PlanSummary.h"
#include "plan/PlanTable.h"
#include "plan/StationOutcome.h"

namespace {

using namespace vexno;

// The last answer: the page reads it before it calls again.
std::string& Answer()
{
    static std::string answer;
    return answer;
}

const char* Give(std::string text)
{
    Answer() = std::move(text);
    return Answer().c_str();
}

// A plain number for JSON: enough digits to place a point on a chart.
void Number(JsonWriter& json, double value)
{
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.9g", value);
    json.Raw(digits);
}

void WriteQuantity(JsonWriter& json, const Quantity& quantity)
{
    const char* kinds[] = {"whole", "decimal", "choice", "result"};
    json.BeginObject();
    json.Key("kind");
    json.String(kinds[static_cast<int>(quantity.kind)]);
    const std::pair<std::string_view, std::string_view> fields[] = {
        {"symbol", quantity.symbol},
        {"key", quantity.key},
        {"spokenSymbol", quantity.spokenSymbol},
        {"unit", quantity.unit},
        {"unitWords", quantity.unitWords},
        {"meaning", quantity.meaning},
        {"hint", quantity.hint},
        {"initialText", quantity.initialText},
        {"windowSymbol", quantity.windowSymbol},
        {"windowUnit", quantity.windowUnit},
    };
    for (const auto& [key, value] : fields) {
        json.Key(key);
        json.String(value);
    }
    json.EndObject();
}

PlanReadResult ReadPlanText(const char* text)
{
    return ReadPlan(text ? std::string_view(text) : std::string_view());
}

}  // namespace

extern "C" {

// The quantity table: symbols, units, meanings, hints and initial texts of
// the ten inputs and six results, and the band captions; then the plan's
// layout: the keys of the inputs its site holds ("planSite"), and for each
// column of its table the station's key that the column edits, null for
// the results and notes ("planColumns").
const char* vexno_quantities()
{
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("inputs");
    json.BeginArray();
    for (const Quantity& quantity : kInputQuantities)
        WriteQuantity(json, quantity);
    json.EndArray();
    json.Key("results");
    json.BeginArray();
    for (const Quantity& quantity : kResultQuantities)
        WriteQuantity(json, quantity);
    json.EndArray();
    json.Key("bands");
    json.BeginArray();
    for (const std::string_view caption : kBandCaptions)
        json.String(caption);
    json.EndArray();
    json.Key("planSite");
    json.BeginArray();
    for (const auto& member : kSiteInputs)
        json.String(QuantityOf(member.input).key);
    json.EndArray();
    json.Key("planColumns");
    json.BeginArray();
    for (int c = 0; c < kPlanColumnCount; ++c) {
        const auto column = static_cast<PlanColumn>(c);
        if (column == PlanColumn::Name)
            json.String("name");
        else if (column == PlanColumn::Channel)
            json.String("channel");
        else if (const std::optional<CalcInput> input = PlanColumnInput(column))
            json.String(QuantityOf(*input).key);
        else
            json.Null();
    }
    json.EndArray();
    json.EndObject();
    return Give(std::move(out));
}

// Runs one case from the texts as typed. "answer" is the case's --batch
// answer line (id null), character for character; "explanation", "inputs"
// and "notes" are the failure's plain account, as the desktop's error box
// gives it, and absent after a successful run.
const char* vexno_run_case(const char* H,
                           const char* h,
                           const char* R,
                           const char* f,
                           const char* P,
                           const char* m,
                           int band,
                           const char* betaStar,
                           const char* fStar,
                           const char* L,
                           const char* separator)
{
    CalcCase calcCase;
    calcCase.H = H;
    calcCase.h = h;
    calcCase.R = R;
    calcCase.f = f;
    calcCase.P = P;
    calcCase.m = m;
    calcCase.band = band;
    calcCase.betaStar = betaStar;
    calcCase.fStar = fStar;
    calcCase.L = L;
    calcCase.separator = separator;
    const CaseOutcome outcome = RunCase(calcCase);

    std::string line;
    AppendAnswerLine(line, {}, outcome);
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("answer");
    json.String(line);
    if (outcome.failure) {
        const FailureExplanation explanation = ExplainFailure(*outcome.failure, UsableSeparator(separator));
        json.Key("explanation");
        json.String(explanation.sentence);
        json.Key("inputs");
        json.BeginArray();
        for (const CalcInput input : explanation.inputs)
            json.String(QuantityOf(input).key);
        json.EndArray();
        json.Key("notes");
        json.BeginArray();
        for (const std::string& note : explanation.notes)
            json.String(note);
        json.EndArray();
    }
    json.EndObject();
    return Give(std::move(out));
}

// Whether a whole-number box's text reads as a whole number.
int vexno_is_whole_number(const char* text)
{
    return IsWholeNumberText(text) ? 1 : 0;
}

// The m chart's point for the spin box texts of H, h and R, as a run shows
// it, and the m the chart gives there: {"point": [R/r, sqrt(h/H)] or null,
// "m": "0,63" or null, "value": m unrounded or null, "words": "..."}.
const char* vexno_read_m(const char* H, const char* h, const char* R, const char* separator)
{
    const std::string_view sep = UsableSeparator(separator);
    const std::optional<ChartRatios> ratios =
        ChartRatiosFor(ReadSpinEditValue(H), ReadSpinEditValue(h), ReadSpinEditValue(R));
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("point");
    if (!ratios) {
        json.Null();
        json.Key("m");
        json.Null();
        json.Key("words");
        json.String("These heights give no point on the chart.");
        json.EndObject();
        return Give(std::move(out));
    }
    const auto rOverR = static_cast<double>(ratios->rOverR);
    const auto root = static_cast<double>(ratios->rootHOverH);
    json.BeginArray();
    Number(json, rOverR);
    Number(json, root);
    json.EndArray();
    const MChartReading reading = ReadMOffChart(rOverR, root, sep);
    json.Key("m");
    if (reading.m)
        json.String(reading.mText);
    else
        json.Null();
    json.Key("value");
    if (reading.m)
        Number(json, *reading.m);
    else
        json.Null();
    json.Key("words");
    json.String(reading.words);
    json.EndObject();
    return Give(std::move(out));
}

// The m chart's curves as it draws them, sampled finely enough for a smooth
// line: {"curves": [{"ratio": 0.1, "end": 0.86, "line": [[R/r, m], ...],
// "points": [[R/r, m], ...]}]}.
const char* vexno_m_chart()
{
    const MChart& chart = MChart::Chart();
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("curves");
    json.BeginArray();
    for (std::size_t c = 0; c < chart.Count(); ++c) {
        json.BeginObject();
        json.Key("ratio");
        Number(json, chart.Ratio(c));
        json.Key("end");
        Number(json, chart.EndR(c));
        json.Key("line");
        json.BeginArray();
        constexpr int kSteps = 100;
        for (int i = 0; i <= kSteps; ++i) {
            const double x = chart.EndR(c) * i / kSteps;
            json.BeginArray();
            Number(json, x);
            Number(json, chart.MAt(c, x));
            json.EndArray();
        }
        json.EndArray();
        json.Key("points");
        json.BeginArray();
        for (const CurvePoint& point : chart.Points(c)) {
            json.BeginArray();
            Number(json, point.x);
            Number(json, point.y);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return Give(std::move(out));
}

// A new plan's file text: the site and one station with the initial texts
// written with the separator.
const char* vexno_new_plan(const char* separator)
{
    Plan plan;
    plan.site = InitialSite(UsableSeparator(separator));
    plan.stations.push_back(InitialStation(plan.site.separator));
    return Give(WritePlan(plan));
}

// Everything the plan view shows for a plan file's text: {"error": null or
// why the text is not a plan, "json": the `vexno-calc plan --json` document,
// "file": the text a save writes, "headers": [...], "rows": [[cells]],
// "notes": [per station], "curves": [[[R, gain], ...] per station]}.
const char* vexno_plan(const char* text)
{
    const PlanReadResult read = ReadPlanText(text);
    std::string out;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("error");
    if (!read.plan) {
        json.String(read.error);
        json.EndObject();
        return Give(std::move(out));
    }
    json.Null();
    const Plan& plan = *read.plan;
    const std::vector<StationOutcome> outcomes = ComputePlan(plan);
    const PlanSummary summary = Summarize(outcomes, plan.site.separator);
    json.Key("json");
    json.String(PlanJson(plan, outcomes, summary));
    json.Key("file");
    json.String(WritePlan(plan));
    json.Key("headers");
    json.BeginArray();
    for (int c = 0; c < kPlanColumnCount; ++c)
        json.String(PlanColumnHeader(static_cast<PlanColumn>(c)));
    json.EndArray();
    json.Key("rows");
    json.BeginArray();
    for (std::size_t i = 0; i < plan.stations.size(); ++i) {
        json.BeginArray();
        for (int c = 0; c < kPlanColumnCount; ++c)
            json.String(PlanCell(plan.stations[i], outcomes[i], static_cast<PlanColumn>(c)));
        json.EndArray();
    }
    json.EndArray();
    json.Key("failed");
    json.BeginArray();
    for (const StationOutcome& outcome : outcomes)
        json.Raw(outcome.run.failure ? "true" : "false");
    json.EndArray();
    json.Key("curves");
    json.BeginArray();
    for (const PlanStation& station : plan.stations) {
        json.BeginArray();
        for (const GainPoint& point : GainCurve(plan.site, station)) {
            json.BeginArray();
            json.Integer(point.R);
            json.Integer(point.gain);
            json.EndArray();
        }
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();
    return Give(std::move(out));
}

// The results table of a plan as the CSV export writes it; empty when the
// text is not a plan.
const char* vexno_plan_csv(const char* text)
{
    const PlanReadResult read = ReadPlanText(text);
    if (!read.plan)
        return Give({});
    return Give(PlanCsv(*read.plan, ComputePlan(*read.plan)));
}

}  // extern "C"
