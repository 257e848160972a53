// SPDX-License-Identifier: GPL-3.0-or-later
// Reading integer texts and spin box values.
//
// Input: 4 bytes of the box's MinValue (little-endian), then the text.
#include <cstring>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumbers.h"

using namespace vexno;
using namespace vexno::fuzz;

// libFuzzer calls this once, before the first input is run.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t rawMin = 0;
    // Input shorter than four bytes fills only the first bytes of rawMin and leaves the rest zero.
    // A two-byte input, for example, gives a MinValue from those two bytes and an empty text.
    const std::size_t minBytes = size < 4 ? size : 4;
    std::memcpy(&rawMin, data, minBytes);
    // The unsigned-to-signed conversion gives two's complement, so the bytes FF FF FF FF give a
    // MinValue of -1.
    const auto minValue = static_cast<std::int32_t>(rawMin);
    // The text is whatever follows the MinValue bytes. It may be empty and may hold NUL bytes.
    const std::string_view text(reinterpret_cast<const char*>(data) + minBytes, size - minBytes);

    // nullopt from the reference reading stands for a text that must be rejected.
    const std::optional<std::int32_t> expected = ReadIntegerText(text);
    std::optional<std::int32_t> parsed;
    std::string error;
    try {
        // Only EConvertError counts as rejection here. Any other exception leaves the fuzz entry
        // and is reported as a crash.
        parsed = ParseInteger(text);
    } catch (const EConvertError& e) {
        error = e.what();
    }
    const std::string details = "text " + Show(text) + "\nexpected " +
                                (expected ? std::to_string(*expected) : std::string("rejection")) + "\ngot " +
                                (parsed ? std::to_string(*parsed) : "error " + Show(error));
    // The two optionals are equal only if both are empty or both hold the same number.
    FUZZ_CHECK(parsed == expected, "ParseInteger reads decimal and $hex texts as the rules say", details);
    if (!parsed) {
        // what() is a C string: it ends at the text's first NUL byte, if any.
        const std::string message = "'" + std::string(text) + "' is not a valid integer value";
        // With no NUL in the message, find gives npos and substr keeps the whole message.
        FUZZ_CHECK(error == message.substr(0, message.find('\0')), "EConvertError names the whole text", details);
    } else {
        // FormatInteger's text is parsed again. If that parse throws, the exception is not caught
        // and the input is reported as a crash.
        const std::string written = FormatInteger(*parsed);
        FUZZ_CHECK(ParseInteger(written) == *parsed, "FormatInteger writes a text that reads back",
                   details + "\nwritten " + written);
    }

    std::int32_t value = 0;
    try {
        // catch (...) turns any exception from the spin box reading into a reported violation
        // rather than a crash.
        value = ReadSpinEditValue(text, minValue);
    } catch (...) {
        Violation("reading a spin box never throws", details);
    }
    // For example, the text "abc" with a MinValue of 5 must read as 5.
    FUZZ_CHECK(value == expected.value_or(minValue), "a spin box reads its text, or MinValue if unreadable",
               details + "\nMinValue " + std::to_string(minValue) + ", read " + std::to_string(value));
    return 0;
}
