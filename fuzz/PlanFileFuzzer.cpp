// SPDX-License-Identifier: GPL-3.0-or-later
// The plan file's reader and writer: any bytes are read or refused without
// a crash, and every plan read is written back and read again to the same
// plan, whose writing gives the same bytes again (unknown members included,
// kept as written).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "plan/PlanFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vexno::PlanReadResult read = vexno::ReadPlan(bytes);
    if (!read.plan) {
        if (read.error.empty())
            std::abort();
        return 0;
    }
    const std::string written = vexno::WritePlan(*read.plan);
    const vexno::PlanReadResult again = vexno::ReadPlan(written);
    if (!again.plan) {
        std::fprintf(stderr, "the written plan is refused: %s\n%s\n", again.error.c_str(), written.c_str());
        std::abort();
    }
    if (!(*again.plan == *read.plan) || vexno::WritePlan(*again.plan) != written) {
        std::fprintf(stderr, "the plan changed on its way through the file:\n%s\n", written.c_str());
        std::abort();
    }
    // Unknown members at every level keep their key and value as the file
    // had them, and are written back as they were read.
    const auto keptAsWritten = [&](const vexno::PlanExtras& extras) {
        for (const vexno::PlanExtra& extra : extras) {
            if (bytes.find(extra.key) == std::string_view::npos || bytes.find(extra.value) == std::string_view::npos ||
                written.find(extra.key + ": " + extra.value) == std::string::npos) {
                std::fprintf(stderr, "the unknown member %s is not kept as written:\n%s\n", extra.key.c_str(),
                             written.c_str());
                std::abort();
            }
        }
    };
    keptAsWritten(read.plan->extras);
    keptAsWritten(read.plan->site.extras);
    for (const vexno::PlanStation& station : read.plan->stations)
        keptAsWritten(station.extras);
    return 0;
}
