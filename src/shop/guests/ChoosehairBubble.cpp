#include "shop/guests/ChoosehairBubble.h"

#include "engine/floor/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/CanvasM.h"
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

void ChoosehairBubble::LateUpdate() {
    FloorMarker::LateUpdate();
    KeepClearOfHud();
}

void ChoosehairBubble::KeepClearOfHud() {
    const engine::Camera* camera = engine::Camera::Main.Get();
    const CanvasM* canvas = CanvasM::Instance.Get();
    if (!camera || !canvas) return;
    // The box at its fullest swell, so that it does not bob as it throbs.
    const engine::Affine toCanvas = camera->FloorToCanvas();
    const engine::Vec2 pivot = toCanvas * node().Position();
    const engine::Box drawn = node().Require<engine::Rect>().CanvasBox();
    const float swell = pulseScale / node().Scale().y;
    engine::Box box{pivot + (drawn.min - pivot) * swell, pivot + (drawn.max - pivot) * swell};
    // Below each bar that it meets, and any that it then meets; and below the top of the screen, which a chair above
    // the view has passed.
    const float furthest = furthestDrop * toCanvas.y.y;
    float drop = 0;
    const auto sinkBelow = [&](float edge) {
        box.min.y -= box.max.y - edge;
        drop += box.max.y - edge;
        box.max.y = edge;
    };
    for (bool moved = true; moved && drop <= furthest;) {
        moved = false;
        if (const float top = engine::Screen::SafeArea().max.y; box.max.y > top) sinkBelow(top);
        for (const engine::Box& bar : canvas->HudBoxes()) {
            if (!bar.Overlaps(box)) continue;
            sinkBelow(bar.min.y);
            moved = true;
        }
    }
    const bool hide = drop > furthest;
    if (!hide && drop > 0) node().SetPosition(node().Position() - engine::Vec2{0, drop / toCanvas.y.y});
    if (hide == isHidden_) return;
    isHidden_ = hide;
    auto& group = engine::WidgetGroup::Of(node());
    group.SetAlpha(hide ? 0 : 1);
    group.presses = hide ? engine::WidgetGroup::Presses::Ignore : engine::WidgetGroup::Presses::Act;
    // Nor does the finger point at the HUD in its place.
    if (currentFingerTarget.Get() == this) engine::WidgetGroup::Of(fingerTip->node()).SetAlpha(hide ? 0 : 1);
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
    engine::tween::Scale(node(), scale, kHalfPulse)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete({this, [this, scale] { Throb(scale == 1 ? pulseScale : 1); }});
}

void ChoosehairBubble::IntroduceFirstCustomer() {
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
    fingerTip->node().SetActive(true);
    fingerTip->Init(bubble.node(), {}, FingerStyle::Normal);
    engine::WidgetGroup::Of(fingerTip->node()).SetAlpha(bubble.isHidden_ ? 0 : 1);
    currentFingerTarget = bubble;
}

void ChoosehairBubble::HideFingerTips() {
    if (fingerTip) fingerTip->node().SetActive(false);
    currentFingerTarget = nullptr;
}
