// SPDX-License-Identifier: GPL-3.0-or-later
// The core on the x87 unit against the same core in software, in one
// program: both must give the same outcome to the last bit.
//
// Input: a byte choosing the job, then its data.
//   0: a calculation, lines as the calculate target reads them: the decimal
//      separator, H, h, R, f, P, m, the band digits, beta*, f*, L (missing
//      lines keep the window's initial texts). Compared: the six texts, the
//      warnings, the failing step, class and message, every stored six-byte
//      value and the bits of r.
//   1: a decimal text (first line the separator, then the text): the bits
//      read or the error.
//   2: ten bytes of an Extended pattern, then the separator: the general
//      format, the rounding to an integer, the six-byte store and the load.
#include <sstream>

#include "calc/Quantities.h"
#include "fuzz/BackendPair.h"
#include "fuzz/FuzzSupport.h"

namespace {

using namespace backendpair;

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::ostringstream out;
    out << std::hex;
    for (const std::uint8_t byte : bytes)
        out << (byte < 16 ? "0" : "") << static_cast<int>(byte);
    return out.str();
}

std::string Describe(const CalculateOutcome& outcome)
{
    std::string text;
    for (const std::string& message : outcome.messages)
        text += "message " + message + "\n";
    for (const std::string& result : outcome.texts)
        text += result + " | ";
    text += "\nfailure " + std::to_string(outcome.failedStep) + " " + outcome.errorClass + " " + outcome.message;
    return text + "\nrecord " + Hex(outcome.record);
}

std::string Describe(const PatternOutcome& outcome)
{
    return outcome.text + " | " + outcome.rounded + " | stored " + Hex({outcome.stored.begin(), outcome.stored.end()}) +
           (outcome.storeFailed ? " (failed)" : "") + " | loaded " +
           Hex({outcome.loaded.begin(), outcome.loaded.end()});
}

std::string Initial(vexno::CalcInput input, const std::string& separator)
{
    std::string text(vexno::QuantityOf(input).initialText);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vexno::fuzz::SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string_view> lines = vexno::fuzz::Lines(input);
    const auto line = [&](std::size_t i, std::string fallback) {
        return i < lines.size() ? std::string(lines[i]) : fallback;
    };
    switch (data[0] % 3) {
    case 0: {
        CalculateJob job;
        job.separator = line(0, ".");
        using vexno::CalcInput;
        const CalcInput spins[] = {CalcInput::H, CalcInput::h,     CalcInput::R, CalcInput::f,
                                   CalcInput::P, CalcInput::fStar, CalcInput::L};
        const std::size_t spinLines[] = {1, 2, 3, 4, 5, 9, 10};
        for (std::size_t i = 0; i < 7; ++i)
            job.spinTexts[i] = line(spinLines[i], std::string(vexno::QuantityOf(spins[i]).initialText));
        job.m = line(6, Initial(CalcInput::m, job.separator));
        const std::string bands = line(7, "4");
        for (const char digit : bands)
            if (digit >= '1' && digit <= '4')
                job.bands[static_cast<std::size_t>(digit - '1')] = true;
        job.betaStar = line(8, Initial(CalcInput::betaStar, job.separator));
        const CalculateOutcome x87 = CalculateX87(job), soft = CalculateSoft(job);
        FUZZ_CHECK(x87 == soft, "a calculation comes out the same on both backends",
                   "x87:\n" + Describe(x87) + "\nsoft:\n" + Describe(soft));
        break;
    }
    case 1: {
        const std::string separator = line(0, "."), text = line(1, "");
        const ParseOutcome x87 = ParseX87(text, separator), soft = ParseSoft(text, separator);
        FUZZ_CHECK(x87 == soft, "a text reads the same on both backends",
                   vexno::fuzz::Show(text) + "\nx87 " + Hex({x87.bits.begin(), x87.bits.end()}) + " " + x87.error +
                       "\nsoft " + Hex({soft.bits.begin(), soft.bits.end()}) + " " + soft.error);
        break;
    }
    default: {
        std::array<std::uint8_t, 10> bits{};
        std::memcpy(bits.data(), input.data(), std::min<std::size_t>(10, input.size()));
        const std::string separator(input.size() > 10 ? input.substr(10) : std::string_view("."));
        const PatternOutcome x87 = PatternX87(bits, separator), soft = PatternSoft(bits, separator);
        FUZZ_CHECK(x87 == soft, "a pattern is written, rounded and stored the same on both backends",
                   Hex({bits.begin(), bits.end()}) + "\nx87 " + Describe(x87) + "\nsoft " + Describe(soft));
        break;
    }
    }
    return 0;
}
