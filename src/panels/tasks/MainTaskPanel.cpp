/*
 * Shows the player's current main task and puts one handler behind both of its buttons. UpdateUI
 * loads the saved task number and its table row into members, and the click handler works from
 * these, so it depends on UpdateUI having run. An unfinished task closes the window and leads to
 * another window, a HUD button or the yard lock; a finished one is paid and the saved task moves
 * on.
 */
#include "panels/tasks/MainTaskPanel.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/Res.h"
#include "engine/gfx/Picture.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/common/Currencies.h"
#include "panels/decor/AdornLooks.h"
#include "panels/hud/MenuPanel.h"
#include "shell/CanvasM.h"
#include "shell/bridge/SDK.h"
#include "shell/guide/GuideManager.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"
#include "shop/camera/ZoomInZoomOut.h"

using namespace Varnik;
using enum MainTaskType;

namespace {

/// Its link leads to the staff list, because that is where the director's video lock is lifted.
constexpr int kHireDirectorTask = 41;

/// The row of the step that the player is on towards the task's level. A window that sells a step sets the level that
/// follows its row, so a row further up the ladder would give away the steps between.
template <class Row>
const Row* StepToGoal(const MainTask& task, const Row* (DataManager::*rowAt)(int, int) const,
                      int (BeanManager::*levelOf)(int) const) {
    const int group = GroupLevel::Parse(task.Finished).group;
    // Pointers to members let one template serve the decoration, hair and staff ladders. With a
    // goal of level 5 and a saved level of 2, this returns the row of level 2.
    return (*DataManager::Instance.*rowAt)(group, (*BeanManager::Instance.*levelOf)(group));
}

/// The thing that the task is about.
const engine::Picture* GoalPicture(const MainTask& task) {
    const DataManager& tables = *DataManager::Instance;
    switch (task.Kind()) {
        case A: {
            const auto [group, level] = GroupLevel::Parse(task.Finished);
            // Unlike the staff picture, this one is of the goal level itself. A missing row falls
            // through to the general task icon.
            if (const Adorn* row = tables.GetAdorn(group, level)) return AdornLooks::Picture(*row);
            break;
        }
        case B:
            return Res::Instance->GetHairSprite(GroupLevel::Parse(task.Finished).group);
        case D:
            if (const Employee* row = StepToGoal(task, &DataManager::GetEmployee, &BeanManager::GetEmployeeLv))
                return engine::FindPicture(row->Icon);
            break;
        case C:
            return engine::FindPicture("Textures/Icons/Promotion");
        case E:
        case F:
            return engine::FindPicture("Textures/Icons/Video");
        case G:
            return engine::FindPicture("Textures/Icons/Yard");
        case MIN:
            break;
    }
    return engine::FindPicture("Textures/Icons/MainTask");
}

void PointAtHud(std::string_view path) {
    GuideManager::Instance->ShowFinger(MenuPanel::Instance->node().Require(path));
}

void PointAtYardLock() {
    engine::Node* lock = engine::World::Get().Scene().Find("backyardLock");
    // Without the lock in the scene, or while RunWeakGuide is set, the camera stays where it is
    // and no finger appears.
    if (!lock || GuideManager::Instance->RunWeakGuide) return;
    ZoomInZoomOut::Instance->FocuseTransform(*lock, {lock, [lock] { GuideManager::Instance->ShowFinger(*lock); }});
}

}  // namespace

void MainTaskPanel::Init() {
    Name = node().Require<Multilingual>("NameBg/Name");
    Description = node().Require<Multilingual>("Description");
    LinkBtn = node().Require<engine::Button>("LinkBtn");
    LinkTxt = node().Require<Multilingual>("LinkBtn/LinkTxt");
    Reward = node().Require<ImageText>("Reward");
    GetBtn = node().Require<engine::Button>("GetBtn");
    GetTxt = node().Require<Multilingual>("GetBtn/GetTxt");
    goalIcon = node().Require<engine::Image>("ItemIcon/Icon");
    finishedMark = node().Require("ItemIcon/Finished");
    claimFace = node().Require("GetBtn/Claim");
    GetBtn->onClick += {this, &MainTaskPanel::OnGetClick};
    LinkBtn->onClick += {this, &MainTaskPanel::OnGetClick};  // Only shown while the task is unfinished.
}

