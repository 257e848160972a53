// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/Plan.h"

#include "calc/Quantities.h"

namespace vexno {
namespace {

template <typename Holder, std::size_t N>
std::string* FindText(const std::array<InputMember<Holder>, N>& table, Holder& holder, CalcInput input)
{
    // Searches the table linearly; the found entry's member pointer gives the address of that text
    // inside holder.
    for (const auto& [held, text] : table)
        if (held == input)
            return &(holder.*text);
    return nullptr;
}

}  // namespace

std::string* InputText(PlanSite& site, CalcInput input)
{
    return FindText(kSiteInputs, site, input);
}

const std::string* InputText(const PlanSite& site, CalcInput input)
{
    // Reuses the non-const lookup so the table search stays in one place; the result is handed
    // back as const.
    return InputText(const_cast<PlanSite&>(site), input);
}

std::string* InputText(PlanStation& station, CalcInput input)
{
    return FindText(kStationInputs, station, input);
}

const std::string* InputText(const PlanStation& station, CalcInput input)
{
    return InputText(const_cast<PlanStation&>(station), input);
}

PlanSite InitialSite(std::string_view separator)
{
    PlanSite site;
    for (const auto& [input, text] : kSiteInputs)
        site.*text = InitialText(input, separator);
    // Kept with the texts so that CaseOf hands the same separator to the calculation.
    site.separator = separator;
    return site;
}

PlanStation InitialStation(std::string_view separator)
{
    PlanStation station;
    for (const auto& [input, text] : kStationInputs)
        station.*text = InitialText(input, separator);
    // The band is no text and is not in kStationInputs, so it is set on its own.
    station.band = InitialInputs::band;
    return station;
}

CalcCase CaseOf(const PlanSite& site, const PlanStation& station)
{
    CalcCase calcCase;
    const auto take = [&calcCase](CalcInput input, const std::string& text) {
        // Whole-number inputs go to the case's Text slot, every other kind to OptionalText.
        if (QuantityOf(input).kind == QuantityKind::WholeNumber)
            calcCase.Text(input) = text;
        else
            calcCase.OptionalText(input) = text;
    };
    for (const auto& [input, text] : kSiteInputs)
        take(input, site.*text);
    for (const auto& [input, text] : kStationInputs)
        take(input, station.*text);
    calcCase.band = station.band;
    // Stations carry no separator: every station's texts are read with the site's.
    calcCase.separator = site.separator;
    return calcCase;
}

}  // namespace vexno
