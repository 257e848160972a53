// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimal texts.
//
// Input: one byte choosing the separator (and whether stale x87 flags are
// left raised before the call), then the text. Every byte string is a text.
#include <cmath>
#include <cstring>

#include "calc/Exceptions.h"
#include "calc/Fpu.h"
#include "calc/NumberText.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ReferenceNumbers.h"

namespace {

using namespace vexno;
using namespace vexno::fuzz;

constexpr std::uint16_t kErrorFlags = fpu::kInvalid | fpu::kZeroDivide | fpu::kOverflow;

// The separator for a choice; the last two bypass the program-wide setting.
struct SeparatorChoice {
    std::string separator;
    bool programWide = true;
};

SeparatorChoice ChooseSeparator(std::uint8_t choice, std::string_view& text)
{
    switch (choice % 8) {
    case 3: return {","};
    case 4: return {"\xC2\xB7"};  // middle dot
    case 5: return {"\xD9\xAB"};  // Arabic decimal separator
    case 6: {
        // Whatever one-character (or invalid) text the locale might give:
        // a length byte, then that many bytes.
        if (text.empty())
            return {""};
        const std::size_t length = 1 + static_cast<unsigned char>(text[0]) % 4;
        if (text.size() < 1 + length)
            return {""};
        std::string separator(text.substr(1, length));
        text.remove_prefix(1 + length);
        return {separator};
    }
    case 7: return {"", false};
    default: return {"."};
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SettleAndCheckBuild();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const SeparatorChoice choice = ChooseSeparator(data[0], text);
    const bool staleFlags = (data[0] & 0x08) != 0;

    std::string separator = choice.separator;
    if (choice.programWide)
        separator = UsableSeparator(choice.separator);

    fpu::ClearFlags();
    if (staleFlags)
        RaiseFpuFlags();
    long double result = 0.0L;
    std::string error;
    try {
        result = ParseDecimal(text, separator);
    } catch (const EConvertError& e) {
        error = e.what();
    }
    const std::uint16_t status = fpu::StatusWord();
    fpu::ClearFlags();

    const std::optional<DecimalSyntax> syntax = ReadDecimalSyntax(text, separator);
    const std::string details = "text " + Show(text) + " separator " + Show(separator) +
                                (staleFlags ? " (stale flags raised before)" : "") + "\n" +
                                (error.empty() ? "result " + DescribeExtended(result) : "error " + Show(error)) +
                                "\ngrammar " + (syntax ? "accepts" : "rejects");

    if (!Tolerated("flags-after-rejected-parse"))
        FUZZ_CHECK((status & kErrorFlags) == 0, "a parse leaves no x87 error flag raised", details);

    if (!error.empty()) {
        // what() is a C string: it ends at the text's first NUL byte, if any.
        const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
        FUZZ_CHECK(error == message.substr(0, message.find('\0')), "EConvertError names the whole text", details);
        if (!syntax)
            return 0;
        // A text the grammar takes is rejected only when its value, or the
        // number its digits form, is beyond the Extended range.
        const long double nearest = NearestExtended(*syntax);
        const bool beyondRange = std::isinf(nearest) || std::fabs(nearest) >= 0x1.fffffffffffcp16383L;
        FUZZ_CHECK(beyondRange || syntax->significantDigits >= 4932,
                   "a text of the grammar is rejected only when its value overflows",
                   details + "\nnearest " + DescribeExtended(nearest));
        return 0;
    }

    FUZZ_CHECK(syntax.has_value(), "an accepted text follows the grammar", details);
    FUZZ_CHECK(std::isfinite(result), "the result is finite", details);
    FUZZ_CHECK(SignBit(result) == syntax->negative, "the sign of the result is the sign of the text", details);
    FUZZ_CHECK(syntax->significantDigits < 4934, "digits beyond the Extended range overflow the reading", details);

    const long long scale = syntax->exponent - syntax->fractionDigits;
    if (scale <= -5120) {
        FUZZ_CHECK(result == 0.0L, "a scale of 10^-5120 or below gives zero", details);
        return 0;
    }
    const long double nearest = NearestExtended(*syntax);
    const std::string compared = details + "\nnearest " + DescribeExtended(nearest);
    const bool exactRange = syntax->significantDigits < 20 && scale >= -27 && scale <= 27;
    if (exactRange) {  // the digits form an integer below 10^19 < 2^64
        FUZZ_CHECK(result == nearest, "up to 19 digits and 10^-27..10^27 read as the nearest Extended value", compared);
        return 0;
    }
    if (std::isinf(nearest))
        return 0;  // accepted just below the top of the range
    // Each digit and each scaling factor may add half a unit in the last place.
    const long double ulps = 2.0L * static_cast<long double>(syntax->significantDigits) + 8.0L;
    const long double tolerance = std::fabs(nearest) * ulps * 0x1p-64L + 0x1p-16440L;
    FUZZ_CHECK(std::fabs(result - nearest) <= tolerance, "the result is close to the decimal value", compared);
    return 0;
}
