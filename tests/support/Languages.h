/*
 * Supplies tests with two sets to loop over: a compile-time list of languages, and the comment
 * groups, partly fixed and partly taken from the tables passed in.
 */
#pragma once

#include "data/DataManager.h"
#include "data/SystemLanguage.h"

namespace testing {

/// Every language that the game speaks.
inline constexpr SystemLanguage kLanguages[] = {SystemLanguage::ChineseSimplified,
                                                SystemLanguage::ChineseTraditional,
                                                SystemLanguage::English,
                                                SystemLanguage::French,
                                                SystemLanguage::German,
                                                SystemLanguage::Spanish,
                                                SystemLanguage::Turkish,
                                                SystemLanguage::Portuguese,
                                                SystemLanguage::Russian};

/// The groups that onlookers comment on.
inline std::vector<int> CommentGroups(const Varnik::DataManager& tables) {
    std::vector<int> groups{1, 2, 3, 4, 5, 6, 7, 8, 10, 29};
    // Only the group number matters here: 599 is skipped, while 600 and above are appended after
    // the fixed ten, in the table's own order.
    for (const auto& [group, ladder] : tables.GetAllAdorns()) {
        if (group >= 600) groups.push_back(group);
    }
    return groups;
}

}  // namespace testing
