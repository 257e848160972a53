// SPDX-License-Identifier: GPL-3.0-or-later
// What each input and result of a calculation is: the one place that names
// them. The window's captions, the names screen readers speak, the command
// line's options and JSON keys, the fuzzers and the tests all read this.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/Calculate.h"
#include "calc/Translation.h"

namespace vexno {

enum class QuantityKind {
    WholeNumber,  // an integer spin box
    DecimalText,  // a decimal text box, written with the locale's separator
    Choice,       // the band buttons
    Result,       // written by a calculation
};

struct Quantity {
    QuantityKind kind;
    // The symbol in plain ASCII: how texts, messages and JSON results name it
    // ("beta*", "sqrt(h/H)").
    std::string_view symbol;
    // The command line's option and the batch's key ("beta", "fstar"); empty
    // for results.
    std::string_view key;
    // The symbol as a screen reader or a tooltip shows it ("√(h/H)").
    std::string_view spokenSymbol;
    // The next four are written in English and marked for the catalogues:
    // screen readers and --help speak them in the user's language
    // (Translated), the JSON layouts and the text mode's results keep them.
    std::string_view unit;       // SI spelling: "W", "dB", "dB/m"; "" for a pure number
    std::string_view unitWords;  // the unit spelled out, as it reads after "in": "watts"
    std::string_view meaning;    // what the help text says it is
    std::string_view hint;       // a further sentence for descriptions, or ""
    // The window's initial text, '.' standing for the decimal separator; the
    // band's is its button number. Empty for results.
    std::string_view initialText;
    // Caption beside the control in the window, exactly as the layout has it
    // ("Wt", "db", "\/(h/H)"); empty where the window shows none.
    std::string_view windowSymbol;
    std::string_view windowUnit;
};

// The ten inputs in the order a run reads them.
inline constexpr std::array<Quantity, kCalcInputCount> kInputQuantities = {{
    // Translators: a unit as written after a number ("m"), then the unit in
    // words as it reads after "in" (", in metres": the prepositional case).
    {QuantityKind::WholeNumber, "H", "H", "H", Translatable("m"), Translatable("metres"),
     Translatable("transmitter antenna height"), "", "450", "H", "m"},
    {QuantityKind::WholeNumber, "h", "h", "h", Translatable("m"), Translatable("metres"),
     Translatable("receiver antenna height"), "", "10", "h", "m"},
    {QuantityKind::WholeNumber, "R", "R", "R", Translatable("km"), Translatable("kilometres"),
     Translatable("distance between transmitter and receiver"), "", "1", "R", "km"},
    {QuantityKind::WholeNumber, "f", "f", "f", Translatable("MHz"), Translatable("megahertz"),
     Translatable("middle frequency of the channel"),
     Translatable("The f? button shows the TV channel table to look it up in."), "500", "f", "MHz"},
    {QuantityKind::WholeNumber, "P", "P", "P", Translatable("W"), Translatable("watts"),
     Translatable("effective power (antenna output power) of the transmitter"), "", "5000", "P", "Wt"},
    {QuantityKind::DecimalText, "m", "m", "m", "", "", Translatable("coefficient depending on H, h, r and R"),
     Translatable("Read it off the chart that the m? button shows, after a first calculation with the heights and the "
                  "distance."),
     "0.63", "m", ""},
    {QuantityKind::Choice, "band", "band", "band", "", "",
     Translatable("television band for which the receiving antenna is meant"), "", "4", "", ""},
    {QuantityKind::DecimalText, "beta*", "beta", "beta*", Translatable("dB/m"), Translatable("decibels per metre"),
     Translatable("declared attenuation of the feeder at f*"), "", "0.1", "beta*", "db/m"},
    {QuantityKind::WholeNumber, "f*", "fstar", "f*", Translatable("MHz"), Translatable("megahertz"),
     Translatable("frequency at which beta* is declared"), "", "100", "f*", "MHz"},
    {QuantityKind::WholeNumber, "L", "L", "L", Translatable("m"), Translatable("metres"),
     Translatable("length of the feeder"), "", "15", "L", "m"},
}};

// The six results in the order a run writes them.
inline constexpr std::array<Quantity, kCalcResultCount> kResultQuantities = {{
    {QuantityKind::Result, "r", "", "r", Translatable("km"), Translatable("kilometres"),
     Translatable("maximum receive radius (radio horizon)"), "", "", "r", "km"},
    {QuantityKind::Result, "hm1", "", "hm1", Translatable("m"), Translatable("metres"),
     Translatable("height of the first maximum of the field intensity"), "", "", "hm1", "m"},
    {QuantityKind::Result, "Ea", "", "Ea", Translatable("mV/m"), Translatable("millivolts per metre"),
     Translatable("field intensity"), "", "", "Ea", "mV/m"},
    {QuantityKind::Result, "sqrt(h/H)", "", "√(h/H)", "", "", Translatable("square root of h/H, needed to define m"),
     Translatable("With R/r it picks the point on the m chart."), "", "\\/(h/H)", ""},
    {QuantityKind::Result, "R/r", "", "R/r", "", "", Translatable("R divided by r, needed to define m"),
     Translatable("With √(h/H) it picks the point on the m chart."), "", "R/r", ""},
    {QuantityKind::Result, "gain", "", "gain", Translatable("dB"), Translatable("decibels"),
     Translatable("antenna amplification (with amplifier) your case needs"), "", "", "", "db"},
}};

// The band buttons' captions, button 1 to 4.
inline constexpr std::array<std::string_view, 4> kBandCaptions = {"I", "II", "III", "IV,V"};

// The band button a text names, by its caption ("IV,V") or its number
// ("4"), exactly as written; none for any other text.
std::optional<int> ParseBand(std::string_view text);

constexpr const Quantity& QuantityOf(CalcInput input)
{
    return kInputQuantities[static_cast<std::size_t>(input)];
}

constexpr const Quantity& QuantityOf(CalcResult result)
{
    return kResultQuantities[static_cast<std::size_t>(result)];
}

constexpr std::string_view InputLabel(CalcInput input)
{
    return QuantityOf(input).symbol;
}

constexpr std::string_view ResultLabel(CalcResult result)
{
    return QuantityOf(result).symbol;
}

constexpr std::string_view ResultUnit(CalcResult result)
{
    return QuantityOf(result).unit;
}

// The initial text of an input with the given decimal separator in place of '.'.
std::string InitialText(CalcInput input, std::string_view separator);

namespace detail {
constexpr std::int32_t WholeNumber(std::string_view text)
{
    std::int32_t value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}
}  // namespace detail

// The window's initial inputs as numbers.
struct InitialInputs {
    static constexpr std::int32_t H = detail::WholeNumber(QuantityOf(CalcInput::H).initialText);
    static constexpr std::int32_t h = detail::WholeNumber(QuantityOf(CalcInput::h).initialText);
    static constexpr std::int32_t R = detail::WholeNumber(QuantityOf(CalcInput::R).initialText);
    static constexpr std::int32_t f = detail::WholeNumber(QuantityOf(CalcInput::f).initialText);
    static constexpr std::int32_t P = detail::WholeNumber(QuantityOf(CalcInput::P).initialText);
    static constexpr std::int32_t fStar = detail::WholeNumber(QuantityOf(CalcInput::fStar).initialText);
    static constexpr std::int32_t L = detail::WholeNumber(QuantityOf(CalcInput::L).initialText);
    static constexpr int band = detail::WholeNumber(QuantityOf(CalcInput::band).initialText);
    // The value of the spin box for H, h, R, f, P, f* or L; 0 for the others.
    static constexpr std::int32_t SpinValue(CalcInput input)
    {
        const Quantity& quantity = QuantityOf(input);
        return quantity.kind == QuantityKind::WholeNumber ? detail::WholeNumber(quantity.initialText) : 0;
    }
    static std::string mText(std::string_view separator) { return InitialText(CalcInput::m, separator); }
    static std::string betaStarText(std::string_view separator) { return InitialText(CalcInput::betaStar, separator); }
};

}  // namespace vexno
