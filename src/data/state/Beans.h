#pragma once

#include "data/config/EconomyRecords.h"
#include "data/json/JsonMembers.h"
#include "engine/time/Clock.h"

// The saved records that are plain values. Their member names and order are the save format.
namespace Varnik {

/// What the player has seen of one customer type.
struct CustomerBean {
    int Group = 0;
    bool attended = false;  // One of them has been in the shop.
    bool Unlocked = false;
    bool GetedReward = false;
    bool GUIDEFirst = false;  // Their introduction is still to be shown.

    JSON_MEMBERS(Group, attended, Unlocked, GetedReward, GUIDEFirst)
};

/// One of today's tasks.
struct DailyTaskBean {
    int ID = 0;
    int CurrentValue = 0;
    bool Geted = false;  // The reward was taken.
    bool Finished = false;
    int TaskType = 0;  // A `DailyTarget`.

    JSON_MEMBERS(ID, CurrentValue, Geted, Finished, TaskType)
};

/// The progress of one main task.
struct MainTaskBean {
    int ID = 0;
    bool Finised = false;
    bool GetReward = false;  // The reward was taken.
    int ProgressVal = 0;

    JSON_MEMBERS(ID, Finised, GetReward, ProgressVal)
};

/// One reservation.
struct AppointmentTaskBean {
    int Group = 0;
    int ID = 0;
    bool TaskGeted = false;  // Accepted and not yet claimed.
    bool AwardShow = false;
    engine::DateTime BeginTime;  // Despite its name, when the reservation is done.

    JSON_MEMBERS(Group, ID, TaskGeted, AwardShow, BeginTime)
};

/// One reward-video offer and its buff.
struct AdvertisingBean {
    int Level = 0;
    int Group = 0;
    bool AddCustomOpen = false;
    bool AddEarningsHair = false;
    bool AddEarningsMeijia = false;
    bool AddEarningsFood = false;
    int ClickNum = 0;           // Videos watched towards the next level.
    engine::DateTime TimeShow;  // When the buff ends.

    JSON_MEMBERS(Level, Group, AddCustomOpen, AddEarningsHair, AddEarningsMeijia, AddEarningsFood, ClickNum, TimeShow)
};

/// One product that the postman carries, kept as it left the bag so that it can go back unchanged.
struct PocketBean {
    int ItemGroup = 0;
    int ItemLv = 0;
    int ProducingArea = 0;

    JSON_MEMBERS(ItemGroup, ItemLv, ProducingArea)
};

/// How many of one product are in the bag.
struct BagBean {
    static constexpr int kMaxNum = 9999;
    static constexpr int kFromWell = 0;
    static constexpr int kFromProduction = 1;

    int ItemGroup = 0;
    int ItemLv = 0;
    int Number = 0;
    int MaxNum = 0;
    int ProducingArea = 0;  // Where the last change came from.

    JSON_MEMBERS(ItemGroup, ItemLv, Number, MaxNum, ProducingArea)
};

/// A product on the shelf, with its table row as it was when it was placed.
struct ProductBean {
    static constexpr int kShelfPlaces = 3;

    int posIdx = 0;
    int usedNum = 0;
    Product product;

    JSON_MEMBERS(posIdx, usedNum, product)
};

/// Whether one letter has come.
struct LetterBean {
    int id = 0;
    bool getted = false;

    JSON_MEMBERS(id, getted)
};

/// How many of one perfume the player holds.
struct PerfumeBean {
    int id = 0;
    int num = 0;
    bool getted = false;

    JSON_MEMBERS(id, num, getted)
};

using SpicesBean = PerfumeBean;

}  // namespace Varnik

/// The progress of one achievement.
struct AchieveBean {
    int value = 0;
    int taskProgress = 0;  // The next tier to claim.
    bool Geted = false;

    JSON_MEMBERS(value, taskProgress, Geted)
};
