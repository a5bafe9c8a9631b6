/*
 * Sorts bag products by their group code, and shows the messages for one that is refused or that
 * saves time.
 */
#include "shop/yard/BagPicks.h"

#include "data/Codes.h"
#include "data/config/EconomyRecords.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shop/drops/CoinThrower.h"

using namespace Varnik;

// Relies on the order of the group numbers: goods lie below FirstSpeedUp, speed-ups from there on.
bool BagPicks::IsMerchandise(const Product& product) { return product.Group < ProductGroups::FirstSpeedUp; }

bool BagPicks::ShortensTrips(const Product& product) { return product.Group == ProductGroups::Skates; }

void BagPicks::Refuse(const Product& product) {
    UIManagers::Instance->ShowOverCurrent("DialogPanel",
                                          DialogPanel::Texts{"信息", Phrase("{0}无法放置在这里", product.Name)});
}

engine::TimeSpan BagPicks::AnnounceSpeedUp(const engine::Node& place, float seconds) {
    CoinThrower::Instance->ShowTimeText(place, Phrase("加速{0}秒", seconds));
    // Rounds to the nearest step of TimeSpan, where a duration_cast would cut the fraction off.
    return std::chrono::round<engine::TimeSpan>(std::chrono::duration<double>(seconds));
}
