// SPDX-License-Identifier: GPL-3.0-or-later
// A large plan for the benchmarks: stations at varied distances, powers,
// heights, frequencies and bands, all of which compute.
#pragma once

#include <string>

#include "plan/Plan.h"

inline vexno::Plan LargePlan(int stations)
{
    vexno::Plan plan;
    plan.site = vexno::InitialSite(".");
    for (int i = 0; i < stations; ++i) {
        vexno::PlanStation station = vexno::InitialStation(".");
        station.name = "Station " + std::to_string(i + 1);
        station.H = std::to_string(100 + (i * 37) % 400);
        station.R = std::to_string(5 + (i * 13) % 140);
        station.f = std::to_string(50 + (i * 29) % 750);
        station.P = std::to_string(500 + (i * 997) % 50000);
        station.band = 1 + i % 4;
        plan.stations.push_back(station);
    }
    return plan;
}
