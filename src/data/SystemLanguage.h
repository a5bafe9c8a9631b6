#pragma once

#include <string_view>

/// A language as the save stores it. Every code from 0 to `Unknown` is valid; those without texts show English.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The language of a locale such as "pt_BR.UTF-8" or "zh-Hant".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// What a locale writes between the whole part of a number and its decimals: ',' in "de_DE", '.' in "en_US" or "es_MX".
char DecimalMarkOfLocale(std::string_view locale);
