#pragma once

#include <cstdint>
#include <string>

#include "data/json/JsonMembers.h"

// The rows of the tables that describe the shop's economy. Names and descriptions are language keys.

/// One level of a hair style, with the price and conditions of the next.
struct Hair {
    int ID = 0;
    int Group = 0;
    int Level = 0;
    std::string Name;
    std::string Description;
    int UseTime = 0;        // Seconds for a haircut.
    int PrestigeClaim = 0;  // -1 on a first row: researched from the start.
    int LetterClaim = 0;
    int ItemClaim = 0;
    std::string AdornClaim;  // A `GroupLevel` condition.
    int Story = 0;
    int UnlockCost = 0;
    int UnlockCostType = 0;
    int64_t Output = 0;  // Silver paid for a haircut.

    JSON_MEMBERS(ID, Group, Level, Name, Description, UseTime, PrestigeClaim, LetterClaim, ItemClaim, AdornClaim, Story,
                 UnlockCost, UnlockCostType, Output)
};

/// One level of a decoration, with the price and conditions of the next. The fields with "All" in their names are the
/// totals in force at this level; their plain twins are the increase that the upgrade window shows.
struct Adorn {
    int ID = 0;
    int Group = 0;
    int Level = 0;
    std::string Name;
    std::string Description;
    int64_t NormalUnlockCost = 0;  // Silver. -1 on a first row: owned from the start.
    int UnlockCost = 0;            // Gold.
    int PrestigeClaim = 0;
    int HairClaim = 0;
    int LetterClaim = 0;
    int PrestigeAddition = 0;
    int PrestigeAllVal = 0;  // Granted on reaching this level.
    int SpeedAddition = 0;
    int SpeedAdditionAllVal = 0;
    int TipAddition = 0;
    int TipAdditionAllVal = 0;  // Silver a minute.
    int TipMax = 0;
    int TipMaxAllVal = 0;
    int OtherCost = 0;
    int OtherCostAllVal = 0;  // Silver for one treatment.
    int64_t Output = 0;
    int64_t OutputAllVal = 0;  // Silver at each tick of the periodic income.
    int PrayADNum = 0;         // Video prayers a day.
    int PrayNum = 0;
    int PrayAllNum = 0;  // Free prayers a day.
    int GetItemNum = 0;
    int GetItemAllNum = 0;
    int UseCount = 0;
    int UseAllCount = 0;
    int MakeTime = 0;  // Minutes for a production run.
    int MakeCost = 0;
    int ItemGroup = 0;     // The product that a machine makes.
    std::string Icon;      // A folder with a picture for each level.
    std::string ShopType;  // The effects that the list shows, as codes between commas.

    JSON_MEMBERS(ID, Group, Level, Name, Description, NormalUnlockCost, UnlockCost, PrestigeClaim, HairClaim,
                 LetterClaim, PrestigeAddition, PrestigeAllVal, SpeedAddition, SpeedAdditionAllVal, TipAddition,
                 TipAdditionAllVal, TipMax, TipMaxAllVal, OtherCost, OtherCostAllVal, Output, OutputAllVal, PrayADNum,
                 PrayNum, PrayAllNum, GetItemNum, GetItemAllNum, UseCount, UseAllCount, MakeTime, MakeCost, ItemGroup,
                 Icon, ShopType)
};

/// One level of a member of staff, with the price of the next and the wait after it. Level 0 is not hired.
struct Employee {
    int ID = 0;
    int Group = 0;
    std::string Name;
    std::string Description;
    int Level = 0;
    std::string Icon;
    int UpdateCost = 0;
    int UpdateTime = 0;  // Minutes.
    int PrestigeAddition = 0;
    std::string SkillDesc;  // A format that takes the five values below.
    float SkillVal1 = 0;
    float SkillVal2 = 0;
    float SkillVal3 = 0;
    int WorkTime = 0;  // Seconds, or -1.
    int RestTime = 0;  // Seconds, or -1.
    std::string Dialog;
    std::string DialogHead;

