/*
 * Runs one production machine as a cycle of three states: a click opens the ProducePanel while
 * Waiting, offers speed-ups while Working and collects the product once Completed. Init derives
 * the state from the finish time that BeanManager keeps under groupId, and from then on Refresh
 * watches the clock for the finish. A speed-up moves the stored time and leaves the change of
 * state to Refresh. The bubble stands for Waiting and Completed, the countdown for Working, and
 * both pass their clicks to OnTargetClick.
 */
#include "shop/yard/manufactoryServerComponent.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Res.h"
#include "engine/core/Log.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/time/DateText.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "shell/SoundManager.h"
#include "shell/bridge/SDK.h"
#include "shell/windows/BagItemContext.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/yard/BagPicks.h"
#include "shop/yard/ManuFactoryBuildBubble.h"
#include "shop/yard/ManuFactoryCountDown.h"
#include "shop/yard/ProduceContext.h"

using namespace Varnik;
using engine::Clock;
using engine::DateTime;

namespace {

constexpr float kMarkerHeight = 2;
constexpr float kRefreshInterval = 0.5f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void manufactoryServerComponent::Describe(engine::Fields& fields) {
    fields.Require("bubblePrefab", bubblePrefab);
    fields.Require("countDownprefab", countDownprefab);
    fields("groupId", groupId);
    fields.Require("ItemGroup", ItemGroup);
    fields.Require("skAnimation", skAnimation);
    fields("daiji", daiji);
    fields("shengchan", shengchan);
    fields.Require("mainUIRectTransform", mainUIRectTransform);
    fields.Require("bagImage", bagImage);
}

void manufactoryServerComponent::Start() {
    Init();
    StartRoutine(Refresh());
}

void manufactoryServerComponent::OnMessage(std::string_view name, std::string_view) {
    if (name == "Init") Init();
    if (name == "OnTargetClick") OnTargetClick();
}

int manufactoryServerComponent::Level() const { return BeanManager::Instance->GetAdornLv(groupId); }

DateTime manufactoryServerComponent::FinishTime() const { return BeanManager::Instance->GetAdornProductTime(groupId); }

void manufactoryServerComponent::Init() {
    // Init runs from Start and again on an "Init" message, so the two views are made once and then
    // reused.
    if (!manuBubble) {
        engine::Node& layer = *GameContext::ctx->sceneUIPanel;
        manuBubble = bubblePrefab.Instantiate<ManuFactoryBuildBubble>(layer);
        countDown = countDownprefab.Instantiate<ManuFactoryCountDown>(layer);
        manuBubble->clickHandler = countDown->clickHandler = {this, &manufactoryServerComponent::OnTargetClick};
    }
    manuBubble->node().SetActive(false);
    countDown->node().SetActive(false);
    currentState = ManuState::Waiting;
    // At level 0 both views stay hidden and no clip is started; an "Init" message after the level
    // has risen gets past this line.
    if (Level() <= 0) return;

    try {
        // A default DateTime is the mark for nothing in production, and Collect writes it back.
        if (FinishTime() == DateTime{}) {
            ShowIdle(ManuState::Waiting);
        } else {
            Clock::Now() >= FinishTime() ? ShowCompleted() : ShowWorking();
        }
    } catch (const std::exception&) {
        // The tables no longer know what it was making.
        BeanManager::Instance->SetAdornProductTime(groupId, {});
        // If the product lookup in ShowCompleted throws, ShowIdle has already set Completed, so
        // the state must be put back as well as the time.
        ShowIdle(ManuState::Waiting);
    }
}

void manufactoryServerComponent::ShowIdle(ManuState state) {
    currentState = state;
    countDown->node().SetActive(false);
    manuBubble->node().SetActive(true);
    manuBubble->Init(node(), 0, kMarkerHeight);
    // With the default prefix, a machine of level 2 loops "daiji2".
    skAnimation->Loop(daiji + std::to_string(Level()));
}

void manufactoryServerComponent::ShowCompleted() {
    ShowIdle(ManuState::Completed);
    manuBubble->SetProduct(Res::Instance->GetProductSprite(DataManager::Instance->GetProduct(ItemGroup, Level())));
}

// Reads the finish time from BeanManager, so that time must be stored before the panel calls
// ShowManuFacturing.
void manufactoryServerComponent::ShowWorking() {
    currentState = ManuState::Working;
    manuBubble->node().SetActive(false);
    countDown->node().SetActive(true);
    countDown->Init(node(), 0, kMarkerHeight);
    countDown->ShowTimeUntil(FinishTime());
    skAnimation->Loop(shengchan + std::to_string(Level()));
}

// Start calls Init first, so countDown exists by the first poll. A finish is noticed at the next
// poll, about half a second late at worst.
engine::Routine manufactoryServerComponent::Refresh() {
    while (true) {
        co_await engine::Seconds{kRefreshInterval};
        if (currentState != ManuState::Working) continue;
        Clock::Now() >= FinishTime() ? ShowCompleted() : countDown->ShowTimeUntil(FinishTime());
    }
}

void manufactoryServerComponent::OnTargetClick() {
    switch (currentState) {
        case ManuState::Waiting:
            UIManagers::Instance->ShowOverCurrent(
                "ProducePanel", ProduceContext{DataManager::Instance->GetAdorn(groupId, Level()),
                                               {this, &manufactoryServerComponent::ShowManuFacturing}});
            break;
        case ManuState::Working:
            UIManagers::Instance->ShowMiniBig({this, &manufactoryServerComponent::OnSpeedUpPicked});
            engine::log::Debug("产品制造中，请等待");
            break;
        case ManuState::Completed:
            Collect();
            break;
    }
}

void manufactoryServerComponent::Collect() {
    BeanManager::Instance->AddBagBeanNumByProduct(ItemGroup, Level(), 1);
    BeanManager::Instance->SetAdornProductTime(groupId, {});
    // Copies the picture out of the bubble, so it comes before ShowIdle sets the bubble up anew.
    FlyProductToBag();
    ShowIdle(ManuState::Waiting);
    // The level 1 row gives the same name whatever level the machine has reached.
    SDK::qx_shouqu_shebei(DataManager::Instance->GetAdorn(groupId, 1)->Name);
}

void manufactoryServerComponent::FlyProductToBag() {
    SoundManager::Instance->PlaySound("Silver");
    auto& copy = engine::Prefab("Prefabs/UI/ItemImage").Instantiate<engine::Image>(*mainUIRectTransform);
    copy.picture = manuBubble->image->picture;
    copy.SetNativeSize();
    copy.node().SetPosition(engine::Canvas::PlaceOf(manuBubble->image->node()));
    engine::tween::Move(copy.node(), bagImage->Position(), kFlightSeconds)
        .OnComplete({&copy.node(), &engine::Node::Destroy});
}

void manufactoryServerComponent::OnSpeedUpPicked(const BagItemContext& pick) {
    const Product& item = *pick.Product;
    if (BagPicks::IsMerchandise(item) || BagPicks::ShortensTrips(item)) return BagPicks::Refuse(item);
    // The picker stays up while the machine finishes, and even while it is emptied.
    if (!SpeedUp(static_cast<float>(item.MinusTime))) return;
    engine::log::Debug("生产时间缩短{0},到期时间{1}", item.MinusTime, engine::IsoText(FinishTime()));
    // Reached only when the finish was moved, so a pick that came too late is not reported as
    // used.
    pick.Used(true);
}

bool manufactoryServerComponent::SpeedUp(float seconds) {
    // The state stays Working until the next poll even when the finish has passed, hence the look
    // at the clock.
    if (currentState != ManuState::Working || Clock::Now() >= FinishTime()) return false;
    // Takes off what AnnounceSpeedUp returns rather than `seconds` itself.
    BeanManager::Instance->SetAdornProductTime(groupId, FinishTime() - BagPicks::AnnounceSpeedUp(node(), seconds));
    return true;
}
