// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts checked over many generated values and texts against
// references that do their arithmetic with integers only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "tests/calc/support/ExactDecimal.h"

namespace vexno {
namespace {

using testing::ExtendedBits;
using testing::FromBits;

// A finite normal Extended value with a random significand, sign and binary
// exponent field in [lowestField, 0x7FFE].
long double RandomNormal(std::mt19937_64& random, int lowestField = 1)
{
    ExtendedBits bits;
    bits.significand = random() | (std::uint64_t{1} << 63);
    // Some significands end in long runs of zeros or ones, like results of
    // short decimal texts and of carries.
    switch (random() % 4) {
    case 0: bits.significand &= ~std::uint64_t{0} << (random() % 60); break;
    case 1: bits.significand |= (std::uint64_t{1} << (random() % 60)) - 1; break;
    default: break;
    }
    bits.exponentField = lowestField + static_cast<int>(random() % static_cast<std::uint64_t>(0x7FFF - lowestField));
    bits.negative = (random() & 1) != 0;
    return FromBits(bits);
}

// Binary exponents where the values the calculation shows lie, weighted in.
long double RandomMagnitudeMix(std::mt19937_64& random)
{
    if (random() % 2 == 0)
        return RandomNormal(random);
    ExtendedBits bits = testing::BitsOf(RandomNormal(random));
    bits.exponentField = 16383 + static_cast<int>(random() % 200) - 100;
    return FromBits(bits);
}

TEST(FormatGeneralProperty, MatchesTheExactDecimalExpansion)
{
    std::mt19937_64 random(15);
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        const long double value = RandomMagnitudeMix(random);
        const auto expected = testing::ReferenceGeneralText(value, ".");
        if (!expected)
            continue;
        ++compared;
        ASSERT_EQ(FormatGeneral(value, "."), *expected) << std::hexfloat << value;
    }
    EXPECT_GT(compared, 99000) << "the reference skipped too many values to mean much";
}

// Values near a power of ten, where the decimal exponent changes: within a
// few units of the last place on either side, and further off by factors
// that straddle the margins a quick first look at the magnitude may use.
TEST(FormatGeneralProperty, MatchesTheExactDecimalExpansionNearPowersOfTen)
{
    int compared = 0;
    for (int exponent = -320; exponent <= 320; ++exponent) {
        const long double power = std::pow(10.0L, static_cast<long double>(exponent));
        std::vector<long double> near;
        long double below = power, above = power;
        for (int step = 0; step < 4; ++step) {
            near.insert(near.end(), {below, above});
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, std::numeric_limits<long double>::infinity());
        }
        for (const long double factor :
             {1 - 1e-6L, 1 - 1e-9L, 1 - 1e-12L, 1 - 1e-15L, 1 - 1e-18L, 1 + 1e-18L, 1 + 1e-15L, 1 + 1e-9L})
            near.push_back(power * factor);
        for (const long double value : near) {
            const auto expected = testing::ReferenceGeneralText(value, ".");
            if (!expected)
                continue;
            ++compared;
            ASSERT_EQ(FormatGeneral(value, "."), *expected) << std::hexfloat << value;
        }
    }
    EXPECT_GT(compared, 9000) << "the reference skipped too many values to mean much";
}

TEST(FormatGeneralProperty, TextReadsBackToTheSameText)
{
    std::mt19937_64 random(1315);
    for (const char* separator : {".", ","}) {
        for (int i = 0; i < 50000; ++i) {
            // Values near the bottom of the range would read back as denormals, which show as 0.
            const long double value = RandomNormal(random, 40);
            const std::string text = FormatGeneral(value, separator);
            long double again = 0;
            ASSERT_NO_THROW(again = static_cast<long double>(ParseDecimal(text, separator))) << text;
            ASSERT_EQ(FormatGeneral(again, separator), text) << std::hexfloat << value;
        }
    }
}

