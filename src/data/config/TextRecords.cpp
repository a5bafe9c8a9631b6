/*
 * Picks one translation from a row for a system language. The result is a view into the row's own
 * string, so the row must outlive it.
 */
#include "data/config/TextRecords.h"

std::string_view Language::In(SystemLanguage language) const {
    switch (language) {
        case SystemLanguage::French:
            return French;
        case SystemLanguage::German:
            return German;
        case SystemLanguage::Portuguese:
            return Portuguese;
        case SystemLanguage::Russian:
            return Russian;
        case SystemLanguage::Spanish:
            return Spanish;
        case SystemLanguage::Turkish:
            return Turkish;
        case SystemLanguage::ChineseSimplified:
            return ChineseSimplified;
        case SystemLanguage::ChineseTraditional:
            return ChineseTraditional;
        default:
            // Values above `Unknown` give an empty view, while `Unknown` and unlisted values below
            // it give English.
            return language > SystemLanguage::Unknown ? std::string_view{} : English;
    }
}
