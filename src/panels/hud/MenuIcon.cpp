#include "panels/hud/MenuIcon.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "panels/hud/MenuPanel.h"
#include "shell/badges/RedDotNode.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ButtonClick.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

constexpr int kStyleThatUnlocksStaff = 900;

/// Whether any list entry of that kind has something to buy.
bool AnyEntryShows(RedDotSystem::RedDot kind, void (*evaluate)(RedDotNode&, int)) {
    for (const auto& entry : RedDotSystem::Instance->GetRedDots()) {
        if (entry->RedDotType != kind) continue;
        evaluate(*entry, entry->Group);
        if (entry->isShow) return true;
    }
    return false;
}

}  // namespace

void MenuIcon::Awake() {
    if (auto& known = Instance[node().Name()]; !known) known = this;
    role = engine::EnumFromName<Role>(node().Name()).value_or(Role::None);

    redDotNode = node().Find<RedDotNode>("RedDotNode");
    lockImage = node().Find("Lock");
    MainTaskSign = node().Find("MainTaskSign");
    button = node().Require<engine::Button>();
    button->onClick += {this, &MenuIcon::ButtonClick};

    if (role == Role::AdvertiseClick) WakeTapButton();
    if (role == Role::Advertise) WakeVideoButton();
}

void MenuIcon::Start() {
    if (role != Role::Advertise) return;
    ShowPromotionLevel();
    SetCoolDown(BeanManager::Instance->GetAdvertiseCDTime());
}

void MenuIcon::Update() {
    if (InCd) CountDown();
    if (AutoTotalNum >= 1) AutoTap();
    if (lockImage) lockImage->SetActive(!IsUnlocked());
    if (redDotNode) RefreshBadge();
}

void MenuIcon::RefreshBadge() {
    using RedDot = RedDotSystem::RedDot;
    bool shown = false;
    switch (role) {
        case Role::Advertise:
            shown = IsUnlocked() && !InCd;
            break;
        case Role::MainTask: {
            const BeanManager& state = *BeanManager::Instance;
            const int task = state.GetCurrentMainTask();
            if (task >= std::ssize(DataManager::Instance->GetAllMainTasks())) return node().SetActive(false);
            shown = state.GetMainTaskFinish(task) && !state.GetMainTaskGetReward(task);
            MainTaskSign->SetActive(!shown);
            break;
        }
        case Role::TaskIcon:
            shown = RedDotSystem::CanClaimDailyTask() || RedDotSystem::CanClaimAchievement();
            break;
        case Role::HairIcon:
            shown = AnyEntryShows(RedDot::Hair, RedDotSystem::ShowHair);
            break;
        case Role::AdornIcon:
            shown = AnyEntryShows(RedDot::Adorn, RedDotSystem::ShowAdron);
            break;
        case Role::EmployeeIcon:
            shown = IsUnlocked() && AnyEntryShows(RedDot::Employee, RedDotSystem::ShowEmployee);
            break;
        default:
            return;
    }
    if (shown != redDotNode->isShow) redDotNode->SetShown(shown);
}

bool MenuIcon::IsUnlocked() const {
    if (role == Role::Advertise) return BeanManager::Instance->AdornUnLocked(AdornGroups::ThirdChair);
    if (role == Role::EmployeeIcon) return BeanManager::Instance->GetHairLv(kStyleThatUnlocksStaff) >= 1;
    return false;
}

void MenuIcon::ExplainLock() const {
    const DataManager& tables = *DataManager::Instance;
    const std::string& needed = role == Role::Advertise ? tables.GetAdorns(AdornGroups::ThirdChair)->at(1).Name
                                                        : tables.GetHairs(kStyleThatUnlocksStaff)->at(1).Name;
    UIManagers::Instance->ShowWindow("", "DialogPanel", DialogPanel::Texts{"需求", {"需要解锁{0}", needed}});
}

void MenuIcon::ButtonClick() {
    // The promotion is tapped faster than its button bounces.
    const auto repeats = role == Role::AdvertiseClick ? Utils::Repeats::Counted : Utils::Repeats::Ignored;
    Utils::ButtonClick(node(), {this, &MenuIcon::Press}, repeats);
}

void MenuIcon::Press() {
    const GuideManager& guide = *GuideManager::Instance;
    switch (role) {
        case Role::Advertise:
            return PressVideoButton();
        case Role::AdvertiseClick:
            return PressTapButton();
        case Role::AdvertiseIcon:
            return Open("AdvertisePanel");
        case Role::MainTask:
            return Open("MainTaskPanel");
        case Role::BigIcon:
            return Open("BagBigPanel");
        case Role::Custom:
            return Open("CustomPanel");
        case Role::SettingIcon:
            return Open("SettingPanel");
        case Role::TaskIcon:
            if (guide.RunGuide && guide.GuideStep() < TutorialStep::Completed) return;
            return Open("TaskPanel");
        case Role::HairIcon:
            if (guide.RunGuide && guide.GuideStep() < TutorialStep::OpenStyles) return;
            if (guide.IsAtStep(TutorialStep::OpenStyles)) SDK::qx_xinshou("faxing");
            return Open("HairPanel");
        case Role::AdornIcon:
            if (guide.RunGuide && guide.GuideStep() > TutorialStep::OpenDecor) return;
            if (guide.RunGuide) SDK::qx_xinshou("zhuangshi");
            return Open("AdornPanel");
        case Role::EmployeeIcon:
            if (guide.RunGuide) return;
            return IsUnlocked() ? Open("EmployeePanel") : ExplainLock();
        case Role::None:
            return PressOffer();
    }
}

void MenuIcon::PressOffer() {
    const int group = MenuPanel::OfferGroupOf(node().Name());
    if (group == 0) return;
    Open("ADPanel", &DataManager::Instance->GetAdvertising(group, BeanManager::Instance->GetAdvertisingLV(group)));
    node().SetActive(false);
}

void MenuIcon::Open(std::string_view window, std::any argument) const {
    UIManagers::Instance->ShowWindow(node().Name(), window, std::move(argument));
}
