// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelpText.h"

#include <algorithm>
#include <utility>

#include "calc/Translation.h"

namespace vexno {
namespace {

// --help keeps within 80 columns (79, so that no line touches the edge).
constexpr std::size_t kHelpWidth = 79;

// The columns a UTF-8 text takes: one a character, so that a translated
// help is broken where it reaches the edge, not where its bytes do.
std::size_t Columns(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Breaks text at spaces into lines of at most width characters; CLI11
// indents the lines after the first to the description column.
std::string WrapText(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (lineLength > 0 && lineLength + 1 + Columns(word) > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += Columns(word);
    }
    std::replace(wrapped.begin(), wrapped.end(), kNoBreak, ' ');
    return wrapped;
}

}  // namespace

std::string HelpLines(std::string_view description)
{
    return WrapText(description, kHelpWidth - kHelpColumn);
}

std::string HelpParagraph(std::string_view text)
{
    return WrapText(text, kHelpWidth);
}

UsageFormatter::UsageFormatter(std::string usage) : usage_(std::move(usage))
{
    column_width(kHelpColumn);
    label("Positionals", Translated("Positionals"));
}

std::string UsageFormatter::make_usage(const CLI::App*, std::string) const
{
    return usage_;
}

std::string UsageFormatter::make_option_opts(const CLI::Option* option) const
{
    if (option->get_positional() || option->get_type_size() == 0)
        return {};
    std::string opts = " " + option->get_type_name();
    if (!option->get_default_str().empty())
        opts += "=" + option->get_default_str();
    return opts;
}

}  // namespace vexno
