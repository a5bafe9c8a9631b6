// The bot's round of the back yard: machines, postman, shelf and well.

#include <algorithm>
#include <map>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Strings.h"
#include "panels/bag/BagItem.h"
#include "playtest/Targets.h"
#include "playtest/bot/Errands.h"
#include "shop/stations/Service.h"
#include "shop/yard/BagPicks.h"
#include "shop/yard/manufactoryServerComponent.h"

namespace playtest::errands {

using engine::Clock;
using engine::Node;
using Varnik::BeanManager;
using Varnik::DataManager;

namespace {

constexpr double kLongestPrayerSeconds = 8;

/// A product of which the bag holds a unit, or null.
template <class F>
const Product* FindInBag(F&& matches) {
    // The first match in table order wins, whatever its level.
    for (const Product& product : DataManager::Instance->GetAllProducts()) {
        if (BeanManager::Instance->GetBagBeanNum(product.Group, product.Level) > 0 && matches(product)) return &product;
    }
    return nullptr;
}

// Items are matched by address, so `product` must come from the table of `DataManager`, as the
// results of `FindInBag` do.
bool Pick(Player& player, std::string_view bag, const Product& product) {
    return player.TapEntry<BagItem>(bag, [&](const BagItem& item) { return item.ShownProduct() == &product; });
}

/// Taps something that raises the picker, and hands it the product.
bool HandOver(Player& player, Node& taker, const Product* product) {
    // Without a product nothing is tapped, so the picker is not opened in vain. If the pick fails
    // it stays open, for `CloseBags` to close.
    return product && player.Tap(taker) && Pick(player, "BagMiniPanel", *product);
}

/// The groups of the products that earn a letter; none for one that comes unasked.
std::vector<int> LoadFor(const Letter& letter) {
    // A group named twice stays in twice, which asks for two units of it.
    std::vector<int> groups;
    for (const std::string& group : engine::Split(letter.ProductClaim1)) {
        if (!group.empty() && group != "-1") groups.push_back(engine::ParseInt(group));
    }
    return groups;
}

// Deliveries do not count as missing, so no goods are held back for them.
bool IsMissing(const Letter& letter) {
    return letter.Type != LetterType::Delivery && !BeanManager::Instance->GetHadLetter(letter.ID);
}

/// The units in the bag, by group.
std::map<int, int> Stock() {
    // Levels are added up: two units at level 1 and one at level 3 make three. A product's group
    // gets an entry even when the bag holds none of it.
    std::map<int, int> units;
    for (const Product& product : DataManager::Instance->GetAllProducts())
        units[product.Group] += BeanManager::Instance->GetBagBeanNum(product.Group, product.Level);
    return units;
}

/// The same without what the missing letters will ask for.
std::map<int, int> Surplus() {
    // Counts can fall below zero: a single unit wanted by two missing letters gives -1.
    std::map<int, int> units = Stock();
    for (const Letter& letter : DataManager::Instance->GetAllLetter()) {
        for (const int group : IsMissing(letter) ? LoadFor(letter) : std::vector<int>{}) --units[group];
    }
    return units;
}

// Counts down in its own copy, so a group wanted twice needs two units: with one in stock the
// count goes to 0, then -1, and the load fails. An empty load holds.
bool Holds(std::map<int, int> units, const std::vector<int>& load) {
    return std::ranges::all_of(load, [&](int group) { return --units[group] >= 0; });
}

/// In the table's order the stories come first, as they would for a player, who learns the other loads from them.
std::vector<int> ChooseLoad() {
    for (const Letter& letter : DataManager::Instance->GetAllLetter()) {
        std::vector<int> load = LoadFor(letter);
        // Missing letters may draw on the whole bag, deliveries only on the surplus. With three
        // units of a group and two wanted by missing letters, a delivery can use one.
        if (IsMissing(letter) ? Holds(Stock(), load)
                              : !load.empty() && letter.Type == LetterType::Delivery && Holds(Surplus(), load))
            return load;
    }
    return {};
}

bool TendPostman(Player& player) {
    // While the countdown shows, the only thing to do here is to hand over something that shortens
    // the trip.
    if (const auto countdown = FindTargets("YardHints/TripCountDown"); !countdown.empty())
        return HandOver(player, *countdown.front(), FindInBag(BagPicks::ShortensTrips));
    if (FindTargets("YardHints/MailboxBubble").empty() || !player.Tap("YardHints/MailboxBubble")) return false;
    if (!Player::FindOnCanvas("PostManBagPanel")) return true;  // That tap took his parcel.

    // An empty load skips the loop and goes straight to the confirm button.
    for (const int group : ChooseLoad()) {
        const Product* unit = FindInBag([group](const Product& product) { return product.Group == group; });
        // True even if the pick failed, because the bubble was tapped and the bag is open;
        // `CloseBags` can deal with it.
        if (!unit || !Pick(player, "PostManBagPanel", *unit)) return true;
    }
    return player.Tap("ItemSlots/Confirm");
}

bool TendMachine(Player& player, Node& machine) {
    using enum manufactoryServerComponent::ManuState;
    const BeanManager& beans = *BeanManager::Instance;
    const int group = machine.Require<::Service>().Group();
    if (!beans.AdornUnLocked(group)) return false;

    // An item is used only while more than half of the time it takes off is left to run: one worth
    // 600 seconds needs more than 300. Items that shorten trips are kept for the postman.
    const auto isWorthUsing = [left = beans.GetAdornProductTime(group) - Clock::Now()](const Product& item) {
        return item.MinusTime > 0 && !BagPicks::ShortensTrips(item) && left > std::chrono::seconds(item.MinusTime / 2);
    };
    switch (machine.Require<manufactoryServerComponent>().currentState) {
        case Waiting:
            return beans.GetPlayerSilver() >= beans.AdornInForce(group)->MakeCost && player.Tap(machine) &&
                   player.Tap("ProducePanel/Confirm");
        case Working:
            return HandOver(player, machine, FindInBag(isWorthUsing));
        case Completed:
            return player.Tap(machine);
    }
    return false;
}

bool StockShelf(Player& player) {
    const BeanManager& beans = *BeanManager::Instance;
    if (!beans.AdornUnLocked(AdornGroups::Shelf) ||
        std::ssize(beans.GetAllProductBeans()) >= Varnik::ProductBean::kShelfPlaces)
        return false;
    // `at` finds every group, since `Stock` makes an entry for each product's group. Goods that
    // missing letters will ask for stay off the shelf.
    const auto isSpare = [surplus = Surplus()](const Product& product) {
        return BagPicks::IsMerchandise(product) && surplus.at(product.Group) > 0;
    };
    return HandOver(player, RequireTarget("@ZhanJiaServer"), FindInBag(isSpare));
}

bool Pray(Player& player) {
    const BeanManager& beans = *BeanManager::Instance;
    // Asked before the tap and again by `Await` once the well is open, so it reads the state anew
    // each time.
    const auto hasPrayerLeft = [&] {
        const auto left = beans.GetPrayContext();
        return left && left->Count > 0 && (left->Type == left->kFree || player.TakesEveryOffer());
    };
    // The well only notices a new day when its window opens.
    const bool isNewDay = beans.GetFreeTime() && beans.GetParyTime() <= Clock::Now();
    if ((!hasPrayerLeft() && !isNewDay) || !player.Tap("xuYuanChi_Server")) return false;
    // After the confirmation the bot waits for the panel to go, so that the next errand does not
    // start in the middle of a prayer.
    if (player.Await(hasPrayerLeft) && player.Tap("ParyPanel/Confirm"))
        player.Await([] { return !Player::FindOnCanvas("ParyPanel"); }, kLongestPrayerSeconds);
    return true;
}

}  // namespace

// The first errand that succeeds ends the round, machines before postman, shelf and well, so the
// later ones get their turn only when the earlier have nothing to do.
bool TendYard(Player& player) {
    if (!BeanManager::Instance->GetUnlockTherapeuticCentre()) return false;
    const auto tend = [&](Node* machine) { return TendMachine(player, *machine); };
    return std::ranges::any_of(FindTargets("@manufactoryServerComponent"), tend) || TendPostman(player) ||
           StockShelf(player) || Pray(player);
}

}  // namespace playtest::errands
