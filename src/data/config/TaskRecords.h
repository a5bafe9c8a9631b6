#pragma once

#include <cstdint>
#include <string>

#include "data/Codes.h"
#include "data/json/JsonMembers.h"

// The rows of the tables of things to do and to collect.

/// One tier of an achievement.
struct Achieve {
    int ID = 0;
    int Group = 0;
    std::string Description;
    int Task = 0;  // The threshold.
    int OtherGroup = 0;
    int TaskType = 0;  // 13 follows the decoration `OtherGroup`, 14 that employee, and any other counts events.
    int Reward = 0;
    int RewardType = 0;

    JSON_MEMBERS(ID, Group, Description, Task, OtherGroup, TaskType, Reward, RewardType)
};

/// A daily task. The table's last row is the one offered every day.
struct DailyTasks {
    int ID = 0;
    std::string Description;
    int Npc = 0;  // The customer group that counts, or -1 for any.
    int Target = 0;
    int TargetType = 0;  // A `DailyTarget`.
    int Reward = 0;
    int RewardType = 0;
    int DayofNum = 0;  // The first login day on which it can be drawn, or -1 for never.

    JSON_MEMBERS(ID, Description, Npc, Target, TargetType, Reward, RewardType, DayofNum)
};

/// A step of the main-task line.
struct MainTask {
    int ID = 0;
    std::string Name;
    std::string Description;
    std::string Tag;       // The label of the go button.
    std::string Finished;  // The goal: a `GroupLevel` for the kinds A, B and D, else a count.
    std::string FinishedType;
    int Reward = 0;
    int RewardType = 0;

    MainTaskType Kind() const;

    JSON_MEMBERS(ID, Name, Description, Tag, Finished, FinishedType, Reward, RewardType)
};

/// A reservation that a customer group may bring.
struct AppointmentTask {
    int ID = 0;
    std::string Name;
    int Group = 0;
    std::string TaskName;
    int TimeHour = 0;
    int AwardPrestige = 0;
    int AwardCurrency = 0;
    int CurrencyType = 0;
    int NeedPrestige = 0;
    int Odd = 0;  // Percent.
    std::string InfoBegin;
    std::string InfoGet;
    std::string InfoFinish;

    JSON_MEMBERS(ID, Name, Group, TaskName, TimeHour, AwardPrestige, AwardCurrency, CurrencyType, NeedPrestige, Odd,
                 InfoBegin, InfoGet, InfoFinish)
};

/// Something that the postman may bring back.
struct Letter {
    int ID = 0;
    std::string Name;
    int Type = 0;  // A `LetterType`.
    int AwardCurrency = 0;
    int CurrencyType = 0;
    int AwardPrestige = 0;
    std::string ProductClaim1;  // What the postman must carry, or "-1".
    std::string ProductClaim2;
    int Odd1 = 0;  // The chance that goes with the first claim.
    int Odd2 = 0;
    std::string Description;

    JSON_MEMBERS(ID, Name, Type, AwardCurrency, CurrencyType, AwardPrestige, ProductClaim1, ProductClaim2, Odd1, Odd2,
                 Description)
};

/// A perfume. The shop sells none, but the save keeps a count of each.
struct Perfume {
    int ID = 0;
    std::string Name;
    std::string Description;
    int PriceMin = 0;
    int PriceMax = 0;  // Excluded.
    std::string SpicesID;
    int Quality = 0;

    JSON_MEMBERS(ID, Name, Description, PriceMin, PriceMax, SpicesID, Quality)
};

/// An ingredient of perfumes. Its table is not read at start-up.
struct Spices {
    int ID = 0;
    std::string Name;
    std::string Description;
    int Level = 0;
    float PriceMin = 0;
    float PriceMax = 0;
    int CurrencyType = 0;
    int64_t Cost = 0;
    int CostType = 0;
    float Odd = 0;

    JSON_MEMBERS(ID, Name, Description, Level, PriceMin, PriceMax, CurrencyType, Cost, CostType, Odd)
};
