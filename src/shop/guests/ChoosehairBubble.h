#pragma once

#include <vector>

#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "shop/markers/GameObjectFollower.h"

class Tourist;

/// The style that a seated customer asks for. A tap on it, or the apprentice, starts the haircut.
class ChoosehairBubble : public FloorMarker {
public:
    struct Record {
        engine::Ref<ChoosehairBubble> bubble;
        engine::DateTime shownAt;
    };

    void Init(Tourist& t, const engine::Picture* sp, engine::Action startWork);
    /// Confirms the bubble shortly, as the apprentice does.
    void StartAutoConfirm();

    // One finger is shared by all bubbles.
    static bool IsFingerTipShowing() { return static_cast<bool>(currentFingerTarget); }
    static void ShowFingerTip(ChoosehairBubble& bubble);
    static void HideFingerTips();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override { Throb(pulseScale); }
    engine::Box ClearBox() const override;
    void OnHiddenUnderHud(bool hidden) override;
    void OnPointerClick() override { Confirm(); }
    void Throb(float scale);
    void Confirm();
    engine::Routine AutoConfirm();
    void IntroduceFirstCustomer();

    static inline engine::Ref<ChoosehairBubble> currentFingerTarget;
    static inline engine::Ref<GameObjectFollower> fingerTip;

    engine::Ref<engine::Image> hairstyle;
    /// It swells to this and back, over and over, so that it is not taken for the mirror behind it.
    float pulseScale = 1;
    engine::Action StartWorkAction;
    bool isConfirmed = false;
};
