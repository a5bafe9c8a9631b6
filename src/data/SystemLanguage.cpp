#include "data/SystemLanguage.h"

#include <algorithm>
#include <utility>

#include "engine/core/Strings.h"

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    const auto tags = engine::Split(locale, "_-.@");
    const auto has = [&](std::string_view tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); };

    if (tags[0] == "zh") {
        const bool traditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
        return traditional ? ChineseTraditional : ChineseSimplified;
    }
    constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", English}, {"fr", French},  {"de", German},  {"pt", Portuguese},
        {"ru", Russian}, {"es", Spanish}, {"tr", Turkish},
    };
    for (const auto& [code, language] : kCodes) {
        if (tags[0] == code) return language;
    }
    return Unknown;
}
