// The bot's work on the shop floor and the HUD.

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/ui/Button.h"
#include "panels/hud/MenuPanel.h"
#include "panels/hud/PromotionIcons.h"
#include "playtest/Targets.h"
#include "playtest/bot/Errands.h"
#include "shop/GameContext.h"
#include "shop/drops/Drop.h"
#include "shop/garbage/Garbage.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/markers/GameObjectFollower.h"
#include "shop/people/GuestQueue.h"
#include "shop/stations/HaircutServer.h"
#include "shop/tips/XiaoFeiPanelController.h"
#include "shop/visitors/Visitor.h"

namespace playtest::errands {

using engine::Node;
using Varnik::BeanManager;
using Nodes = std::vector<engine::Ref<Node>>;

namespace {

/// The promotion is tapped while fewer customers wait; with a nearly full queue it would only be refused.
constexpr int kShortQueue = 4, kNearlyFullQueue = 9;
/// Tips are fetched once this many minutes of them have come together.
constexpr int kMinutesOfTips = 3;

/// Drags as little as it can: the nearest to the middle of the view comes first.
bool TapNearest(Player& player, Nodes nodes) {
    const engine::Vec2 middle = engine::Camera::Main->Center();
    std::ranges::stable_sort(nodes, {}, [&](const auto& node) { return engine::Distance(node->Position(), middle); });
    return std::ranges::any_of(nodes, [&](const auto& node) { return node && node->IsActive() && player.Tap(*node); });
}

/// The things on the floor whose `Kind` component `wantsTap`.
template <class Kind, class F>
Nodes Tappable(F&& wantsTap) {
    Nodes found;
    engine::Colliders::Get().ForEachTappable([&](engine::Collider& collider) {
        const Kind* thing = collider.node().Get<Kind>();
        if (thing && wantsTap(*thing)) found.emplace_back(collider.node());
    });
    return found;
}

int QueueLength() { return GameContext::ctx->barberServer->queue->QueueCount(); }

bool TaskAsksForPromotionTaps() {
    const auto* task = Varnik::DataManager::Instance->FindMainTask(BeanManager::Instance->GetCurrentMainTask());
    return task && task->Kind() == MainTaskType::C;
}

}  // namespace

bool MeetVisitors(Player& player) {
    return TapNearest(player, Tappable<Visitor>([](const Visitor& visitor) { return visitor.AcceptsTaps(); }));
}

bool ServeCustomers(Player& player) {
    // The longest wait first, or the far chair might never have its turn.
    for (const auto& open : std::vector(HaircutServer::Main().OpenBubbles())) {
        if (open.bubble && player.Tap(open.bubble->node())) return true;
    }
    Nodes reservations;
    for (Node* marker : GameContext::ctx->sceneUIPanel->Children()) {
        const auto* finger = marker->IsActive() ? marker->Get<GameObjectFollower>() : nullptr;
        if (finger && finger->PointerDownAction) reservations.emplace_back(marker);
    }
    return TapNearest(player, std::move(reservations));
}

bool TakeOffers(Player& player) {
    const BeanManager& beans = *BeanManager::Instance;
    const auto& promotion = dynamic_cast<const PromotionVideoIcon&>(*MenuIcon::Instance.at("Advertise"));
    const bool isFree = beans.FirstAD15 == 0;
    if ((isFree || player.WatchesVideos()) && beans.AdornUnLocked(AdornGroups::ThirdChair) && !promotion.InCd &&
        QueueLength() < kNearlyFullQueue && player.Tap(promotion.node()))
        return true;

    if (!player.WatchesVideos()) return false;
    return std::ranges::any_of(MenuPanel::Instance->Right->node().Children(), [&](Node* icon) {
        return icon->IsActive() && MenuPanel::OfferGroupOf(icon->Name()) != 0 && player.Tap(*icon);
    });
}

bool TidyFloor(Player& player) {
    return TapNearest(player, Tappable<Garbage>([](const Garbage& piece) { return !piece.isCollected; })) ||
           TapNearest(player, Tappable<Drop>([](const Drop& drop) { return !drop.isCollected; }));
}

bool CollectTips(Player& player) {
    const int64_t worthwhile = kMinutesOfTips * XiaoFeiPanelController::GetTipEaringRate();
    return BeanManager::TipBalance() > std::min(worthwhile, XiaoFeiPanelController::GetMaxTip() / 2) &&
           !FindTargets("XiaoFeiPanel/Collect").empty() && player.Tap("XiaoFeiPanel/Collect");
}

bool Promote(Player& player) {
    Node& button = MenuIcon::Instance.at("AdvertiseClick")->node();
    return QueueLength() < (TaskAsksForPromotionTaps() ? kNearlyFullQueue : kShortQueue) &&
           button.Require<engine::Button>().interactable && player.Tap(button);
}

}  // namespace playtest::errands
