/*
 * Fills one row of the task window, either from a daily task or from an achievement tier, and pays
 * its reward when tapped. Both SetData overloads store which of the two is shown and end in
 * ShowProgress, which asks CurrentStage and switches button and mark to suit. After a claim, the
 * window's refill puts the row back in its place through KeepClaimedPlace, until FreeClaimedPlace
 * lets go and raises onPlaceFreed.
 */
#include "panels/tasks/TasksItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "data/config/TaskRecords.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/common/Currencies.h"
#include "panels/decor/AdornLooks.h"
#include "shell/CanvasM.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr int kDailyRewardIcons = 15;
constexpr int kAchieveRewardIcons = 10;

/// A ladder that follows the level of one decoration or one of the staff shows that decoration or that person, so
/// that the tip desk's ladder and the cashier's are told apart at a glance; others show the icon of their kind.
const engine::Picture* PictureOfFollowed(const ::Achieve& tier) {
    const DataManager& tables = *DataManager::Instance;
    if (tier.TaskType == AchieveData::kFollowsAdorn) {
        if (const Adorn* row = tables.GetAdorn(tier.OtherGroup, tier.Task)) return AdornLooks::Picture(*row);
    } else if (tier.TaskType == AchieveData::kFollowsEmployee) {
        if (const Employee* row = tables.GetEmployee(tier.OtherGroup, tier.Task)) return engine::FindPicture(row->Icon);
    }
    // Null sends SetData to the icon of the tier's kind.
    return nullptr;
}

}  // namespace

void TasksItem::Describe(engine::Fields& fields) {
    fields("dailyIcons", dailyIcons);
    fields("achieveIcons", achieveIcons);

    // Here and not on waking, because the fixed row is filled before its page has ever been shown.
    Description = node().Require<Multilingual>("Description");
    Reward = node().Require<ImageText>("Reward");
    ProgressImg = node().Require<engine::Image>("ProgressBG/ProgressImg");
    ProgressTxt = node().Require<engine::Text>("ProgressBG/ProgressTxt");
    GetReward = node().Require<engine::Button>("GetReward");
    UnFinish = node().Require<engine::Button>("Unfinish");
    icon = node().Require<engine::Image>("Disc/Icon");
    claimedMark = node().Require("Claimed");
}

void TasksItem::Awake() { GetReward->onClick += {this, &TasksItem::GetRewardClick}; }

void TasksItem::SetData(const DailyTasks& task) {
    // One pointer is set and the other cleared, because CurrentStage and the claim tell the kind
    // of row by which is non-null. This has to precede ShowProgress, which reads the stage.
    DailyTask = &task;
    Achieve = nullptr;
    // With a target of 4, a count of 3 fills the bar to 0.75 and a count of 9 fills it just to 1.
    // Without the casts below, integer division would turn 3/4 into 0.
    const int value = BeanManager::Instance->GetDailyTaskFinishValue(task.ID);
    Reward->SetInfo(task.Reward, Currencies::Picture(task.RewardType));
    Description->SetKey(task.Description);
    ShowIcon(dailyIcons, task.TargetType);
    // The count is written as a float, so that twelve million reads 1.2E+07.
    ShowProgress(fmt::format("{}/{}", Utils::FractionToString(static_cast<float>(value)), task.Target),
                 value >= task.Target ? 1 : static_cast<float>(value) / static_cast<float>(task.Target));
}

void TasksItem::SetData(const ::Achieve& tier) {
    DailyTask = nullptr;
    Achieve = &tier;
    const AchieveManager& achievements = *AchieveManager::Instance;
    Reward->SetInfo(tier.Reward, Currencies::Picture(tier.RewardType));
    Description->SetKey(tier.Description);
    if (const engine::Picture* followed = PictureOfFollowed(tier))
        icon->picture = followed;
    else
        ShowIcon(achieveIcons, tier.TaskType);
    ShowProgress(achievements.GetAchieveProgressTxt(tier.Group), achievements.GetAchieveFillAmount(tier.Group));
}

