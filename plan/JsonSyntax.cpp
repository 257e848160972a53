// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/JsonSyntax.h"

namespace vexno {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

// Scans once with the index i: an optional minus, then one 0 or a run of digits, then an optional
// fraction and an optional exponent, each needing at least one digit; "-1.5e+3" passes, while "1."
// and "" fail.
bool IsJsonNumber(std::string_view text)
{
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == '0')
        ++i;
    else if (!digits())
        return false;
    if (i < text.size() && text[i] == '.' && (++i, !digits()))
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digits())
            return false;
    }
    // Anything left over fails, so "012" is refused: the 0 is taken alone and "12" remains.
    return i == text.size();
}

std::string_view TrimTrailingSpace(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

}  // namespace vexno
