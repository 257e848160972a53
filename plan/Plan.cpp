// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/Plan.h"

#include "calc/Quantities.h"

namespace vexno {

PlanSite InitialSite(std::string_view separator)
{
    PlanSite site;
    site.h = InitialText(CalcInput::h, separator);
    site.beta = InitialText(CalcInput::betaStar, separator);
    site.fstar = InitialText(CalcInput::fStar, separator);
    site.L = InitialText(CalcInput::L, separator);
    site.separator = separator;
    return site;
}

PlanStation InitialStation(std::string_view separator)
{
    PlanStation station;
    station.H = InitialText(CalcInput::H, separator);
    station.R = InitialText(CalcInput::R, separator);
    station.f = InitialText(CalcInput::f, separator);
    station.P = InitialText(CalcInput::P, separator);
    station.m = InitialText(CalcInput::m, separator);
    station.band = InitialInputs::band;
    return station;
}

CalcCase CaseOf(const PlanSite& site, const PlanStation& station)
{
    CalcCase calcCase;
    calcCase.H = station.H;
    calcCase.h = site.h;
    calcCase.R = station.R;
    calcCase.f = station.f;
    calcCase.P = station.P;
    calcCase.m = station.m;
    calcCase.band = station.band;
    calcCase.betaStar = site.beta;
    calcCase.fStar = site.fstar;
    calcCase.L = site.L;
    calcCase.separator = site.separator;
    return calcCase;
}

}  // namespace vexno
