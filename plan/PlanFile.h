// SPDX-License-Identifier: GPL-3.0-or-later
// The plan file: a JSON document that keeps a reception plan.
//
//   {"format": "vexno-plan", "version": 1,
//    "site": {"h": "10", "beta": "0,1", "fstar": "100", "L": "15", "sep": ","},
//    "stations": [{"name": "Tower A", "channel": "21", "H": "450", "R": "1",
//                  "f": "500", "P": "5000", "m": "0,63", "band": 4}]}
//
// Texts are exactly as typed into the window, written with "sep"; "m" may be
// "auto" (read off the chart). "band" is 1-4; "channel" is optional. A
// member left out takes the window's initial text. Members this version
// does not know are kept as written, byte for byte, and written back in
// their place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plan/Plan.h"

namespace vexno {

inline constexpr std::string_view kPlanFormat = "vexno-plan";
inline constexpr int kPlanVersion = 1;
inline constexpr std::string_view kPlanExtension = "vexplan";
inline constexpr std::string_view kPlanMimeType = "application/x-vexno-plan";

// Limits past which a file is refused as absurd rather than read.
inline constexpr std::size_t kMaxPlanBytes = 8u << 20;
inline constexpr std::size_t kMaxPlanStations = 10000;
inline constexpr std::size_t kMaxPlanText = 256;      // bytes in one text or name
inline constexpr std::size_t kMaxPlanRemarks = 4096;  // bytes in the report's remarks
inline constexpr int kMaxPlanNesting = 32;
inline constexpr std::size_t kMaxPlanValues = 1'000'000;  // JSON values of any kind, unknown members' included

struct PlanReadResult {
    std::optional<Plan> plan;
    std::string error;  // what is wrong, when there is no plan: "\"version\" 2 is newer than ..."
};

// Reads a plan from the whole content of a file. Strict: a key given twice
// in one object, broken JSON, text after the plan and every limit above
// refuse the file, each checked as the reading reaches it, so that reading
// takes time in proportion to the file's size.
PlanReadResult ReadPlan(std::string_view bytes);

// Reads a plan file from disk; the error also covers a file that cannot be
// read. Only a regular file is read: a FIFO, device or socket is refused at
// once rather than waited on. Reads no more than one byte past the size limit.
PlanReadResult ReadPlanFile(const std::string& path);

// The file content of a plan: the same plan always gives the same bytes,
// and ReadPlan(WritePlan(p)) gives p back.
std::string WritePlan(const Plan& plan);

}  // namespace vexno
