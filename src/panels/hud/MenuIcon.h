#pragma once

#include <any>
#include <string>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"

struct Advertise;
enum class Bean;

namespace engine {
class Button;
class Image;
class RigImage;
}  // namespace engine

namespace Varnik {
class Multilingual;
class RedDotNode;
}  // namespace Varnik

/// A button of the HUD. The name of its node says what it does: most open a window and keep a badge up to date, and
/// two run the street promotion, which is in MenuIconPromotion.cpp.
class MenuIcon : public engine::Component {
public:
    /// By the name of its node; the first of a name wins.
    static inline engine::StringMap<engine::Ref<MenuIcon>> Instance;

    /// The row of the promotion's level.
    static const Advertise& CurrentPromotion();
    /// Asks for the promotion's video.
    static void AdvertiseADClick();

    void ButtonClick();
    /// One tap on the promotion; every `ClickNum` of them bring a customer.
    void OnAdvertiseClick();
    /// The reward of the promotion's video.
    void OnAdvertiseADClick();

    bool InCd = false;

private:
    /// The names that mean something, beside those of the offers.
    enum class Role {
        None,
        Advertise,
        AdvertiseClick,
        AdvertiseIcon,
        TaskIcon,
        MainTask,
        BigIcon,
        Custom,
        HairIcon,
        AdornIcon,
        EmployeeIcon,
        SettingIcon,
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void Press();
    void PressOffer();
    void Open(std::string_view window, std::any argument = {}) const;
    bool IsUnlocked() const;
    void ExplainLock() const;
    void RefreshBadge();

    // "AdvertiseClick", the button that is tapped.
    void WakeTapButton();
    void PressTapButton();
    void ClickSpineComplete(std::string_view) { complete = true; }
    void WinCustomer();
    void AutoTap();
    void SetAutoTaps(int customers);

    // "Advertise", the button of the video.
    void WakeVideoButton();
    void PressVideoButton();
    void OnAdStartHandler();
    void OnAdFailedHandler();
    void SetCoolDown(engine::DateTime end);
    void CountDown();
    void DatasModify(Bean bean, const std::string& value);
    static void ShowPromotionLevel();
    bool RefuseIfQueueIsFull() const;

    Role role = Role::None;
    engine::Ref<engine::Button> button;
    engine::Ref<Varnik::RedDotNode> redDotNode;
    engine::Ref<engine::Node> lockImage, MainTaskSign;

    float ClickNum = 0, Clicked = 0;
    /// The customers that the video's automatic taps still owe, and the seconds since the last such tap.
    int AutoTotalNum = 0;
    float AutoDelta = 0;
    engine::Ref<engine::Image> ClickProgress, ClickProgressBg;
    engine::Ref<engine::RigImage> AdvertiseClickIconSpine, AdvertiseClickFinishSpine, AdvertiseClickSpine;
    /// The ripple of the last tap has ended.
    bool complete = true;

    engine::DateTime CDTime;
    /// Seconds since the countdown was written.
    float Delta = 0;
    engine::Ref<Varnik::Multilingual> CDTimeTxt;
};
