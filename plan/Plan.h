// SPDX-License-Identifier: GPL-3.0-or-later
// A reception plan: one receiving site and the stations it should receive.
// Every value is a text exactly as it would be typed into the main window,
// so a station computes to the same digits there and here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/RunCase.h"

namespace vexno {

// A member a newer program wrote that this one does not know, kept as it
// was written so that opening and saving loses nothing: its key and value
// as JSON text, byte for byte, and the known member it followed ("" when it
// came first), so that it is written back in its place.
struct PlanExtra {
    std::string after;
    std::string key;    // with its quotes and escapes
    std::string value;  // the JSON text of the value
    bool operator==(const PlanExtra&) const = default;
};
using PlanExtras = std::vector<PlanExtra>;

// The receiving end, shared by every station: antenna height and feeder.
struct PlanSite {
    std::string h, beta, fstar, L;
    std::string separator = ".";  // the decimal separator the texts are written with
    PlanExtras extras;

    bool operator==(const PlanSite&) const = default;
};

inline constexpr std::string_view kMAuto = kAutoM;  // m read off the chart for each station

struct PlanStation {
    std::string name;
    std::string channel;  // the channel table's name for it ("21"), or "" when f was typed
    std::string H, R, f, P, m;
    int band = 4;  // 1..4: I, II, III, IV,V
    PlanExtras extras;

    bool MIsAuto() const { return m == kMAuto; }
    bool operator==(const PlanStation&) const = default;
};

struct Plan {
    // The report's heading and free remarks (customer, address); optional
    // members of the file, left out while empty.
    std::string title, remarks;
    PlanSite site;
    std::vector<PlanStation> stations;
    PlanExtras extras;

    bool operator==(const Plan&) const = default;
};

// Which member holds each input's text, in the order the plan file writes
// them: the one table by which the file, the windows, the report and the
// run find a site's or a station's texts.
template <typename Holder>
struct InputMember {
    CalcInput input;
    std::string Holder::*text;
};
inline constexpr std::array<InputMember<PlanSite>, 4> kSiteInputs = {{
    {CalcInput::h, &PlanSite::h},
    {CalcInput::betaStar, &PlanSite::beta},
    {CalcInput::fStar, &PlanSite::fstar},
    {CalcInput::L, &PlanSite::L},
}};
inline constexpr std::array<InputMember<PlanStation>, 5> kStationInputs = {{
    {CalcInput::H, &PlanStation::H},
    {CalcInput::R, &PlanStation::R},
    {CalcInput::f, &PlanStation::f},
    {CalcInput::P, &PlanStation::P},
    {CalcInput::m, &PlanStation::m},
}};

// The text of the input in the site or station; nullptr for an input the
// other one holds (and for the band, which is no text).
std::string* InputText(PlanSite& site, CalcInput input);
const std::string* InputText(const PlanSite& site, CalcInput input);
std::string* InputText(PlanStation& station, CalcInput input);
const std::string* InputText(const PlanStation& station, CalcInput input);

// The window's initial texts written with the separator.
PlanSite InitialSite(std::string_view separator);
PlanStation InitialStation(std::string_view separator);

// The calculation case of one station at the site.
CalcCase CaseOf(const PlanSite& site, const PlanStation& station);

}  // namespace vexno
