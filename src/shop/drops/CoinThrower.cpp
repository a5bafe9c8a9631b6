/*
 * Keeps the silver on the floor in `coins` and settles it a whole group at a time, while prestige
 * and gold are thrown and then left to themselves until they are picked up. The purse is credited
 * at once, and everything after that is show. Paid coins move from `coins` to `leaving`, and
 * `SetOffLeaving` starts their hops a limited number per frame, first from `PayGroup` and then
 * from `Update`. The end of a hop flies an icon to the matching HUD icon.
 */
#include "shop/drops/CoinThrower.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/Saturate.h"
#include "engine/scene/Fields.h"
#include "engine/time/Clock.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/IconFlyControl.h"
#include "shell/SoundManager.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/RisingText.h"
#include "shop/Nearest.h"
#include "shop/drops/DropCoin.h"
#include "shop/drops/SingleDrops.h"

using namespace Varnik;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kTextRise = 50, kTextLifetime = 3;
constexpr float kFlightDuration = 0.7f;

// Silver that is paid directly flies as one icon for each thousand, within limits.
constexpr int64_t kSilverPerIcon = 1000, kFewestIcons = 5, kMostIcons = 15;
// With the most icons, 15, the last one sets off about 1.4 seconds after the first.
constexpr float kIconInterval = 0.1f;

// A big group leaves the floor over a few frames, this many drops in each, so that no frame has to start all their
// hops or fly all their icons.
constexpr size_t kLeavingPerFrame = 250;

Vec2 Side(bool right) { return {right ? 1 : -1, 0}; }

/// What the analytics call the source of a coin group.
std::string SourceOf(const std::string& group) {
    // The named groups are no seat ids, so they must be answered before the text is parsed as a
    // number. A seat that cannot be found is reported by its group text.
    if (group == CoinThrower::kBillionaireGroup || group == CoinThrower::kWaiterGroup) return group;
    const Adorn* seat = DataManager::Instance->GetAdorn(engine::ParseInt(group), 1);
    return seat ? seat->Name : group;
}

}  // namespace

void CoinThrower::Describe(engine::Fields& fields) {
    fields.Require("coinPrefab", coinPrefab);
    fields.Require("prestigeprefab", prestigeprefab);
    fields.Require("rareCoinPrefab", rareCoinPrefab);
    fields.Require("incomeTextPrefab", incomeTextPrefab);
    fields.Require("timeTextPrefab", timeTextPrefab);
    fields.Require("incomeTextPanel", incomeTextPanel);
    fields.Require("coinUI", coinUI);
    fields.Require("prestigeUI", prestigeUI);
    fields.Require("rareCoinUI", rareCoinUI);
    fields.Require("mainUIRectTransform", mainUIRectTransform);
}

DropCoin& CoinThrower::ThrowCoin(int64_t price, std::string_view group, Vec2 spawnPosition, bool toRigh) {
    auto& coin = coinPrefab.Instantiate<DropCoin>(node());
    coin.Init(price, std::string(group), spawnPosition, Side(toRigh));
    coins.emplace_back(coin);
    return coin;
}

void CoinThrower::ThrowPrestige(int v, Vec2 spawnPosition, bool toRight) {
    prestigeprefab.Instantiate<DropPrestige>(node()).Init(v, spawnPosition, Side(toRight));
}

void CoinThrower::ThrowRareCurrency(int v, Vec2 spawnPosition, bool toRight) {
    rareCoinPrefab.Instantiate<DropRareCoin>(node()).Init(v, spawnPosition, Side(toRight));
}

DropCoin* CoinThrower::FindNearbyCoin(const Node& origin, const std::function<bool(const DropCoin&)>& accept) const {
    return NearestTo(origin, coins, accept);
}

DropCoin* CoinThrower::FindRandomCoin() const { return CollectionExtensions::Random(coins).Get(); }

// Passes over references that have become empty, and answers null when the group has no coin left
// in `coins`.
DropCoin* CoinThrower::FirstOf(std::string_view group) const {
    const auto found = std::ranges::find_if(coins, [group](const auto& coin) { return coin && coin->group == group; });
    return found == coins.end() ? nullptr : found->Get();
}

std::vector<DropCoin*> CoinThrower::TakeGroup(std::string_view group) {
    std::vector<DropCoin*> taken;
    std::erase_if(coins, [&](const auto& coin) {
        // An empty reference gets past this test and is erased along with the group, so each call
        // also tidies `coins`.
        if (coin && coin->group != group) return false;
        if (coin) taken.push_back(coin.Get());
        return true;
    });
    // Coins thrown as A, B, C come out as C, B, A, and that is the order in which they hop away.
    std::ranges::reverse(taken);
    return taken;
}

void CoinThrower::RecycleCoin(DropCoin& dropCoin, bool isStolen) {
    // A paid coin still exists while it waits and hops. Without this test a second call would show
    // another income text, and would take any newer coins of the same group with it.
    if (dropCoin.isCollected) return;
    if (isStolen) {
        // `dropCoin` is normally in this group itself and goes with it, so its `group` must not be
        // read once the loop has begun.
        for (DropCoin* coin : TakeGroup(dropCoin.group)) {
            coin->isCollected = true;
            coin->node().Destroy();
        }
    } else {
        const int64_t total = PayGroup(dropCoin);
        // `PayGroup` only marks the coins and starts their hops, so `dropCoin` can still be read
        // here. `CollectCoinGroup` pays without this report.
        SDK::qx_get_coins("silver", SourceOf(dropCoin.group), total);
    }
}