    JSON_MEMBERS(ID, Group, Name, Description, Level, Icon, UpdateCost, UpdateTime, PrestigeAddition, SkillDesc,
                 SkillVal1, SkillVal2, SkillVal3, WorkTime, RestTime, Dialog, DialogHead)
};

/// A customer type. A condition of -1 is no condition.
struct Customer {
    int ID = 0;
    int Group = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
    std::string MasterUnlock;
    int UnlockPrestige = 0;
    std::string UnlockAdorn;  // A `GroupLevel` condition.
    int UnlockLetter = 0;
    int UnlockHair = 0;
    int UnlockAdvertise = 0;  // Only shown.
    std::string HairChose;    // The styles asked for, between commas or full stops.
    std::string SkillDesc;
    int SkillTpye = 0;     // 0 pays more, 1 repeats the haircut, 2 drops prestige, 3 drops gold.
    std::string SkillVal;  // Two numbers joined by a comma.
    int Story = 0;
    int reward = 0;
    int type = 0;                 // The currency of `reward`.
    std::string AppointmentTask;  // The picture on this type's reservations.

    JSON_MEMBERS(ID, Group, Name, Description, Icon, MasterUnlock, UnlockPrestige, UnlockAdorn, UnlockLetter,
                 UnlockHair, UnlockAdvertise, HairChose, SkillDesc, SkillTpye, SkillVal, Story, reward, type,
                 AppointmentTask)
};

/// A level of the street promotion.
struct Advertise {
    int ID = 0;
    std::string Name;
    std::string Describe;
    int Level = 0;
    int ClickNum = 0;  // Taps for one customer.
    int CdTime = 0;    // Seconds.
    int Number = 0;    // Promotions that a video grants.
    std::string NpcRange;
    std::string NPC;
    int PrestigeClaim = 0;
    int HairClaim = 0;
    int LetterClaim = 0;

    JSON_MEMBERS(ID, Name, Describe, Level, ClickNum, CdTime, Number, NpcRange, NPC, PrestigeClaim, HairClaim,
                 LetterClaim)
};

/// One level of a reward-video offer.
struct Advertising {
    int ID = 0;
    int Group = 0;
    std::string Name;
    int Level = 0;
    std::string Description1;
    std::string Description2;
    std::string Description3;
    std::string Percent;  // One for each level, between commas.
    std::string Rate;     // A multiplier, or several to draw from.
    int WorkTime = 0;     // Seconds that the buff lasts.
    int AddTime = 0;      // Seconds between extra customers.
    int LvUpdate = 0;     // Videos to the next level, 0 at the top.
    std::string Image;
    std::string Background;

    JSON_MEMBERS(ID, Group, Name, Level, Description1, Description2, Description3, Percent, Rate, WorkTime, AddTime,
                 LvUpdate, Image, Background)
};

/// One level of a product: for the shelf below group 1000, a speed-up below 2000, and from there a currency prize.
struct Product {
    int ID = 0;
    int Group = 0;
    std::string Name;
    int Level = 0;
    std::string Info;
    int UseNum = 0;
    int MakePrestige = 0;
    int PrestigeOdd = 0;  // Percent.
    int MinusTime = 0;    // Seconds that a speed-up saves.
    int MakeCurrency = 0;
    int CurrencyType = 0;
    float PrayOdd = 0;  // Weight in the wishing well's draw.
    std::string Icon;

    JSON_MEMBERS(ID, Group, Name, Level, Info, UseNum, MakePrestige, PrestigeOdd, MinusTime, MakeCurrency, CurrencyType,
                 PrayOdd, Icon)
};

/// Something to unlock. Row 0 is the back yard.
struct UnlockFunc {
    int ID = 0;
    int UnlockCost = 0;
    int UnlockCostType = 0;
    std::string UnlockClaim;      // Values between commas.
    std::string UnlockClaimType;  // The kind of each value, "0" being prestige.
    std::string Description;

    JSON_MEMBERS(ID, UnlockCost, UnlockCostType, UnlockClaim, UnlockClaimType, Description)
};
