/*
 * Takes a snapshot of what the player owns and works out the difference between two of them as a
 * price, as units of product, or as the names of the parts that changed. Now reads BeanManager and
 * DataManager, so both instances must exist. Levels and productions are plain lists matched to the
 * tables by position, so two snapshots can be compared only if they come from the same tables,
 * walked in the same order.
 */
#include "playtest/monkey/Holdings.h"

#include <nlohmann/json.hpp>

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "engine/store/Preferences.h"

namespace playtest {

using namespace Varnik;

namespace {

template <class Table>
std::vector<int> Levels(const Table& table, int (BeanManager::*levelOf)(int) const) {
    const BeanManager& beans = *BeanManager::Instance;
    std::vector<int> levels;
    for (const auto& [group, rows] : table) levels.push_back((beans.*levelOf)(group));
    return levels;
}

/// Visits the row of every step taken from one list of levels to the other.
template <class Table, class F>
void ForEachStep(const Table& table, const std::vector<int>& from, const std::vector<int>& to, F&& visit) {
    // The row at a level is charged for leaving it, so a rise from 1 to 3 visits rows.at(1) and
    // rows.at(2), and an unchanged or fallen level visits nothing. The index must advance once for
    // each group, as in Levels, or a level would be priced by another group's rows.
    size_t index = 0;
    for (const auto& [group, rows] : table) {
        for (int level = from[index]; level < to[index]; ++level) visit(rows.at(level));
        ++index;
    }
}

}  // namespace

Holdings Holdings::Now() {
    const BeanManager& beans = *BeanManager::Instance;
    const DataManager& tables = *DataManager::Instance;
    Holdings now{.purse = {beans.GetPlayerSilver(), beans.GetPlayerGold()},
                 .prestige = beans.GetPlayerPrestige(),
                 .decorations = Levels(tables.GetAllAdorns(), &BeanManager::GetAdornLv),
                 .styles = Levels(tables.GetAllHairs(), &BeanManager::GetHairLv),
                 .staff = Levels(tables.GetAllEmployees(), &BeanManager::GetEmployeeLv),
                 .hasYard = beans.GetUnlockTherapeuticCentre(),
                 .bag = engine::Preferences::GetString("Bag"),
                 .shelf = std::vector<int>(ProductBean::kShelfPlaces),
                 .pocket = beans.GetPostManPocket(),
                 .postmanReturn = beans.GetPostManWorkTime(),
                 .letters = beans.GetHadLetterID(),
                 .mainTask = beans.GetCurrentMainTask()};
    for (const auto& [group, rows] : tables.GetAllAdorns()) now.productions.push_back(beans.GetAdornProductTime(group));
    for (const auto& shown : beans.GetAllProductBeans()) now.shelf.at(shown->posIdx) = shown->product.Group;
    for (const PocketBean& unit : beans.GetPostManLoad()) now.load.push_back(unit.ItemGroup);
    if (const std::optional<ParyContext> prayers = beans.GetPrayContext()) {
        // The video prayers are only counted once the free ones are gone.
        constexpr int kMoreThanAnyVideos = 1000;
        // Two free prayers count as 1002 and five video prayers as 5, so the number still falls
        // when the kind changes from free to video, and Ledger can tell a prayer by the drop.
        now.prayersLeft = prayers->Count + (prayers->Type == ParyContext::kFree ? kMoreThanAnyVideos : 0);
    }
    return now;
}

// Adds up the rows stepped over by rising levels, the yard if it is newly there, and the
// productions started. A cost below zero counts as nothing.
Purse Holdings::PriceSince(const Holdings& before) const {
    const DataManager& tables = *DataManager::Instance;
    Purse price;
    const auto charge = [&](int currency, int64_t amount) {
        (currency == CurrencyCode::Gold ? price.gold : price.silver) += std::max<int64_t>(amount, 0);
    };
    ForEachStep(tables.GetAllAdorns(), before.decorations, decorations, [&](const Adorn& row) {
        charge(CurrencyCode::Silver, row.NormalUnlockCost);
        charge(CurrencyCode::Gold, row.UnlockCost);
    });
    ForEachStep(tables.GetAllHairs(), before.styles, styles,
                [&](const Hair& row) { charge(row.UnlockCostType, row.UnlockCost); });
    ForEachStep(tables.GetAllEmployees(), before.staff, staff,
                [&](const Employee& row) { charge(CurrencyCode::Silver, row.UpdateCost); });
    if (hasYard && !before.hasYard) charge(tables.GetUnlockFunc(0).UnlockCostType, tables.GetUnlockFunc(0).UnlockCost);

    size_t index = 0;
    for (const auto& [group, rows] : tables.GetAllAdorns()) {
        // An end time that goes from zero to a real one marks a production as started; one that
        // merely moves is not charged again. The cost comes from the row of the level held now,
        // not the one held before.
        if (before.productions[index] == engine::DateTime{} && productions[index] != engine::DateTime{})
            charge(CurrencyCode::Silver, rows.at(decorations[index]).MakeCost);
        ++index;
    }
    return price;
}

std::map<int, int> Holdings::UnitsSince(const Holdings& before) const {
    std::map<int, int> units;
    if (bag == before.bag) return units;
    // Entries of one group are added up before they are compared: 2 and 3 units before against 4
    // now give -1, and a unit that only moves between entries gives nothing.
    for (const auto& entry : nlohmann::json::parse(bag)) units[entry["ItemGroup"]] += entry["Number"].get<int>();
    for (const auto& entry : nlohmann::json::parse(before.bag)) units[entry["ItemGroup"]] -= entry["Number"].get<int>();
    std::erase_if(units, [](const auto& entry) { return entry.second == 0; });
    return units;
}

bool Holdings::HasBroughtBackLoad(const Holdings& before) const {
    if (before.load.empty() || pocket != BeanManager::kEmptyPocket) return false;
    // The match must be exact: a load of 7, 7 and 9 needs two more of 7, one more of 9 and no
    // other change in the bag.
    std::map<int, int> load;
    for (const int group : before.load) ++load[group];
    return UnitsSince(before) == load;
}

std::string Holdings::ChangesSince(const Holdings& before) const {
    // The save keeps whole seconds.
    const auto isSameTime = [](engine::DateTime a, engine::DateTime b) { return abs(a - b) < std::chrono::seconds(1); };
    // Whatever the postman could find no letter for is the player's still, in the bag again.
    const bool broughtBack = HasBroughtBackLoad(before);
    // A returned load excuses the bag and the pocket, both of which it alters. The load itself and
    // prayersLeft are not compared. std::equal takes its length from this snapshot, so the earlier
    // one must have at least as many productions.
    const std::pair<const char*, bool> parts[] = {
        {"silver", purse.silver == before.purse.silver},
        {"gold", purse.gold == before.purse.gold},
        {"prestige", prestige == before.prestige},
        {"decorations", decorations == before.decorations},
        {"styles", styles == before.styles},
        {"staff", staff == before.staff},
        {"yard", hasYard == before.hasYard},
        {"productions", std::equal(productions.begin(), productions.end(), before.productions.begin(), isSameTime)},
        {"bag", broughtBack || UnitsSince(before).empty()},
        {"shelf", shelf == before.shelf},
        {"pocket", broughtBack || pocket == before.pocket},
        {"trip", isSameTime(postmanReturn, before.postmanReturn)},
        {"letters", letters == before.letters},
        {"mainTask", mainTask == before.mainTask}};
    std::string changes;
    for (const auto& [name, isSame] : parts) {
        if (!isSame) changes += std::string(" ") + name;
    }
    return changes;
}

}  // namespace playtest
