// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

namespace vexno {

bool MessagesTranslated()
{
    // The message locale is set once, at start (BindCatalogues, or Qt).
    static const bool translated = [] {
        const std::string_view locale =
            std::setlocale(LC_MESSAGES, nullptr) ? std::setlocale(LC_MESSAGES, nullptr) : "C";
        return !(locale == "C" || locale == "POSIX" || locale.starts_with("C."));
    }();
    return translated;
}

const char* Translated(const char* text)
{
    // An empty message id would fetch the catalogue's header.
    return *text == '\0' || !MessagesTranslated() ? text : dgettext(kTextDomain, text);
}

std::string Translated(std::string_view text)
{
    return Translated(std::string(text).c_str());
}

const char* TranslatedIn(const char* context, const char* text)
{
    if (*text == '\0' || !MessagesTranslated())
        return text;
    // gettext keeps a context and its message id apart with an EOT.
    const std::string key = std::string(context) + '\004' + text;
    const char* const found = dgettext(kTextDomain, key.c_str());
    return found == key.c_str() ? text : found;
}

const char* TranslatedPlural(const char* one, const char* many, unsigned long count)
{
    if (!MessagesTranslated())
        return count == 1 ? one : many;
    return dngettext(kTextDomain, one, many, count);
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                out.append(*(arguments.begin() + index));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void BindCatalogues(const char* programPath)
{
    std::setlocale(LC_MESSAGES, "");
    // Tests point at the build tree's catalogues from wherever they run.
    if (const char* directory = std::getenv("VEXNO_LOCALE_DIR"); directory && *directory) {
        bindtextdomain(kTextDomain, directory);
        bind_textdomain_codeset(kTextDomain, "UTF-8");
        return;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::canonical(programPath, error);
    if (error)
        return;
    // <prefix>/bin/program -> <prefix>/share/locale; the build tree keeps
    // its catalogues in the same place relative to the programs.
    const std::filesystem::path beside = program.parent_path().parent_path() / "share" / "locale";
    if (std::filesystem::is_directory(beside, error))
        bindtextdomain(kTextDomain, beside.c_str());
    bind_textdomain_codeset(kTextDomain, "UTF-8");
}

}  // namespace vexno
