#pragma once

#include "data/Utils.h"
#include "engine/time/Clock.h"
#include "panels/hud/MenuIcon.h"

enum class Bean;

namespace engine {
class Image;
class RigImage;
}  // namespace engine

namespace Varnik {
class Multilingual;
}

// The two buttons of the street promotion.

/// "AdvertiseClick", the button that is tapped: every `ClickNum` taps bring one extra customer.
class PromotionTapIcon : public MenuIcon {
public:
    /// One tap on the promotion.
    void OnAdvertiseClick();
    /// The customers that automatic taps are to bring; the button rests while they run.
    void SetAutoTaps(int customers);
    /// Dresses the button for a level of the promotion.
    void ShowLevel(const Advertise& promotion);

private:
    void Awake() override;
    void Update() override;
    void Press() override;
    bool CountsRepeats() const override { return true; }

    void ClickSpineComplete(std::string_view) { complete = true; }
    void WinCustomer();
    void AutoTap();

    float ClickNum = 0, Clicked = 0;
    /// The customers that the video's automatic taps still owe, and the seconds since the last such tap.
    int AutoTotalNum = 0;
    float AutoDelta = 0;
    engine::Ref<engine::Image> ClickProgress, ClickProgressBg;
    engine::Ref<engine::RigImage> AdvertiseClickIconSpine, AdvertiseClickFinishSpine, AdvertiseClickSpine;
    /// The ripple of the last tap has ended.
    bool complete = true;
};

/// "Advertise", the button of the video: it makes the shop tap by itself for a while, and then cools down.
class PromotionVideoIcon : public MenuIcon {
public:
    /// The reward of the promotion's video.
    void OnAdvertiseADClick();
    void OnAdStartHandler();
    void OnAdFailedHandler();

    bool InCd = false;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Press() override;
    bool IsUnlocked() const override;
    bool HasNews() override { return IsUnlocked() && !InCd; }

    void SetCoolDown(engine::DateTime end);
    void CountDown();
    void DatasModify(Bean bean, const std::string& value);
    static void ShowPromotionLevel();

    engine::DateTime CDTime;
    /// When the countdown is written again; the first is due at once.
    Varnik::Utils::SecondBeat Delta{true};
    engine::Ref<Varnik::Multilingual> CDTimeTxt;
};
