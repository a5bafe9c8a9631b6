/*
 * Decides for each HUD button that opens a window when a press counts and when its badge is lit.
 * The tutorial's step guards the presses, which then go through MenuIcon's Open; the badges come
 * from RedDotSystem or the saved main task, and MenuIcon's Update asks for them each time it runs.
 */
#include "panels/hud/MenuIcons.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "panels/hud/MenuPanel.h"
#include "shell/badges/RedDotNode.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"

using namespace Varnik;
using RedDot = RedDotSystem::RedDot;

namespace {

constexpr int kStyleThatUnlocksStaff = 900;

const GuideManager& Guide() { return *GuideManager::Instance; }

}  // namespace

void WindowIcon::Describe(engine::Fields& fields) { fields.Require("window", window); }

void TaskIcon::Press() {
    if (Guide().RunGuide && Guide().GuideStep() < TutorialStep::Completed) return;
    Open("TaskPanel");
}

bool TaskIcon::HasNews() { return RedDotSystem::CanClaimDailyTask() || RedDotSystem::CanClaimAchievement(); }

void MainTaskIcon::Awake() {
    MenuIcon::Awake();
    MainTaskSign = node().Require("MainTaskSign");
}

void MainTaskIcon::Update() {
    const int task = BeanManager::Instance->GetCurrentMainTask();
    // Tasks count from 0, so an index equal to the table's size is past the last one. Leaving here
    // keeps HasNews from being asked about it.
    if (task >= std::ssize(DataManager::Instance->GetAllMainTasks())) return node().SetActive(false);
    MenuIcon::Update();
    // Comes after the base class's Update so that the clock sees the badge's new state. This
    // button needs a badge node, which is optional for the others.
    MainTaskSign->SetActive(!redDotNode->isShow);
}

bool MainTaskIcon::HasNews() {
    const BeanManager& state = *BeanManager::Instance;
    const int task = state.GetCurrentMainTask();
    return state.GetMainTaskFinish(task) && !state.GetMainTaskGetReward(task);
}

void HairIcon::Press() {
    if (Guide().RunGuide && Guide().GuideStep() < TutorialStep::OpenStyles) return;
    if (Guide().IsAtStep(TutorialStep::OpenStyles)) SDK::qx_xinshou("faxing");
    Open("HairPanel");
}

bool HairIcon::HasNews() { return AnyEntryShows(RedDot::Hair, RedDotSystem::ShowHair); }

void AdornIcon::Press() {
    // The reverse of the test in HairIcon: during the tutorial this button works up to and
    // including OpenDecor, and is dead from the next step on.
    if (Guide().RunGuide && Guide().GuideStep() > TutorialStep::OpenDecor) return;
    if (Guide().RunGuide) SDK::qx_xinshou("zhuangshi");
    Open("AdornPanel");
}

bool AdornIcon::HasNews() { return AnyEntryShows(RedDot::Adorn, RedDotSystem::ShowAdron); }

void EmployeeIcon::Press() {
    if (Guide().RunGuide) return;
    if (IsUnlocked()) {
        Open("EmployeePanel");
    } else {
        // Row 1 is the level that IsUnlocked asks for, so the dialog names the style still to be
        // researched.
        ExplainLock(DataManager::Instance->GetHairs(kStyleThatUnlocksStaff)->at(1).Name);
    }
}

bool EmployeeIcon::IsUnlocked() const { return BeanManager::Instance->GetHairLv(kStyleThatUnlocksStaff) >= 1; }

bool EmployeeIcon::HasNews() { return IsUnlocked() && AnyEntryShows(RedDot::Employee, RedDotSystem::ShowEmployee); }

void OfferIcon::Press() {
    const int group = MenuPanel::OfferGroupOf(node().Name());
    if (group == 0) return;
    // Hidden only if the window did open; a press that gave way to another window leaves the offer
    // in place.
    if (Open("ADPanel", &DataManager::Instance->GetAdvertising(group, BeanManager::Instance->GetAdvertisingLV(group))))
        node().SetActive(false);
}
