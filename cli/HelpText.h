// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of vexno-calc's --help: lines within 80 columns, and usage
// lines that name every mode.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

namespace vexno {

// Option names take the first kHelpColumn columns, their descriptions are
// wrapped beside them.
inline constexpr std::size_t kHelpColumn = 20;
// A space the help is not broken at, so that a unit stays with its text.
inline constexpr char kNoBreak = '\x1f';

// The description of an option, broken into lines that fit beside its name.
std::string HelpLines(std::string_view description);

// A paragraph of the help's footer, broken into lines of the help's width.
std::string HelpParagraph(std::string_view text);

// CLI11's help with the usage lines given rather than generated (the
// generated line knows nothing of the modes, --batch and plan), and beside
// an option only the kind of its value and its default: what it needs or
// excludes its description says in words.
class UsageFormatter : public CLI::Formatter {
public:
    explicit UsageFormatter(std::string usage);
    std::string make_usage(const CLI::App* app, std::string name) const override;
    std::string make_option_opts(const CLI::Option* option) const override;

private:
    std::string usage_;
};

}  // namespace vexno
