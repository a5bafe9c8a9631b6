#include "panels/hud/MenuIcon.h"

#include "engine/ui/Button.h"
#include "shell/badges/RedDotNode.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

void MenuIcon::Awake() {
    if (auto& known = Instance[node().Name()]; !known) known = this;
    redDotNode = node().Find<RedDotNode>("RedDotNode");
    lockImage = node().Find("Lock");
    button = node().Require<engine::Button>();
    button->onClick += {this, &MenuIcon::ButtonClick};
}

void MenuIcon::Update() {
    if (lockImage) lockImage->SetActive(!IsUnlocked());
    if (!redDotNode) return;
    if (const bool shown = HasNews(); shown != redDotNode->isShow) redDotNode->SetShown(shown);
}

void MenuIcon::ButtonClick() {
    // The promotion is tapped faster than its button bounces.
    const auto repeats = CountsRepeats() ? Utils::Repeats::Counted : Utils::Repeats::Ignored;
    Utils::ButtonClick(node(), {this, &MenuIcon::Press}, repeats);
}

bool MenuIcon::Open(std::string_view window, std::any argument) const {
    return OpenFromTheBar(node().Name(), window, std::move(argument));
}

void MenuIcon::ExplainLock(const std::string& needed) {
    OpenFromTheBar("", "DialogPanel", DialogPanel::Texts{"需求", {"需要解锁{0}", needed}});
}

// The bar takes no presses while a window is up, but a button acts only once it has bounced: a window found up then
// came while it bounced, through another button of the bar, a tap on the floor or the back key, and the press gives
// way to it rather than open a second window over it. The tutorial, which lets only its own button be pressed, waits
// for that button's window whatever came meanwhile.
bool MenuIcon::OpenFromTheBar(std::string_view calling, std::string_view window, std::any argument) {
    if (UIManagers::Instance->GetShowedWindow() && !GuideManager::Instance->RunGuide) return false;
    return UIManagers::Instance->ShowWindow(calling, window, std::move(argument)) != nullptr;
}

bool MenuIcon::AnyEntryShows(RedDotSystem::RedDot kind, void (*evaluate)(RedDotNode&, int)) {
    for (const auto& entry : RedDotSystem::Instance->GetRedDots(kind)) {
        RedDotNode& badge = *entry;
        evaluate(badge, badge.Group);
        if (badge.isShow) return true;
    }
    return false;
}
