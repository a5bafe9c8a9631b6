/*
 * Runs the HUD's frame. Currency changes rewrite the counters, windows and overlays slide the side
 * and bottom bars out and in, and LateUpdate keeps the whole panel just above the shield of an
 * open window. Separately, ADIconShow counts seconds and pops offers up from a shuffled pool,
 * ADIconTmp; each offer leaves the pool while it is out, and ADIconHide puts it back.
 */
#include "panels/hud/MenuPanel.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/CollectionExtensions.h"
#include "data/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "panels/offers/OfferBuff.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;
using engine::Node;

namespace {

struct OfferSlot {
    std::string_view name;
    int group;
};
// The names must match the nodes under the right bar: Awake requires each of them, and
// OfferGroupOf finds the group by the node's name.
constexpr OfferSlot kOfferIcons[] = {
    {"MuchRich", OfferGroup::MuchRich}, {"XianShi", OfferGroup::XianShi},   {"GaoFeng", OfferGroup::GaoFeng},
    {"MeiRong", OfferGroup::MeiRong},   {"FangSong", OfferGroup::FangSong}, {"WuWei", OfferGroup::WuWei},
};

constexpr int kTreatmentSeats[] = {700, 2000, 1200, 1300};
constexpr int kPeriodicIncomeSeats[] = {2200, 2300};

constexpr float kSlideSeconds = 0.2f;
constexpr int64_t kPrestigeForOffers = 100;
constexpr int kFirstPopUp = 60, kSecondPopUp = 70, kLastPopUp = 80;
constexpr float kOfferSeconds = 25;

/// An offer that raises what some seats earn waits until the shop has them all.
bool HasSeatsFor(int group) {
    const auto isOwned = [](int seat) { return BeanManager::Instance->AdornUnLocked(seat); };
    if (group == OfferGroup::FangSong) return std::ranges::all_of(kTreatmentSeats, isOwned);
    if (group == OfferGroup::WuWei) return std::ranges::all_of(kPeriodicIncomeSeats, isOwned);
    return true;
}

}  // namespace

void MenuPanel::Awake() {
    Instance = this;
    Top = node().Require<engine::Rect>("TopMenu");
    Bottom = node().Require<engine::Rect>("BottomMenu");
    Left = node().Require<engine::Rect>("LeftMenu");
    Right = node().Require<engine::Rect>("RightMenu");
    mainTask = node().Require("LeftMenu/MainTask");
    PlayerSliver = node().Require<engine::Text>("TopMenu/Silver/Number");
    PlayerGold = node().Require<engine::Text>("TopMenu/Gold/Number");
    PlayerPrestige = node().Require<engine::Text>("TopMenu/Prestige/Number");
    for (const OfferSlot& icon : kOfferIcons) ADIcon.emplace_back(Right->node().Require(icon.name));
}

void MenuPanel::Start() {
    auto& debug = node().Require<engine::Button>("Debug");
    debug.node().SetActive(GameManager::Instance->IsDebug);
    debug.onClick += {this, [this] { UIManagers::Instance->ShowWindow(node().Name(), "DebugPanel"); }};

    // Taken before any shield has moved the panel, since LateUpdate returns it to this place.
    restingIndex = node().SiblingIndex();
    mainTask->SetActive(BeanManager::Instance->AdornUnLocked(AdornGroups::SecondChair));
    UIManagers::Instance->IsShowWindowHandel += {this, &MenuPanel::IsShowWindow};
    GameManager::Instance->DataModifyHandle += {this, &MenuPanel::CurrencyChange};
    Init();
}

void MenuPanel::Init() {
    for (const Bean balance : {Bean::PlayerSilver, Bean::PlayerGold, Bean::PlayerPrestige}) CurrencyChange(balance, {});
    for (const auto& icon : ADIcon) icon->SetActive(false);
    Shuffle();
    StartRoutine(ADIconShow());
}

/// Keeps the counters bright while a window is open, by standing just over its shield and leaving the presses to it.
void MenuPanel::LateUpdate() {
    using Presses = engine::WidgetGroup::Presses;
    const auto& shield = UIManagers::Instance->ShieldImage;
    const bool isShielded = shield && shield->node().IsActiveSelf();
    // isOverShield is still true on the first pass after the shield has gone, so the code below
    // runs once more and restores the presses and the resting place.
    if (!isShielded && !isOverShield) return;

    isOverShield = isShielded;
    engine::WidgetGroup::Of(node()).presses = isShielded ? Presses::Ignore : Presses::Act;
    if (!isShielded) return node().SetSiblingIndex(restingIndex);
    const size_t own = node().SiblingIndex(), shields = shield->node().SiblingIndex();
    // Taking the panel out from below the shield lowers the shield by one. With the panel at 2 and
    // the shield at 5, the shield drops to 4 and index 5 is just above it; from 8, the target is
    // 6.
    if (own != shields + 1) node().SetSiblingIndex(own < shields ? shields : shields + 1);
}