void CoinThrower::CollectCoinGroup(std::string_view groupId) {
    // A group with nothing on the floor pays nothing and shows nothing.
    if (const DropCoin* first = FirstOf(groupId)) PayGroup(*first);
}

int64_t CoinThrower::PayGroup(const DropCoin& shownAt) {
    int64_t total = 0;
    for (DropCoin* coin : TakeGroup(shownAt.group)) {
        // Adds without running over the range of the integer, however large the prices are.
        total = SaturatingAdd(total, coin->Price);
        // Marked now, not when it sets off, because a coin may wait some frames in `leaving` and
        // must not take taps meanwhile.
        coin->MarkCollected();
        leaving.emplace_back(*coin);
    }
    BeanManager::Instance->AddPlayerSilver(total);
    // One text for the whole group, at the coin that was asked for: prices of 40, 50 and 60 show a
    // single "+150".
    ShowIncomeText(shownAt.node(), total);
    SetOffLeaving();
    return total;
}

void CoinThrower::SetOffLeaving() {
    // Nothing waits. This is the usual case when `Update` calls, with an index of 0 and an empty
    // list.
    if (nextToLeave == leaving.size()) return;
    // The count starts again only in a new frame, so all calls within one frame share its room.
    // Two groups of 200 paid in the same frame set off 200 and 50 coins, and the other 150 follow
    // in the next.
    if (const int64_t frame = engine::Clock::Frame(); frame != leavingFrame) {
        leavingFrame = frame;
        leftThisFrame = 0;
    }
    for (; nextToLeave < leaving.size() && leftThisFrame < kLeavingPerFrame; ++nextToLeave) {
        DropCoin* coin = leaving[nextToLeave].Get();
        // A coin that was destroyed while it waited is passed over and uses up none of the frame's
        // room.
        if (!coin) continue;
        // The bare pointer is still good when the action runs, because `Leave` calls it before
        // destroying the coin's node.
        coin->Leave({this, [this, coin] { FlyCoinToUI(coin->node()); }});
        ++leftThisFrame;
    }
    // The list is emptied in one go at the end. Erasing from its front in each frame would shift
    // all the coins that still wait.
    if (nextToLeave == leaving.size()) {
        leaving.clear();
        nextToLeave = 0;
    }
}

void CoinThrower::RecylePrestige(DropPrestige& drop) {
    // Nothing here turns a second call for the same drop away. `Drop::OnPointerUp` does that for
    // taps, once `PickUp` has marked the drop.
    BeanManager::Instance->AddPlayerPrestige(drop.Price);
    ShowIncomeText(drop.node(), drop.Price);
    drop.PickUp({this, [this, &drop] { FlyprestigeToUI(drop.node()); }});
}

void CoinThrower::RecyleRareCoin(DropRareCoin& drop) {
    BeanManager::Instance->AddPlayerGold(drop.Price);
    ShowIncomeText(drop.node(), drop.Price);
    drop.PickUp({this, [this, &drop] { FlyRareCoinToUI(drop.node()); }});
}

void CoinThrower::CollectDirectFromObject(int64_t income, const Node& objectTran) {
    BeanManager::Instance->AddPlayerSilver(income);
    ShowIncomeText(objectTran, income);
    // The icons do not carry the money, which is paid above. An income of 12500 flies 12 icons,
    // 3000 is raised from 3 to 5, and 40000 is cut from 40 to 15.
    StartRoutine(FlyCoins(objectTran, static_cast<int>(std::clamp(income / kSilverPerIcon, kFewestIcons, kMostIcons))));
}

engine::Routine CoinThrower::FlyCoins(engine::Ref<const Node> from, int count) {
    // The routine runs on after its caller has returned, so the node may disappear between two
    // icons; the rest are then dropped.
    for (int i = 0; i < count && from; ++i) {
        FlyCoinToUI(*from);
        co_await engine::Seconds{kIconInterval};
    }
}

void CoinThrower::FlyCoinToUI(const Node& from) {
    // Sounds once for each icon, also for each coin of a group. Prestige and gold fly without it.
    SoundManager::Instance->PlaySound("Silver");
    FlyIcon(*coinUI, from);
}

void CoinThrower::FlyIcon(const engine::Image& icon, const Node& from) {
    // Starts at the place on the canvas where `from` appears, and takes on the look and size of
    // the HUD icon it flies to.
    auto& copy = Varnik::IconFlyControl::Place(*mainUIRectTransform, engine::Canvas::PlaceOf(from));
    engine::Image& image = copy.GetIcon();
    image.picture = icon.picture;
    image.mode = icon.mode;
    image.rect().SetSize(icon.rect().Size());
    copy.FlyTo(icon.node().Position(), {.seconds = kFlightDuration});
}

void CoinThrower::ShowIncomeText(const Node& tran, int64_t totalPrice) {
    ShowRisingText(incomeTextPrefab, tran, Varnik::Phrase::Literal("+" + std::to_string(totalPrice)));
}

void CoinThrower::ShowTimeText(const Node& tran, const Varnik::Phrase& timeText) {
    ShowRisingText(timeTextPrefab, tran, timeText);
}

void CoinThrower::ShowRisingText(const engine::Prefab& prefab, const Node& tran, const Varnik::Phrase& text) {
    Varnik::ShowRisingText(prefab, *incomeTextPanel, text, engine::Canvas::PlaceOf(tran),
                           {.seconds = kTextLifetime, .height = kTextRise, .wholeOnScreen = true});
}
