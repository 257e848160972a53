// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/PlanInputText.h"

#include <array>
#include <optional>
#include <span>

#include "calc/Exceptions.h"
#include "calc/InputNotes.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/RunCase.h"
#include "calc/Translation.h"

namespace vexno {
namespace {

struct UnitName {
    std::string_view name;
    int powerOfTen;  // the unit in the column's unit: km in a column of metres is 10^3
};

// The units each input understands besides a plain number. Case matters:
// "mW" is not "MW".
std::span<const UnitName> UnitsOf(CalcInput input)
{
    static constexpr std::array<UnitName, 2> kMetres = {{{"m", 0}, {"km", 3}}};
    static constexpr std::array<UnitName, 2> kKilometres = {{{"km", 0}, {"m", -3}}};
    static constexpr std::array<UnitName, 2> kMegahertz = {{{"MHz", 0}, {"GHz", 3}}};
    static constexpr std::array<UnitName, 5> kWatts = {{{"W", 0}, {"Wt", 0}, {"kW", 3}, {"MW", 6}, {"kWt", 3}}};
    static constexpr std::array<UnitName, 2> kDecibelsPerMetre = {{{"dB/m", 0}, {"db/m", 0}}};
    switch (input) {
    case CalcInput::H:
    case CalcInput::h:
    case CalcInput::L: return kMetres;
    case CalcInput::R: return kKilometres;
    case CalcInput::f:
    case CalcInput::fStar: return kMegahertz;
    case CalcInput::P: return kWatts;
    case CalcInput::betaStar: return kDecibelsPerMetre;
    default: return {};
    }
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A plain decimal number ("-12", "0,5") times 10^power, written with the
// separator, digit by digit so that nothing is rounded. Empty when the text
// is not such a number.
std::optional<std::string> Scaled(std::string_view number, std::string_view separator, int power)
{
    std::string sign;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        if (number.front() == '-')
            sign = "-";
        number.remove_prefix(1);
    }
    std::string whole, fraction;
    const std::size_t at = separator.empty() ? std::string_view::npos : number.find(separator);
    whole = std::string(number.substr(0, at));
    if (at != std::string_view::npos)
        fraction = std::string(number.substr(at + separator.size()));
    const auto allDigits = [](const std::string& s) {
        for (const char c : s)
            if (!IsDigit(c))
                return false;
        return true;
    };
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;
    for (; power > 0; --power) {
        whole += fraction.empty() ? '0' : fraction.front();
        if (!fraction.empty())
            fraction.erase(0, 1);
    }
    for (; power < 0; ++power) {
        fraction.insert(0, 1, whole.empty() ? '0' : whole.back());
        if (!whole.empty())
            whole.pop_back();
    }
    while (whole.size() > 1 && whole.front() == '0')
        whole.erase(0, 1);
    if (whole.empty())
        whole = "0";
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (whole == "0" && fraction.empty())
        sign.clear();
    return sign + whole + (fraction.empty() ? std::string() : std::string(separator) + fraction);
}

bool IsDecimalText(std::string_view text, std::string_view separator)
{
    try {
        ParseDecimal(text, separator);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

std::string WithoutUnit(CalcInput input, std::string_view text, std::string_view separator)
{
    const std::string_view trimmed = Trimmed(text);
    for (const UnitName& unit : UnitsOf(input)) {
        if (trimmed.size() <= unit.name.size() || !trimmed.ends_with(unit.name))
            continue;
        const std::string_view number = Trimmed(trimmed.substr(0, trimmed.size() - unit.name.size()));
        // "5km" and "5 km" both; a letter before the unit makes another unit.
        if (number.empty() || !IsDigit(number.back()))
            continue;
        if (const std::optional<std::string> plain = Scaled(number, separator, unit.powerOfTen);
            plain && TakesText(input, *plain, separator))
            return *plain;
    }
    return std::string(text);
}

bool TakesText(CalcInput input, std::string_view text, std::string_view separator)
{
    switch (QuantityOf(input).kind) {
    case QuantityKind::WholeNumber: return IsWholeNumberText(text);
    case QuantityKind::DecimalText: return (input == CalcInput::m && text == kAutoM) || IsDecimalText(text, separator);
    default: return true;
    }
}

std::string InputTextNote(CalcInput input, std::string_view text, std::string_view separator)
{
    if (TakesText(input, text, separator))
        return {};
    const std::string_view symbol = QuantityOf(input).symbol;
    if (QuantityOf(input).kind == QuantityKind::WholeNumber) {
        // A text that does not read counts as 0; R and f below 1 become 1 km and 100 MHz.
        const std::string_view instead = input == CalcInput::R   ? kRUsedInstead
                                         : input == CalcInput::f ? kFUsedInstead
                                                                 : std::string_view();
        return NotWholeNumberNote(symbol, text, instead);
    }
    // Translators: %1 is the input's symbol ("m"), %2 the text typed for it, %3 the decimal separator.
    const char* typed = Translated("%1 is '%2', which is not a number written with '%3': the station cannot compute.");
    // Translators: %1 is the input's symbol ("m"), %3 the decimal separator.
    const char* empty = Translated("%1 is empty, which is not a number written with '%3': the station cannot compute.");
    return Substitute(text.empty() ? empty : typed, {symbol, text, separator});
}

}  // namespace vexno
