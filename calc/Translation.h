// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the calculation, the plan and vexno-calc are translated
// through GNU gettext's catalogues of the program's own domain, which both
// programs share (po/ in the source tree). The English text is the message
// id, so where no catalogue answers, the text stays byte for byte as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vexno {

inline constexpr char kTextDomain[] = "vexno-antenna";

// Marks a text for the catalogues where it is defined; it is translated
// where it is shown (the JSON layouts keep it in English).
constexpr const char* Translatable(const char* text)
{
    return text;
}

// False under the C message locale (C, POSIX, C.UTF-8), where every text
// stays as written even when LANGUAGE names a language.
bool MessagesTranslated();

// The text in the language of the user's LC_MESSAGES (or LANGUAGE), when a
// catalogue has it; the text itself otherwise.
const char* Translated(const char* text);
std::string Translated(std::string_view text);
// The form of a sentence with a count that the language's plural rule picks.
const char* TranslatedPlural(const char* one, const char* many, unsigned long count);
// The text where the same English words mean different things in different
// places ("%1 is missing": a member of a file, an argument of a command):
// the context tells the catalogues which one is meant.
const char* TranslatedIn(const char* context, const char* text);

// Which language a text is put in: English where programs read it (the
// JSON layouts), the user's language where people do.
enum class Wording { English, UserLanguage };

// The text as written for English; Translated for the user's language.
inline const char* Worded(const char* text, Wording wording)
{
    return wording == Wording::English ? text : Translated(text);
}

// Puts the arguments in place of %1, %2, ... (a translation may reorder them).
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Takes the user's message locale and finds the catalogues: those beside the
// program (build tree, or an installed tree: <prefix>/share/locale) when
// there are any, else the system's; VEXNO_LOCALE_DIR, when set, names the
// folder instead. Call once, at start.
void BindCatalogues(const char* programPath);

}  // namespace vexno
