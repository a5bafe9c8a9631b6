/*
 * Works out the game language and the decimal mark from a locale name. Both functions cut the name
 * into tags and look at the first for the language, then search the rest for a script or country
 * that changes the answer. Tags are compared exactly, so case matters.
 */
#include "data/SystemLanguage.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Strings.h"

namespace {

/// "pt_BR.UTF-8" gives "pt", "BR" and "UTF", "8"; the language always comes first.
std::vector<std::string> TagsOf(std::string_view locale) { return engine::Split(locale, "_-.@"); }

bool Has(const std::vector<std::string>& tags, std::string_view tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    const auto tags = TagsOf(locale);
    const auto has = [&](std::string_view tag) { return Has(tags, tag); };

    if (tags[0] == "zh") {
        // A script outranks a country: "zh_TW" is traditional, but "zh-Hans-HK" is simplified in
        // spite of its HK. Plain "zh" is simplified too.
        const bool traditional = !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
        return traditional ? ChineseTraditional : ChineseSimplified;
    }
    constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
        {"en", English}, {"fr", French},  {"de", German},  {"pt", Portuguese},
        {"ru", Russian}, {"es", Spanish}, {"tr", Turkish},
    };
    // Only the language counts here, so "pt_BR" and "pt_PT" both give Portuguese.
    for (const auto& [code, language] : kCodes) {
        if (tags[0] == code) return language;
    }
    return Unknown;
}

char DecimalMarkOfLocale(std::string_view locale) {
    const auto tags = TagsOf(locale);
    // The languages that write a decimal comma, and the countries where one of them writes a point after all.
    constexpr std::string_view kCommaLanguages[] = {
        "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr", "gl",
        "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lt", "lv", "mk", "nb", "nl", "nn",
        "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi",
    };
    constexpr std::pair<std::string_view, std::string_view> kPointCountries[] = {
        {"de", "CH"}, {"de", "LI"}, {"it", "CH"}, {"es", "MX"}, {"es", "US"}, {"es", "419"}, {"es", "PR"},
        {"es", "DO"}, {"es", "GT"}, {"es", "HN"}, {"es", "NI"}, {"es", "PA"}, {"es", "PE"},  {"es", "SV"},
    };
    const std::string_view language = tags[0];
    // A language that is not listed gets a point, which covers "en" as well as an empty or
    // unfamiliar name.
    if (std::ranges::find(kCommaLanguages, language) == std::end(kCommaLanguages)) return '.';
    // "de_CH" matches a pair and gives a point; "de_AT" matches none and falls through to the
    // comma.
    for (const auto& [code, country] : kPointCountries) {
        if (language == code && Has(tags, country)) return '.';
    }
    return ',';
}
