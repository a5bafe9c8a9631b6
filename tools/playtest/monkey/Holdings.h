#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/Clock.h"

namespace playtest {

/// Sums of money.
struct Purse {
    int64_t silver = 0, gold = 0;

    bool operator==(const Purse&) const = default;
};

/// All that the player owns at one moment.
struct Holdings {
    static Holdings Now();

    /// What the tables charge for the levels, the back yard and the productions that have come since `before`.
    Purse PriceSince(const Holdings& before) const;
    /// By product group, the units that have come into the bag (or, below zero, left it); no entry for none.
    std::map<int, int> UnitsSince(const Holdings& before) const;
    /// The postman has come back with all that he carried, and it is in the bag again.
    bool HasBroughtBackLoad(const Holdings& before) const;
    /// The names of what differs, each after a blank; empty when nothing does.
    std::string ChangesSince(const Holdings& before) const;

    Purse purse;
    int64_t prestige = 0;
    /// Levels, in the order of each table's groups.
    std::vector<int> decorations, styles, staff;
    bool hasYard = false;
    /// When each decoration's production ends, in the same order; zero while there is none.
    std::vector<engine::DateTime> productions;
    /// As saved, and so with what lies in the postman's slots.
    std::string bag;
    /// The product group in each place, or 0.
    std::vector<int> shelf;
    std::string pocket;
    /// The product group of each unit that the postman carries.
    std::vector<int> load;
    engine::DateTime postmanReturn;
    std::vector<int> letters;
    int mainTask = 0;
    /// Comes back at midnight, and so may differ after a start.
    int prayersLeft = 0;
};

}  // namespace playtest
