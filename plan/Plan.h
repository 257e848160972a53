// SPDX-License-Identifier: GPL-3.0-or-later
// A reception plan: one receiving site and the stations it should receive.
// Every value is a text exactly as it would be typed into the main window,
// so a station computes to the same digits there and here.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/RunCase.h"

namespace vexno {

// Members a newer program wrote that this one does not know; kept in order
// and written back unchanged so that opening and saving loses nothing.
using PlanExtras = nlohmann::ordered_json;

// The receiving end, shared by every station: antenna height and feeder.
struct PlanSite {
    std::string h, beta, fstar, L;
    std::string separator = ".";  // the decimal separator the texts are written with
    PlanExtras extras = PlanExtras::object();

    bool operator==(const PlanSite&) const = default;
};

inline constexpr std::string_view kMAuto = kAutoM;  // m read off the chart for each station

struct PlanStation {
    std::string name;
    std::string channel;  // the channel table's name for it ("21"), or "" when f was typed
    std::string H, R, f, P, m;
    int band = 4;  // 1..4: I, II, III, IV,V
    PlanExtras extras = PlanExtras::object();

    bool MIsAuto() const { return m == kMAuto; }
    bool operator==(const PlanStation&) const = default;
};

struct Plan {
    // The report's heading and free remarks (customer, address); optional
    // members of the file, left out while empty.
    std::string title, remarks;
    PlanSite site;
    std::vector<PlanStation> stations;
    PlanExtras extras = PlanExtras::object();

    bool operator==(const Plan&) const = default;
};

// The window's initial texts written with the separator.
PlanSite InitialSite(std::string_view separator);
PlanStation InitialStation(std::string_view separator);

// The calculation case of one station at the site.
CalcCase CaseOf(const PlanSite& site, const PlanStation& station);

}  // namespace vexno
