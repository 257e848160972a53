// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the fuzz targets: the start-up check of this build, the
// way a broken property is reported, and Extended bit patterns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Real48.h"

namespace vexno::fuzz {

// Settles the x87 unit and checks that this build (clang, sanitizers)
// computes what the normal build computes for a few known cases. A fuzz
// target that started on a miscompiled build would only report noise, so
// this aborts with the first difference.
void SettleAndCheckBuild();

// Reports a broken property with the input's details and aborts, so that
// libFuzzer saves the input as a crash.
[[noreturn]] void Violation(std::string_view property, std::string_view details);

// Whether the named check of an already reported fault is switched off for
// this run (VEXNO_FUZZ_TOLERATE=name,name,...), so a long run can look past it.
bool Tolerated(std::string_view faultName);

// Text with every byte outside printable ASCII written as \xNN, in quotes.
std::string Show(std::string_view text);

using ExtendedBytes = std::array<std::uint8_t, 10>;
long double ExtendedFromBytes(const ExtendedBytes& bytes);
ExtendedBytes BytesOf(long double value);
// "sign exponent-field significand (value)" for reports.
std::string DescribeExtended(long double value);

// The six bytes as hex, "80 9A 99 99 99 19 ", for reports.
std::string DescribeReal48(const Real48& value);

// The x87 exponent field (15 bits) and significand of a value.
int ExponentField(long double value);
std::uint64_t Significand(long double value);
bool SignBit(long double value);

// Raises the x87 invalid, zero-divide and overflow flags with real
// operations and leaves them raised.
void RaiseFpuFlags();

// Splits the input into lines at '\n' (a trailing '\n' ends the last line).
std::vector<std::string_view> Lines(std::string_view input);

}  // namespace vexno::fuzz

#define FUZZ_CHECK(condition, property, details)             \
    do {                                                     \
        if (!(condition))                                    \
            ::vexno::fuzz::Violation((property), (details)); \
    } while (false)
