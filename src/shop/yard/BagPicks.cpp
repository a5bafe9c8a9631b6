#include "shop/yard/BagPicks.h"

#include "data/config/EconomyRecords.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shop/drops/CoinThrower.h"

using namespace Varnik;

namespace {

constexpr int kFirstSpeedUpGroup = 1000;
constexpr int kSkatesGroup = 1004;

}  // namespace

bool BagPicks::IsMerchandise(const Product& product) { return product.Group < kFirstSpeedUpGroup; }

bool BagPicks::ShortensTrips(const Product& product) { return product.Group == kSkatesGroup; }

void BagPicks::Refuse(const Product& product) {
    UIManagers::Instance->ShowOverCurrent("DialogPanel",
                                          DialogPanel::Texts{"信息", Phrase("{0}无法放置在这里", product.Name)});
}

engine::TimeSpan BagPicks::AnnounceSpeedUp(const engine::Node& place, float seconds) {
    CoinThrower::Instance->ShowTimeText(place, Phrase("加速{0}秒", seconds));
    return std::chrono::round<engine::TimeSpan>(std::chrono::duration<double>(seconds));
}
