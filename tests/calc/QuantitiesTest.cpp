// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity table that every part of the program names its inputs and
// results from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calc/NumberText.h"
#include "calc/Quantities.h"

namespace vexno {
namespace {

// Returns true for a non-empty text made only of printable ASCII without spaces, bytes 0x21
// through 0x7E. Any byte outside that range fails, including every byte of a multi-byte UTF-8
// character.
bool IsPlainAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    }
    return !text.empty();
}

TEST(Quantities, MachineNamesArePlainAsciiAndUnique)
{
    // Inputs and results share one set of symbols, so a result may not repeat an input's symbol.
    // Keys are collected only for inputs.
    std::set<std::string_view> keys, symbols;
    for (const Quantity& input : kInputQuantities) {
        EXPECT_TRUE(IsPlainAscii(input.key)) << input.key;
        EXPECT_TRUE(keys.insert(input.key).second) << input.key;
        EXPECT_TRUE(IsPlainAscii(input.symbol)) << input.symbol;
        EXPECT_TRUE(symbols.insert(input.symbol).second) << input.symbol;
    }
    for (const Quantity& result : kResultQuantities) {
        // Results carry no key, and that empty key is what sets them apart from inputs here.
        EXPECT_TRUE(result.key.empty()) << result.symbol;
        EXPECT_TRUE(IsPlainAscii(result.symbol)) << result.symbol;
        EXPECT_TRUE(symbols.insert(result.symbol).second) << result.symbol;
    }
}

TEST(Quantities, InitialTextsReadAsTheWindowReadsThem)
{
    for (const Quantity& input : kInputQuantities) {
        // The entry's position in kInputQuantities is cast to CalcInput, which relies on the enum
        // listing the inputs in the table's order.
        const auto which = static_cast<CalcInput>(&input - kInputQuantities.data());
        switch (input.kind) {
        case QuantityKind::WholeNumber:
            // A spin-edit input's text must read as a positive number, and InitialInputs must hold
            // that same number, so the window and the calculation start from one value.
            EXPECT_GT(ReadSpinEditValue(input.initialText), 0) << input.symbol;
            EXPECT_EQ(InitialInputs::SpinValue(which), ReadSpinEditValue(input.initialText)) << input.symbol;
            break;
        case QuantityKind::DecimalText:
            // The third separator is two bytes long. For each separator the test checks that
            // InitialText writes that separator and that ParseDecimal reads the result back with
            // it as a positive number.
            for (const std::string_view separator : {".", ",", "\xD9\xAB"}) {
                const std::string text = InitialText(which, separator);
                EXPECT_NE(text.find(separator), std::string::npos) << text;
                EXPECT_GT(ParseDecimal(text, separator), 0.0L) << text;
            }
            break;
        case QuantityKind::Choice:
            // The initial band must point at a caption, from 1 up to the number of captions.
            EXPECT_GE(InitialInputs::band, 1);
            EXPECT_LE(InitialInputs::band, static_cast<int>(kBandCaptions.size()));
            break;
        case QuantityKind::Result: ADD_FAILURE() << "a result among the inputs: " << input.symbol; break;
        }
    }
}

TEST(Quantities, TheWindowsCaptionsAndTheStandardUnitsAreBothKept)
{
    // The window shows its own spellings; everything spoken or printed
    // uses the standard ones.
    const struct {
        const Quantity& quantity;
        std::string_view windowUnit, unit;
    } rows[] = {
        {QuantityOf(CalcInput::P), "Wt", "W"},
        {QuantityOf(CalcInput::betaStar), "db/m", "dB/m"},
        {QuantityOf(CalcResult::gain), "db", "dB"},
        {QuantityOf(CalcResult::Ea), "mV/m", "mV/m"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.quantity.windowUnit, row.windowUnit);
        EXPECT_EQ(row.quantity.unit, row.unit);
    }
    // The window spells the square root with its own characters, while the standard symbol uses
    // sqrt.
    EXPECT_EQ(QuantityOf(CalcResult::rootHOverH).windowSymbol, "\\/(h/H)");
    EXPECT_EQ(QuantityOf(CalcResult::rootHOverH).symbol, "sqrt(h/H)");
}

TEST(Quantities, BandByCaptionOrNumber)
{
    // Captions must match exactly and in upper case. "IV,V" is a single caption for band 4, so
    // "IV" alone fails. Numbers are accepted only from 1 to 4 and without a leading space.
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"I", 1},           {"II", 2},           {"III", 3},          {"IV,V", 4},          {"1", 1},
        {"4", 4},           {"0", std::nullopt}, {"5", std::nullopt}, {"IV", std::nullopt}, {"i", std::nullopt},
        {"", std::nullopt}, {" 1", std::nullopt}};
    for (const auto& [text, band] : cases)
        EXPECT_EQ(ParseBand(text), band) << text;
}

}  // namespace
}  // namespace vexno