// The announced text is ignored and the balance read from BeanManager, which lets Init fill the
// counters by passing an empty text.
void MenuPanel::CurrencyChange(Bean bean, const std::string&) {
    const BeanManager& state = *BeanManager::Instance;
    if (bean == Bean::PlayerSilver) PlayerSliver->SetText(Utils::BigNumberToString(state.GetPlayerSilver()));
    if (bean == Bean::PlayerGold) PlayerGold->SetText(Utils::BigNumberToString(state.GetPlayerGold()));
    if (bean == Bean::PlayerPrestige) PlayerPrestige->SetText(Utils::BigNumberToString(state.GetPlayerPrestige()));
}

void MenuPanel::IsShowWindow(bool shown, const std::string&) { shown || isCovered ? MoveOut() : MoveIn(); }

void MenuPanel::SetCovered(bool covered) {
    isCovered = covered;
    covered || UIManagers::Instance->GetShowedWindow() ? MoveOut() : MoveIn();
}

void MenuPanel::MoveOut() {
    // The exchange makes repeated calls harmless: a second window opening over the first does not
    // start the slide again.
    if (!std::exchange(IsOut, true)) SlideBars(-1, engine::Ease::InBack);
}

void MenuPanel::MoveIn() {
    if (std::exchange(IsOut, false)) SlideBars(0.5f, engine::Ease::OutBack);
}

/// Brings the middle of each bar that many of its own thicknesses inside its edge of the screen.
void MenuPanel::SlideBars(float inward, engine::Ease ease) {
    const auto slide = [&](const engine::Rect& bar, int axis, float direction) {
        engine::Vec2 to = bar.node().LocalPosition();
        // For a bottom bar 200 high, 0.5 puts its middle at 100, flush with the edge, and -1 puts
        // it at -200, wholly off the screen. The other axis keeps its position.
        to[axis] = direction * inward * bar.Size()[axis];
        // A slide still under way would pull against the new one, as when a window closes just
        // after opening.
        engine::tween::Kill(bar.node());
        engine::tween::MoveLocal(bar.node(), to, kSlideSeconds).SetEase(ease);
    };
    // The top bar is left out, so the currency counters stay in view while a window is open.
    slide(*Bottom, 1, 1);
    slide(*Left, 0, 1);
    slide(*Right, 0, -1);
}

int MenuPanel::OfferGroupOf(std::string_view iconName) {
    const auto* icon = std::ranges::find(kOfferIcons, iconName, &OfferSlot::name);
    // Any other node name gives 0, which OfferIcon takes as a reason to ignore the press.
    return icon == std::end(kOfferIcons) ? 0 : icon->group;
}

bool MenuPanel::BuffShow(const Node& icon) {
    const BeanManager& state = *BeanManager::Instance;
    const int group = OfferGroupOf(icon.Name());
    // The two offers of extra customers exclude each other.
    if (group == OfferGroup::XianShi && state.GetAdvertisingCustomOpne(OfferGroup::MeiRong)) return false;
    if (group == OfferGroup::MeiRong && state.GetAdvertisingCustomOpne(OfferGroup::XianShi)) return false;
    return !OfferBuff::HasAnyFlag(group);
}

void MenuPanel::Shuffle() {
    ADIconTmp = ADIcon;
    CollectionExtensions::Shuffle(ADIconTmp);
    // The seats are checked only here, when the pool is first filled. An offer dropped now does
    // not join when its seats are bought later, because ADIconHide returns only icons that have
    // been out.
    std::erase_if(ADIconTmp, [](const auto& icon) { return !HasSeatsFor(OfferGroupOf(icon->Name())); });
}

engine::Routine MenuPanel::ADIconShow() {
    while (true) {
        for (const auto& bar : {Left, Right}) bar->node().SetActive(!GuideManager::Instance->RunGuide);
        co_await engine::Seconds{1};
        // The cycle stands still below this prestige, but the bars above are still shown or hidden
        // with the tutorial.
        if (BeanManager::Instance->GetPlayerPrestige() < kPrestigeForOffers) continue;

        ++delayed;
        if (delayed == kFirstPopUp) ShowFirst();
        if (delayed == kSecondPopUp) ShowSecond();
        if (delayed == kLastPopUp) ShowThreed();
        // Turns 80 into 0. An offer shown at 80 is out for 25 seconds, so it is back in the pool
        // well before the next cycle's first pop-up at 60.
        delayed %= kLastPopUp;
    }
}

void MenuPanel::PopUp(Node& icon) {
    // A barred offer stays in the pool and its turn passes with nothing shown; no other icon is
    // tried in its place.
    if (!BuffShow(icon)) return;
    icon.SetAsFirstSibling();
    icon.SetScale(0);
    Utils::PopShowWindow(icon);
    // Keeps the cycle's later pop-ups from picking an icon that is already out.
    std::erase(ADIconTmp, engine::Ref<Node>(icon));
    StartRoutine(ADIconHide(icon));
}

// Runs on the panel, not on the icon, so an icon that a press has already hidden still returns to
// the pool when its time is up.
engine::Routine MenuPanel::ADIconHide(engine::Ref<Node> icon) {
    co_await engine::Seconds{kOfferSeconds};
    icon->SetActive(false);
    ADIconTmp.push_back(icon);
    CollectionExtensions::Shuffle(ADIconTmp);
}
