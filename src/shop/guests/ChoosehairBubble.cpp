/*
 * Shows the wanted hairstyle over a seated customer and starts the haircut once it is confirmed.
 * Init fills the bubble, lets it follow the customer and, where they apply, starts the automatic
 * confirmation and the tutorial lines. A tap and the automatic route both end in Confirm, which
 * takes effect once and destroys the bubble. A single finger in static members serves all bubbles,
 * and currentFingerTarget tells which of them it is pointing at.
 */
#include "shop/guests/ChoosehairBubble.h"

#include "engine/floor/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/staff/EmployeeManager.h"

using namespace Varnik;

namespace {

constexpr float kAutoConfirmDelay = 0.5f;
constexpr float kHalfPulse = 0.55f;

}  // namespace

void ChoosehairBubble::Describe(engine::Fields& fields) {
    fields.Require("hairstyle", hairstyle);
    fields("bubbleOffset", offset);
    fields("pulseScale", pulseScale);
    fields("furthestDrop", furthestDrop);
}

// At its fullest swell, so that it does not bob as it throbs.
engine::Box ChoosehairBubble::ClearBox() const {
    const engine::Vec2 pivot = engine::Camera::Main->ToCanvas(node().Position());
    const engine::Box drawn = FloorMarker::ClearBox();
    // The drawn box already includes the present scale, so only the ratio that is left is applied,
    // outward from the pivot. With a pulseScale of 1.2 the factor is 1.2 while the bubble is at
    // scale 1, and 1 when it is at its fullest.
    const float swell = pulseScale / node().Scale().y;
    return {pivot + (drawn.min - pivot) * swell, pivot + (drawn.max - pivot) * swell};
}

// Nor does the finger point at the HUD in its place.
void ChoosehairBubble::OnHiddenUnderHud(bool hidden) {
    if (currentFingerTarget.Get() == this) engine::WidgetGroup::Of(fingerTip->node()).SetAlpha(hidden ? 0 : 1);
}

void ChoosehairBubble::Init(Tourist& t, const engine::Picture* sp, engine::Action startWork) {
    hairstyle->picture = sp;
    hairstyle->SetNativeSize();
    StartWorkAction = std::move(startWork);
    Follow(t.node());
    if (EmployeeManager::Instance->IsXiaoAiWorking()) StartAutoConfirm();
    if (GuideManager::Instance->IsAtStep(TutorialStep::AwaitCustomer)) IntroduceFirstCustomer();
}

void ChoosehairBubble::Throb(float scale) {
    // Each half of the pulse starts the other when it completes. The exact comparison with 1 works
    // because scale is only ever 1 or pulseScale itself.
    engine::tween::Scale(node(), scale, kHalfPulse)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete({this, [this, scale] { Throb(scale == 1 ? pulseScale : 1); }});
}

void ChoosehairBubble::IntroduceFirstCustomer() {
    // The lambdas stand in reverse order of showing, as each line's action opens the next one. The
    // step moves to CustomerGreeted with the second line and to TapBubble with the third, and from
    // then on Confirm accepts a tap.
    const auto pointAtBubble = [this] {
        GuideManager::Instance->SetGuideStep(TutorialStep::TapBubble);
        GuideManager::Instance->DoGuide({.target = &node().Require<engine::Image>(),
                                         .text = "这位客人想剪的发型通过点击图标进行确认",
                                         .position = DialogPos::Lower});
    };
    const auto wonder = [this, pointAtBubble] {
        SDK::qx_xinshou("lifa");
        GuideManager::Instance->SetGuideStep(TutorialStep::CustomerGreeted);
        GuideManager::Instance->DoGuide({.text = "不知道这位客人想剪一个怎样的发型，我们去看看吧",
                                         .position = DialogPos::Lower,
                                         .action = {this, pointAtBubble}});
    };
    GuideManager::Instance->DoGuide({.text = "第一单生意来了！这么快就有客人来咱们理发店剪头了！",
                                     .position = DialogPos::Lower,
                                     .action = {this, wonder}});
}

void ChoosehairBubble::Confirm() {
    GuideManager& guide = *GuideManager::Instance;
    if (isConfirmed || (guide.RunGuide && guide.GuideStep() < TutorialStep::TapBubble)) return;

    // Set before the work starts, so that a tap and the automatic confirmation cannot both start a
    // haircut.
    isConfirmed = true;
    StartWorkAction();
    GameManager::OnNotify(Notify::CutHair, {"CutHair", this});
    if (currentFingerTarget.Get() == this) HideFingerTips();
    node().Destroy();

    if (guide.IsAtStep(TutorialStep::TapBubble)) {
        guide.SetGuideStep(TutorialStep::TakeCoin);
        guide.StopGuide();
        SDK::qx_xinshou("dianjiqipao");
    }
}

engine::Routine ChoosehairBubble::AutoConfirm() {
    co_await engine::Seconds{kAutoConfirmDelay};
    Confirm();
}

void ChoosehairBubble::StartAutoConfirm() { StartRoutine(AutoConfirm()); }

void ChoosehairBubble::ShowFingerTip(ChoosehairBubble& bubble) {
    if (!fingerTip) fingerTip = TouristsManager::Instance->fingerprefab.Instantiate<GameObjectFollower>();
    // The finger is hidden rather than destroyed between uses, so it has to be switched on again
    // before it is bound to the new bubble.
    fingerTip->node().SetActive(true);
    fingerTip->Init(bubble.node(), {}, FingerStyle::Normal);
    // OnHiddenUnderHud adjusts the finger only for its current target, so the state this bubble is
    // already in has to be taken over here.
    engine::WidgetGroup::Of(fingerTip->node()).SetAlpha(bubble.IsHiddenUnderHud() ? 0 : 1);
    currentFingerTarget = bubble;
}

void ChoosehairBubble::HideFingerTips() {
    if (fingerTip) fingerTip->node().SetActive(false);
    currentFingerTarget = nullptr;
}