void MainTaskPanel::UpdateUI() {
    currentTask = BeanManager::Instance->GetCurrentMainTask();
    mainTask = DataManager::Instance->FindMainTask(currentTask);
    // Runs for a live task too, so that the name and reward come back after they were hidden.
    ShowLineEnded(!mainTask);
    if (!mainTask) return;

    const bool isFinished = BeanManager::Instance->GetMainTaskFinish(currentTask);
    Name->SetKey(mainTask->Name);
    Description->SetKey(mainTask->Description);
    LinkTxt->SetKey(mainTask->Tag);
    GetTxt->SetKey(isFinished ? "key_get" : "key_go");
    Reward->SetInfo(mainTask->Reward, Currencies::Picture(mainTask->RewardType));
    goalIcon->picture = GoalPicture(*mainTask);
    LinkBtn->node().SetActive(!isFinished);
    finishedMark->SetActive(isFinished);
    claimFace->SetActive(isFinished);
}

// Past the last task the window says so, and its button only closes it.
void MainTaskPanel::ShowLineEnded(bool hasEnded) {
    // The parent is switched so that the background behind the name goes with it. The link button,
    // mark and claim face are not restored here, because UpdateUI sets them right after for a live
    // task.
    Name->node().Parent()->SetActive(!hasEnded);
    Reward->node().SetActive(!hasEnded);
    if (!hasEnded) return;
    Description->SetKey("key_maintask_done");
    GetTxt->SetKey("key_ok");
    goalIcon->picture = engine::FindPicture("Textures/Icons/MainTask");
    LinkBtn->node().SetActive(false);
    finishedMark->SetActive(true);
    claimFace->SetActive(false);
}

void MainTaskPanel::OnGetClick() {
    const BeanManager& state = *BeanManager::Instance;
    // The finished state is read again at the tap, so a task completed while the window was open
    // is paid rather than linked.
    if (mainTask && !state.GetMainTaskFinish(currentTask)) {
        Close();  // First, so that the window it leads to does not come back here.
        return OnLinkClick();
    }
    // The saved flag keeps a second tap from paying the same task twice.
    if (mainTask && !state.GetMainTaskGetReward(currentTask)) Claim();
    Close();
}

void MainTaskPanel::Claim() {
    BeanManager& state = *BeanManager::Instance;
    // Flag and task number are saved before the payment, so whoever reacts to the payment finds
    // the next task already current. Claiming task 7 marks 7 as paid and makes 8 current.
    state.SetMainTaskGetReward(currentTask, true);
    state.SetCurrentMainTask(currentTask + 1);
    Currencies::Earn(mainTask->RewardType, mainTask->Reward, "主线任务");
    SDK::qx_mainTask(currentTask);
    CanvasM::Instance->FlyReward(mainTask->RewardType, GetBtn->node(), mainTask->Reward);
}

void MainTaskPanel::OnLinkClick() {
    // The argument travels as std::any holding exactly the pointer type passed, such as const
    // Employee*, so whoever unpacks it has to ask for that same type.
    const auto open = [this](std::string_view window, std::any argument = {}) {
        UIManagers::Instance->ShowWindow(Windows::Name(), window, std::move(argument));
    };
    const MainTask& task = *mainTask;
    switch (task.Kind()) {
        case A:
            return open("AdornInfoPanel", StepToGoal(task, &DataManager::GetAdorn, &BeanManager::GetAdornLv));
        case B:
            return open("HairInfoPanel", StepToGoal(task, &DataManager::GetHair, &BeanManager::GetHairLv));
        case C:
            return PointAtHud("BottomMenu/AdvertiseClick");
        case D:
            if (task.ID == kHireDirectorTask) return open("EmployeePanel");
            return open("EmployeeInfoPanel", StepToGoal(task, &DataManager::GetEmployee, &BeanManager::GetEmployeeLv));
        case E:
            return PointAtHud("BottomMenu/Advertise");
        case G:
            return PointAtYardLock();
        // These have no place to lead to, so a tap on the link just closes the window.
        case F:
        case MIN:
            return;
    }
}