// Up to 19 significant digits and a scale within 10^-27..10^27 read as the
// Extended value nearest to the decimal number, however the text is laid out.
TEST(ParseDecimalProperty, ShortTextsReadAsTheNearestExtended)
{
    std::mt19937_64 random(1913);
    for (int i = 0; i < 100000; ++i) {
        const int length = 1 + static_cast<int>(random() % 19);
        std::string digits;
        for (int d = 0; d < length; ++d)
            digits += static_cast<char>('0' + random() % 10);
        const std::uint64_t integer = std::stoull(digits);
        const int scale = static_cast<int>(random() % 55) - 27;
        // Split the digits into integer and fraction part; the exponent makes up the rest.
        const int fractionDigits = static_cast<int>(random() % static_cast<std::uint64_t>(length + 1));
        const int exponent = scale + fractionDigits;
        std::string text = random() % 3 == 0 ? "-" : "";
        text += digits.substr(0, static_cast<std::size_t>(length - fractionDigits));
        if (fractionDigits > 0 || random() % 2)
            text += "," + digits.substr(static_cast<std::size_t>(length - fractionDigits));
        if (exponent != 0 || random() % 2)
            text += (random() % 2 ? "E" : "e") + std::to_string(exponent);

        long double expected = testing::NearestExtended(integer, scale);
        if (text[0] == '-')
            expected = -expected;
        const long double value = static_cast<long double>(ParseDecimal(text, ","));
        ASSERT_EQ(value, expected) << text << " read as " << std::hexfloat << value;
    }
}

std::string RandomText(std::mt19937_64& random, const char* alphabet, std::size_t alphabetSize, int maxLength)
{
    const int length = static_cast<int>(random() % static_cast<std::uint64_t>(maxLength + 1));
    std::string text;
    for (int i = 0; i < length; ++i) {
        // Digits come in runs so that well-formed texts turn up often.
        if (random() % 2)
            text += static_cast<char>('0' + random() % 10);
        else
            text += alphabet[random() % alphabetSize];
    }
    return text;
}

// Random texts never crash a reader, and a text is a number exactly when the
// syntax allows it.
TEST(ParseDecimalProperty, AcceptsExactlyTheDecimalSyntax)
{
    static const char alphabet[] = ",.eE+- $x\t";
    const std::regex syntax("^ *[+-]?([0-9]*),?([0-9]*)(?:[eE]([+-]?)([0-9]*))? *$");
    std::mt19937_64 random(7);
    int accepted = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string text = RandomText(random, alphabet, sizeof alphabet - 1, 14);
        std::smatch match;
        bool valid =
            std::regex_match(text, match, syntax) && (match[1].length() > 0 || text.find(',') != std::string::npos);
        bool mayOverflow = false;
        if (valid) {
            // Exponent digits are read while the exponent is below 500; one left over is an error.
            long exponent = 0;
            for (const char digit : match[4].str()) {
                if (exponent >= 500)
                    valid = false;
                exponent = exponent * 10 + (digit - '0');
            }
            const bool zero = (match[1].str() + match[2].str()).find_first_not_of('0') == std::string::npos;
            mayOverflow = !zero && match[3].str() != "-" && exponent > 4900;
        }
        try {
            const long double value = static_cast<long double>(ParseDecimal(text, ","));
            ASSERT_TRUE(valid) << "'" << text << "' read as " << value;
            ASSERT_TRUE(std::isfinite(value)) << text;
            ++accepted;
        } catch (const EConvertError&) {
            ASSERT_TRUE(!valid || mayOverflow) << "'" << text << "' rejected";
        }
    }
    EXPECT_GT(accepted, 1000);
}

TEST(ParseIntegerProperty, AcceptsExactlyTheIntegerSyntaxAndRange)
{
    static const char alphabet[] = "+-$ AaFfGx.e";
    const std::regex decimal("^ *([+-]?)([0-9]+)$");
    const std::regex hex("^ *\\$0*([0-9A-Fa-f]+)$");
    std::mt19937_64 random(32);
    int accepted = 0;
    for (int i = 0; i < 30000; ++i) {
        const std::string text = RandomText(random, alphabet, sizeof alphabet - 1, 14);
        std::optional<std::int32_t> expected;
        std::smatch match;
        if (std::regex_match(text, match, decimal)) {
            std::string digits = match[2].str();
            digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
            if (digits.size() <= 10) {
                const long long magnitude = std::stoll(digits);
                const long long value = match[1].str() == "-" ? -magnitude : magnitude;
                if (value >= INT32_MIN && value <= INT32_MAX)
                    expected = static_cast<std::int32_t>(value);
            }
        } else if (std::regex_match(text, match, hex) && match[1].length() <= 8) {
            expected = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(match[1].str(), nullptr, 16)));
        }
        try {
            const std::int32_t value = ParseInteger(text);
            ASSERT_TRUE(expected.has_value()) << "'" << text << "' read as " << value;
            ASSERT_EQ(value, *expected) << text;
            ++accepted;
        } catch (const EConvertError&) {
            ASSERT_FALSE(expected.has_value()) << "'" << text << "' rejected";
        }
    }
    EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace vexno
