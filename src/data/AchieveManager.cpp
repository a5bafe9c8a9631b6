#include "data/AchieveManager.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Saturate.h"
#include "data/state/SavedJson.h"

using Varnik::BeanManager;
using Varnik::DataManager;

namespace {

constexpr saved::Key kKey = AchieveManager::kSavedKey;

}  // namespace

AchieveManager::AchieveManager() {
    Instance = this;
    BuildLadders();
    Load();
}

void AchieveManager::BuildLadders() {
    for (const Achieve& row : DataManager::Instance->GetAchieves()) {
        AchieveData& ladder = AchieveDataList.Add(row.Group);
        ladder.ID = row.ID;
        ladder.Group = row.Group;
        ladder.Description = row.Description;
        ladder.OtherGroup = row.OtherGroup;
        ladder.TaskType = row.TaskType;
        ladder.type = row.RewardType;
        ladder.Task.push_back(row.Task);
        ladder.reward.push_back(row.Reward);
        AchieveBeanList.Add(row.Group);
    }
}

/// The player state's load has judged the stored text already, in the save's own form. Saving it back at once puts it
/// in the form of this version.
void AchieveManager::Load() {
    OrderedMap<AchieveBean> stored;
    saved::ReadJson(kKey, stored, true);
    for (const auto& [group, bean] : stored) {
        AchieveBean& kept = AchieveBeanList.Add(group) = bean;
        const AchieveData* ladder = AchieveDataList.Find(group);
        if (!ladder) continue;
        kept.value = saved::Within(kKey, "value", bean.value, 0);
        kept.taskProgress = saved::Within(kKey, "taskProgress", bean.taskProgress, 0, std::ssize(ladder->Task));
    }
    Save();
}

void AchieveManager::Save() {
    saved::WriteJson(kKey, AchieveBeanList);
    engine::Preferences::Flush();
}

void AchieveManager::UpdateAchieve(int group, int n) {
    const int type = Instance->AchieveDataList.At(group).TaskType;
    if (type != AchieveData::kFollowsAdorn && type != AchieveData::kFollowsEmployee) Instance->Count(group, n);
}

void AchieveManager::UpdateAchieveAdorn(int group, int n) {
    const AchieveData& ladder = Instance->AchieveDataList.At(group);
    if (BeanManager::Instance->GetAdornLv(ladder.OtherGroup) >= ladder.Task.front()) Instance->Count(group, n);
}

void AchieveManager::UpdateAchieveAdornEx(int adornGroup, int) {
    Instance->FollowLevel(AchieveData::kFollowsAdorn, adornGroup);
}

void AchieveManager::UpdateAchieveEmployee(int employeeGroup, int) {
    Instance->FollowLevel(AchieveData::kFollowsEmployee, employeeGroup);
}

void AchieveManager::Count(int group, int n) {
    AchieveBean& bean = AchieveBeanList.At(group);
    bean.value = SaturatingAdd(bean.value, n);
    UpdateAchieveProgress();
    Save();
}

void AchieveManager::FollowLevel(int taskType, int otherGroup) {
    const BeanManager& state = *BeanManager::Instance;
    for (const auto& [group, ladder] : AchieveDataList) {
        if (ladder.TaskType != taskType || ladder.OtherGroup != otherGroup) continue;
        const int level =
            taskType == AchieveData::kFollowsAdorn ? state.GetAdornLv(otherGroup) : state.GetEmployeeLv(otherGroup);
        AchieveBeanList.At(group).value = level;
        if (level >= ladder.Task.front()) UpdateAchieveProgress();
        Save();
    }
}

bool AchieveManager::CanGetReward(int group) const {
    return !GetAchieveDone(group) && AchieveBeanList.At(group).value >= GetAchieveTask(group);
}

AchieveManager::Reward AchieveManager::GetRewarde(int group) {
    const AchieveData& ladder = AchieveDataList.At(group);
    AchieveBean& bean = AchieveBeanList.At(group);
    const Reward reward{ladder.type, ladder.reward.at(bean.taskProgress)};
    ++bean.taskProgress;
    Save();
    return reward;
}

bool AchieveManager::GetAchieveDone(int group) const {
    return GetTaskProgress(group) >= std::ssize(AchieveDataList.At(group).Task);
}

int AchieveManager::GetAchieveGroupFinishNum(int group) const {
    const std::vector<int>& thresholds = AchieveDataList.At(group).Task;
    const int value = AchieveBeanList.At(group).value;
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [&](int task) { return task <= value; }));
}

int AchieveManager::GetAchieveFinishNum() const {
    return static_cast<int>(std::count_if(AchieveDataList.begin(), AchieveDataList.end(),
                                          [this](const auto& entry) { return CanGetReward(entry.first); }));
}

bool AchieveManager::HasRewardWaiting() const {
    return std::any_of(AchieveDataList.begin(), AchieveDataList.end(),
                       [this](const auto& entry) { return CanGetReward(entry.first); });
}

int AchieveManager::GetAchieveTask(int group) const {
    const std::vector<int>& thresholds = AchieveDataList.At(group).Task;
    return GetAchieveDone(group) ? thresholds.back() : thresholds[GetTaskProgress(group)];
}

std::string AchieveManager::GetAchieveInfor(int group) const {
    return GetAchieveName(group) + std::to_string(GetAchieveTask(group));
}

std::string AchieveManager::GetAchieveProgressTxt(int group) const {
    return fmt::format("{}/{}", AchieveBeanList.At(group).value, GetAchieveTask(group));
}

float AchieveManager::GetAchieveFillAmount(int group) const {
    const int value = AchieveBeanList.At(group).value;
    const int threshold = GetAchieveTask(group);
    return value >= threshold ? 1 : static_cast<float>(value) / static_cast<float>(threshold);
}
