/*
 * Runs the opening and closing of a window, with IsShow as the state that the manager reads.
 * ShowWindow stores the argument, puts the caller on the back stack and calls Show; HideWindow
 * hides the named window and shows the one it pops. Show raises the shield beneath the window, and
 * Hide passes it to another shown window or fades it out. OnStart has to come first, as it
 * supplies the shield and registers the window.
 */
#include "shell/windows/Windows.h"

#include <algorithm>

#include "data/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/UIManagers.h"

namespace Varnik {
namespace {

using Presses = engine::WidgetGroup::Presses;

constexpr float kShieldAlpha = 0.2f;

}  // namespace

engine::Button* Windows::HideButton() const { return node().Find<engine::Button>("Close"); }

void Windows::OnStart(engine::Image* shield) {
    ShieldImage = shield;
    if (!shield) throw std::invalid_argument("ShieldImage is NUll");
    // HideButton is asked before Init runs, so an override cannot rely on what Init finds.
    if (!HideButton()) throw std::invalid_argument("HideButton is NUll");
    ShieldButton = shield->node().Get<engine::Button>();
    if (ShieldButton) ShieldButton->onClick += {this, &Windows::ShieldClick};
    HideButton()->onClick += {this, &Windows::HideClick};
    shield->node().SetActive(false);
    node().SetActive(false);
    UIManagers::Instance->AddWindow(Name(), *this);
    UIManagers::Instance->ShieldImage = shield;
    // Cleared before Init, so that a window can set Modal or CloseSign there.
    IsShow = CloseSign = Modal = KeptOpen = false;
    Init();
}

void Windows::OnDestroy() {
    WindowsDestroy();
    if (UIManagers::Instance) UIManagers::Instance->Forget(*this);
}

Windows* Windows::ShowWindow(std::string_view calling, std::string_view called, std::any argument, bool isHideCalling) {
    Object = std::move(argument);
    if (calling == called) {
        // A window that calls itself is opened again with the new argument, without passing
        // through Hide and its hooks.
        IsShow = false;
    } else if (Windows* caller = UIManagers::Instance->GetWindow(calling)) {
        if (isHideCalling && caller->IsShow && UIManagers::Instance->PushWindow(*caller)) caller->Hide();
    }
    if (IsShow) return nullptr;
    Show();
    return this;
}

void Windows::HideWindow(std::string_view name) {
    UIManagers& windows = *UIManagers::Instance;
    Windows* window = windows.GetWindow(name);
    if (window) window->Hide();
    if (window && window->Modal) return;  // It hid nothing when it opened.
    // If A opened B and B opened C, closing C shows B and leaves A stacked. The pop does not ask
    // whether the named window was shown.
    if (windows.StackCount() > 0) windows.PopWindow().Show();
}

void Windows::HideClick() {
    // Something else may close the window during the bounce; closing twice would skip a step of the back stack.
    const auto close = [this] {
        if (IsShow) Close();
    };
    Utils::ButtonClick(HideButton()->node(), {this, close});
}

void Windows::Show() {
    if (IsShow) return;
    UpdateUI();
    node().SetAsLastSibling();
    RaiseShield();
    // An opening window is in front of the guide's overlay, and a quick tap on it would stray from the script.
    auto& group = engine::WidgetGroup::Of(node());
    group.presses = KeptOpen ? Presses::Swallow : Presses::Act;
    const auto settle = [this, &group] {
        group.presses = Presses::Act;
        WindowShowed();
    };
    transition_.Kill();
    transition_ = Utils::PopShowWindow(node(), {this, settle});
    WindowShowing();
    // Set after UpdateUI and WindowShowing, so during both hooks this window does not count as
    // shown yet.
    IsShow = true;
    UIManagers::Instance->OnIsShowWindow(true, Name());
}

void Windows::Hide() {
    if (!IsShow) return;
    WindowHiding();
    // Must precede LowerShield, which would otherwise count this window as shown and could raise
    // the shield for it again.
    IsShow = false;
    LowerShield();
    engine::WidgetGroup::Of(node()).presses = Presses::Swallow;
    transition_.Kill();
    transition_ = Utils::PopHideWindow(node(), {this, &Windows::WindowHided});
    UIManagers::Instance->OnIsShowWindow(false, Name());
}

/// Puts the shield just below this window, and fades it in.
void Windows::RaiseShield() {
    engine::Node& shield = ShieldImage->node();
    // Going last first keeps the shield from shifting the window's index. From shield 0, bag 1,
    // window 2, it leaves bag 0, window 1; the shield then takes 1 and pushes the window to 2. A
    // direct move to 2 would end in front of the window.
    shield.SetAsLastSibling();
    shield.SetSiblingIndex(node().SiblingIndex());
    shield.SetActive(true);
    // A caller that has just stepped aside may have begun a fade-out, whose end would switch the
    // shield off behind this window.
    engine::tween::Kill(*ShieldImage);
    Utils::FadeIn(*ShieldImage, kShieldAlpha);
}

/// Hands the shield to the front-most window that is still shown, or else fades it out.
void Windows::LowerShield() {
    if (const auto shown = UIManagers::Instance->GetShowedWindows(); !shown.empty()) {
        return std::ranges::max(shown, {}, [](const Windows* window) { return window->node().SiblingIndex(); })
            ->RaiseShield();
    }
    engine::Node& shield = ShieldImage->node();
    const auto putAway = [&shield] {
        shield.SetAsFirstSibling();
        shield.SetActive(false);
        if (BulletBubble) BulletBubble->SetAsLastSibling();
    };
    engine::tween::Kill(*ShieldImage);
    Utils::FadeOut(*ShieldImage, 0, {&shield, putAway});
}

engine::Image& Windows::CreateShield() {
    auto& shield = engine::Prefab("Prefabs/UI/ShieldPanel").Instantiate<engine::Image>(node());
    shield.node().SetAsFirstSibling();
    shield.node().SetActive(false);
    return shield;
}

}  // namespace Varnik
