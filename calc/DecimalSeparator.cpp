// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "calc/SeparatorCharacters.h"
#include "calc/Translation.h"
#include "calc/Utf8.h"

namespace vexno {
namespace {

// Unicode's white space, and the invisible characters that act like it.
bool IsSpace(std::int32_t point)
{
    switch (point) {
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0x200B:
    case 0x2060:
    case 0xFEFF: return true;
    default: return point >= 0x2000 && point <= 0x200A;
    }
}

struct LocaleDeleter {
    void operator()(locale_t locale) const { freelocale(locale); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

LocaleHandle OpenNumericLocale(const std::string& name)
{
    return LocaleHandle(newlocale(LC_NUMERIC_MASK, name.c_str(), static_cast<locale_t>(nullptr)));
}

// The character set of the locale's numbers, which may differ from the one
// the rest of the locale uses.
std::string NumericCodeset(locale_t locale)
{
#ifdef __GLIBC__
    return nl_langinfo_l(_NL_NUMERIC_CODESET, locale);
#else
    return nl_langinfo_l(CODESET, locale);
#endif
}

}  // namespace

std::string SeparatorProblem(std::string_view separator)
{
    if (separator.empty())
        return Translatable("empty");
    if (!utf8::IsValid(separator))
        return Translatable("not UTF-8 text");
    const std::size_t length = utf8::SequenceLength(separator);
    if (length != separator.size())
        return Translatable("more than one character");
    const std::int32_t point = utf8::CodePoint(separator, length);
    if (point >= '0' && point <= '9')
        return Translatable("a digit");
    if (point == '+' || point == '-' || point == 0x2212)
        return Translatable("a sign");
    if (point == 'E' || point == 'e')
        return Translatable("the exponent letter");
    if (IsSpace(point))
        return Translatable("a space");
    if (point < 0x20 || (point >= 0x7F && point <= 0x9F))
        return Translatable("a control character");
    if (point < 0x80)  // the refused ones among them are all above
        return {};
    // The rest by general category: what could pass for a digit or a sign,
    // or disappear, combine with a digit or turn the text around.
    switch (SeparatorCharacterKind(point)) {
    case CharacterKind::Accepted: return {};
    case CharacterKind::Digit: return Translatable("a digit");
    case CharacterKind::Numeral: return Translatable("a numeral");
    case CharacterKind::Mark: return Translatable("a combining mark");
    case CharacterKind::Format: return Translatable("an invisible formatting character");
    case CharacterKind::Space: return Translatable("a space");
    case CharacterKind::Control: return Translatable("a control character");
    case CharacterKind::PrivateUse: return Translatable("a private-use character");
    case CharacterKind::Surrogate: return Translatable("not UTF-8 text");
    case CharacterKind::Unassigned: return Translatable("not an assigned character");
    case CharacterKind::Sign: return Translatable("a sign");
    }
    return {};
}

bool IsUsableSeparator(std::string_view separator)
{
    // One printable ASCII character: every one is usable but the digits,
    // the signs, the exponent letters and the space.
    if (separator.size() == 1 && separator[0] > ' ' && separator[0] < 0x7F) {
        const char c = separator[0];
        return !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'E' && c != 'e';
    }
    return SeparatorProblem(separator).empty();
}

LocaleSeparator LocaleDecimalSeparator(const std::string& localeName)
{
    LocaleHandle locale = OpenNumericLocale(localeName);
    if (!locale && !localeName.empty())
        locale = OpenNumericLocale({});
    if (!locale)
        return {".", "the locale is not installed; the decimal separator is '.'"};
    const std::string separator = nl_langinfo_l(RADIXCHAR, locale.get());
    const bool ascii = std::all_of(separator.begin(), separator.end(), [](char c) { return (c & 0x80) == 0; });
    if (!ascii && NumericCodeset(locale.get()) != "UTF-8")
        return {".", "the locale's decimal separator is not in UTF-8; the decimal separator is '.'"};
    if (const std::string problem = SeparatorProblem(separator); !problem.empty())
        return {".", "the locale's decimal separator cannot be used (" + problem + "); the decimal separator is '.'"};
    return {separator, {}};
}

}  // namespace vexno
