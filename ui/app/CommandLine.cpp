// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/CommandLine.h"

#include <algorithm>

namespace {

// Linear search of kAntennaOptions by exact name, so "-h" or "--pdf=x" is not found and gives
// nullptr.
const AntennaOption* FindOption(std::string_view name)
{
    const auto* found = std::find_if(std::begin(kAntennaOptions), std::end(kAntennaOptions),
                                     [name](const AntennaOption& option) { return option.name == name; });
    return found == std::end(kAntennaOptions) ? nullptr : found;
}

// An argument quoted in a message: a control character could otherwise
// move the cursor or retitle the terminal.
std::string Quoted(std::string_view argument)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : argument) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 and byte 0x7F become \x and two lowercase hex digits, e.g. byte 0x1B
        // gives "\x1b"; bytes from 0x80 up pass unchanged, so UTF-8 names stay readable.
        if (byte < 0x20 || byte == 0x7F) {
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

}  // namespace

// True if the option was given at least once; a repeated option also counts.
bool AntennaCommandLine::Has(std::string_view option) const
{
    return std::any_of(options.begin(), options.end(), [option](const auto& given) { return given.first == option; });
}

AntennaCommandLine ParseAntennaCommandLine(std::span<const char* const> arguments)
{
    AntennaCommandLine line;
    // Keeps only the first message: later faults are dropped while reading goes on.
    const auto fault = [&line](std::string text) {
        if (line.fault.empty())
            line.fault = std::move(text);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // An empty argument or a lone "-" is shorter than two characters and so is taken as a
        // plan.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            line.plans.emplace_back(argument);
            // Only the second plan raises the fault; a third is still collected but adds no
            // message.
            if (line.plans.size() == 2)
                fault("one plan can be opened at a time, not " + Quoted(line.plans[0]) + " and " +
                      Quoted(line.plans[1]));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const AntennaOption* option = FindOption(argument);
        if (option == nullptr) {
            fault("unknown option " + Quoted(argument));
            continue;
        }
        const auto values = static_cast<std::size_t>(option->values);
        // Example: "--pdf out.pdf" has size 2 and i is 0, so 2 - 0 - 1 = 1 is less than 2; the
        // fault reads "--pdf needs 2 values" and reading stops.
        if (arguments.size() - i - 1 < values) {
            fault(std::string(option->name) + " needs " +
                  (values == 1 ? std::string("a value") : std::to_string(values) + " values"));
            break;
        }
        // Values are taken as they come, even when they begin with "-": "--pdf --help x" makes
        // --help the OUT file.
        std::vector<std::string> given(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       arguments.begin() + static_cast<std::ptrdiff_t>(i + 1 + values));
        line.options.emplace_back(option->name, std::move(given));
        // Steps past the values just consumed, so they are not read as plans or options.
        i += values;
    }
    return line;
}

std::string AntennaUsageError(std::string_view fault)
{
    // The fault is used unchanged here, so arguments must already have been passed through Quoted
    // when it was built.
    return "vexno-antenna: " + std::string(fault) + '\n' + std::string(kAntennaUsage) +
           "Try 'vexno-antenna --help' for more information.\n";
}
