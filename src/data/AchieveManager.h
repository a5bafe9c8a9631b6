#pragma once

#include <string>
#include <vector>

#include "data/Codes.h"
#include "data/OrderedMap.h"
#include "data/state/Beans.h"
#include "engine/core/Callback.h"

/// The tiers of one achievement, folded together from its rows.
struct AchieveData {
    static constexpr int kFollowsAdorn = 13;
    static constexpr int kFollowsEmployee = 14;

    int ID = 0;
    int Group = 0;
    std::string Description;
    std::vector<int> Task;
    int OtherGroup = 0;
    int TaskType = 0;
    std::vector<int> reward;
    int type = 0;  // The currency of the rewards.
};

/// The progress of every achievement, saved at each change. A group that the table lacks throws `std::out_of_range`.
class AchieveManager : public engine::Owner {
public:
    struct Reward {
        int type;  // A `CurrencyCode`.
        int amount;
    };

    static constexpr const char* kSavedKey = "AchieveBeanList";

    static inline engine::Ref<AchieveManager> Instance;
    static inline engine::Action UpdateAchieveProgress;

    /// Needs the `DataManager`.
    AchieveManager();

    /// Counts `n` for an `AchieveGroup`.
    static void UpdateAchieve(int group, int n);
    /// Counts `n` only once the decoration that the group follows has reached the first threshold.
    static void UpdateAchieveAdorn(int group, int n);
    /// These two bring the achievements that follow a level up to date; `n` plays no part.
    static void UpdateAchieveAdornEx(int adornGroup, int n = 0);
    static void UpdateAchieveEmployee(int employeeGroup, int n = 0);

    /// May hold groups that the table no longer has.
    const OrderedMap<AchieveBean>& GetAchieveBeans() const { return AchieveBeanList; }

    bool CanGetReward(int group) const;
    /// Moves on to the next tier. The caller checks `CanGetReward` first and pays the reward.
    Reward GetRewarde(int group);
    int GetTaskProgress(int group) const { return AchieveBeanList.At(group).taskProgress; }
    bool GetAchieveDone(int group) const;
    /// How many of the group's tiers are reached, claimed or not.
    int GetAchieveGroupFinishNum(int group) const;
    /// How many groups have a reward waiting.
    int GetAchieveFinishNum() const;
    /// Whether any group has a reward waiting.
    bool HasRewardWaiting() const;

    // The tier on show: the next to claim, or the last.
    int GetAchieveTask(int group) const;
    const std::string& GetAchieveName(int group) const { return AchieveDataList.At(group).Description; }
    std::string GetAchieveInfor(int group) const;
    std::string GetAchieveProgressTxt(int group) const;
    float GetAchieveFillAmount(int group) const;

private:
    void BuildLadders();
    void Load();
    void Save();
    void Count(int group, int n);
    void FollowLevel(int taskType, int otherGroup);

    OrderedMap<AchieveBean> AchieveBeanList;
    OrderedMap<AchieveData> AchieveDataList;
};