TasksItem::Stage TasksItem::CurrentStage() const {
    if (DailyTask) {
        const BeanManager& state = *BeanManager::Instance;
        // Claimed is tested first, so that a task both finished and claimed offers no second
        // payment.
        if (state.GetDailyTaskFinishGeted(DailyTask->ID)) return Stage::Claimed;
        if (state.GetDailyTaskFinish(DailyTask->ID)) return Stage::Claimable;
    } else if (Achieve) {
        if (AchieveManager::Instance->GetAchieveDone(Achieve->Group)) return Stage::Claimed;
        if (AchieveManager::Instance->CanGetReward(Achieve->Group)) return Stage::Claimable;
    }
    return Stage::Unfinished;
}

void TasksItem::ShowIcon(const std::vector<const engine::Picture*>& icons, size_t kind) {
    // A kind outside the list or without an icon keeps the picture already there.
    if (kind < icons.size() && icons[kind]) icon->picture = icons[kind];
}

void TasksItem::ShowProgress(std::string_view text, float fill) {
    engine::Image& bar = *ProgressImg;
    ProgressTxt->SetText(text);
    // Ends a fill still running, so that two do not write the same bar; the new one starts from
    // the fill now on screen.
    engine::tween::Kill(bar);
    engine::tween::Value(bar, bar.fill, fill, kFillSeconds, [&bar](float value) { bar.fill = value; });

    const Stage stage = CurrentStage();
    UnFinish->node().SetActive(stage == Stage::Unfinished);
    GetReward->node().SetActive(stage == Stage::Claimable);
    claimedMark->SetActive(stage == Stage::Claimed);
    // Each claimable row goes above those moved before it: if the first and third of three are
    // claimable and filled in that order, the list becomes third, first, second.
    if (stage == Stage::Claimable) node().SetAsFirstSibling();
}

void TasksItem::GetRewardClick() {
    if (CurrentStage() != Stage::Claimable) return;
    // Taken before the payment, because the refill that follows may move the row.
    claimedPlace = node().SiblingIndex();
    StartRoutine(FreeClaimedPlace());
    // The payment makes the window fill every row anew.
    DailyTask ? ClaimDailyTask(*DailyTask) : ClaimAchievement(Achieve->Group);
}

void TasksItem::KeepClaimedPlace() {
    if (claimedPlace) node().SetSiblingIndex(*claimedPlace);
}

engine::Routine TasksItem::FreeClaimedPlace() {
    co_await engine::Seconds{CanvasM::kAmountWaitSeconds + CanvasM::kAmountRiseSeconds};
    // Emptied before the event, so that the refill it brings about no longer holds the row in
    // place.
    claimedPlace.reset();
    onPlaceFreed();
}

void TasksItem::ClaimDailyTask(const DailyTasks& task) {
    BeanManager& state = *BeanManager::Instance;
    // The task that counts claims does not count its own: four ordinary claims add 4, and claiming
    // that task adds nothing.
    if (task.TargetType != DailyTarget::TaskClaimed) state.AddDailyTaskFinishValue(DailyTarget::TaskClaimed, 1);
    state.SetDailyTaskFinishGeted(task.ID, true);
    Currencies::Earn(task.RewardType, task.Reward, "每日任务");
    CanvasM::Instance->FlyReward(task.RewardType, GetReward->node(), task.Reward, kDailyRewardIcons, &node());
}

void TasksItem::ClaimAchievement(int group) {
    // Currency and amount come from the manager by group, not from the tier on show.
    const auto [currency, amount] = AchieveManager::Instance->GetRewarde(group);
    Currencies::Earn(currency, amount, "成就");
    CanvasM::Instance->FlyReward(currency, GetReward->node(), amount, kAchieveRewardIcons, &node());
}
