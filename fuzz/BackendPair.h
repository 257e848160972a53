// SPDX-License-Identifier: GPL-3.0-or-later
// One core built twice in one program: on the x87 unit and in software
// (its names renamed, see fuzz/CMakeLists.txt). These plain types carry a
// job to each and its whole outcome back, so that the two can be compared.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace backendpair {

struct CalculateJob {
    std::string separator = ".";
    std::array<std::string, 7> spinTexts;  // H, h, R, f, P, f*, L as typed
    std::string m, betaStar;
    std::array<bool, 4> bands{};
};

// Everything a run leaves behind: the texts, the failure, every stored
// six-byte value and the bits of r.
struct CalculateOutcome {
    std::vector<std::string> texts;
    int failedStep = 0;
    std::string errorClass, message;
    std::vector<std::uint8_t> record;
    std::vector<std::string> messages;
    friend bool operator==(const CalculateOutcome&, const CalculateOutcome&) = default;
};

// A text read as a decimal number: its Extended bits, or the error.
struct ParseOutcome {
    std::array<std::uint8_t, 10> bits{};
    std::string error;
    friend bool operator==(const ParseOutcome&, const ParseOutcome&) = default;
};

// An Extended pattern written in the general format and rounded to an
// integer, and stored into six bytes and loaded back.
struct PatternOutcome {
    std::string text;
    std::string rounded;  // the integer or the error's class
    std::array<std::uint8_t, 6> stored{};
    bool storeFailed = false;
    std::array<std::uint8_t, 10> loaded{};
    friend bool operator==(const PatternOutcome&, const PatternOutcome&) = default;
};

#define VEXNO_BACKEND_PAIR_FUNCTIONS(suffix)                                           \
    CalculateOutcome Calculate##suffix(const CalculateJob& job);                       \
    ParseOutcome Parse##suffix(const std::string& text, const std::string& separator); \
    PatternOutcome Pattern##suffix(const std::array<std::uint8_t, 10>& bits, const std::string& separator);
VEXNO_BACKEND_PAIR_FUNCTIONS(X87)
VEXNO_BACKEND_PAIR_FUNCTIONS(Soft)
#undef VEXNO_BACKEND_PAIR_FUNCTIONS

}  // namespace backendpair
