// What the game's rules take for granted about the numbers in the tables.

#include "ShippedTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/GroupLevel.h"

namespace testing {
namespace {

using engine::ParseInt;
using engine::Split;

// Has to agree with the balance of a new game, which the save tests also expect to be 200; the
// tutorial's budget is worked out from it.
constexpr int kStartingSilver = 200;
constexpr int kTipDesk = 800;
// Decorations from this group number on belong to the yard, and Buyer holds them back until the
// yard is open.
constexpr int kFirstYardDecoration = 2500;
constexpr int kStaffStyle = 900;
constexpr int kWaiter = 300;
constexpr int kPostman = 800;
constexpr int kDirector = 1000;
constexpr int kInvestorPrestige = 25;
constexpr int kGarbagePrestige = 100;

// Groups above 600, such as the postman's 800, work in the yard. The director's 1000 is above that
// bound too and has to be excepted by name.
bool WorksInYard(int employee) { return employee > 600 && employee != kDirector; }

// A ladder is indexed by level, so its rows must run from 0 to topLevel in order and without gaps;
// a top level of 3 means four rows. The size is asserted first because ladder[level] would read
// past the end of a shorter one.
template <class Row>
void ExpectLadders(const Varnik::DataManager::Groups<Row>& groups, int topLevel) {
    for (const auto& [group, ladder] : groups) {
        ASSERT_EQ(std::ssize(ladder), topLevel + 1) << group;
        for (int level = 0; level <= topLevel; ++level) EXPECT_EQ(ladder[level].Level, level) << group;
    }
}

template <class Row>
void ExpectUniqueIds(const std::vector<Row>& rows) {
    std::set<int> ids;
    for (const Row& row : rows) EXPECT_TRUE(ids.insert(row.ID).second) << row.ID;
}

TEST_F(ShippedTables, RowsAreWhereTheLookupsExpectThem) {
    ExpectLadders(tables.GetAllHairs(), 5);
    ExpectLadders(tables.GetAllAdorns(), 3);
    ExpectLadders(tables.GetAllEmployees(), 5);
    ExpectUniqueIds(tables.GetAllDailys());
    ExpectUniqueIds(tables.GetAllLetter());
    ExpectUniqueIds(Rows(tables.GetAllAppointmentTask()));
    // The IDs must equal the positions, counted from 0, so that a task can be found by its index.
    for (int id = 0; id < std::ssize(tables.GetAllMainTasks()); ++id) EXPECT_EQ(tables.GetAllMainTasks()[id].ID, id);
}

// Follows the money through the tutorial: the starting silver buys the first chair, one haircut is
// paid, and the rest must cover the second style. The prestige of that one chair must also be
// enough for the style.
TEST_F(ShippedTables, TheTutorialCanBeAfforded) {
    const Adorn& chair = tables.GetAllAdorns().begin()->second.front();
    const int prestige = tables.GetAdorn(100, 1)->PrestigeAllVal;
    // Takes the second group in the table's order, which the check for group 200 below confirms.
    const Hair& second = std::next(tables.GetAllHairs().begin())->second.front();

    EXPECT_EQ(chair.Group, 100);
    EXPECT_EQ(chair.PrestigeClaim, 0);
    EXPECT_THAT(chair.NormalUnlockCost, AllOf(Gt(0), Le(kStartingSilver)));
    EXPECT_EQ(second.Group, 200);
    EXPECT_EQ(second.UnlockCostType, CurrencyCode::Silver);
    // "-1" stands for no decoration needed, the same value that Buyer passes to Meets() for rows
    // without such a claim.
    EXPECT_EQ(second.AdornClaim, "-1");
    EXPECT_LE(second.PrestigeClaim, prestige);
    // With a chair at 150, for example, 50 silver remain, and the style may cost 50 plus what a
    // haircut in style 100 at level 1 brings in.
    EXPECT_LE(second.UnlockCost, kStartingSilver - chair.NormalUnlockCost + tables.GetHair(100, 1)->Output);
    EXPECT_THAT(tables.GetAllCustomer(), Contains(Field(&Customer::UnlockHair, 100)).Times(1));
    // The bound is strict: at the prestige of the first chair no appointment may be open yet.
    EXPECT_THAT(Rows(tables.GetAllAppointmentTask()), Each(Field(&AppointmentTask::NeedPrestige, Gt(prestige))));
}

TEST_F(ShippedTables, OnlyTheFirstStyleIsGivenAndEveryStepPaysMore) {
    for (const Hair& row : Rows(tables.GetAllHairs())) {
        SCOPED_TRACE(GroupLevel({row.Group, row.Level}).Text());
        const bool isGiven = row.Group == 100 && row.Level == 0;
        // A negative claim marks a row as given, so it may stand on level 0 of style 100 and
        // nowhere else.
        EXPECT_EQ(row.PrestigeClaim < 0, isGiven);
        EXPECT_EQ(row.Story, 0);
        EXPECT_GT(row.UseTime, 0);
        EXPECT_TRUE(row.LetterClaim == -1 || tables.GetLetter(row.LetterClaim).Type != 0);

        const Hair* next = tables.GetHair(row.Group, row.Level + 1);
        // A row holds the price of the step to the next level. The top row has no such step and
        // the given one is free, so both must cost nothing and the rows between must cost
        // something.
        EXPECT_EQ(row.UnlockCost > 0, next && !isGiven);
        EXPECT_TRUE(!next || next->Output > row.Output);
    }
}

TEST_F(ShippedTables, DecorationsDeliverWhatTheyShow) {
    for (const Adorn& row : Rows(tables.GetAllAdorns())) {
        SCOPED_TRACE(GroupLevel({row.Group, row.Level}).Text());
        const bool isTop = !tables.GetAdorn(row.Group, row.Level + 1);
        // Each comparison counts as 0 or 1, so the sum says how many currencies are asked for:
        // exactly one for a step that can be bought, none at the top.
        EXPECT_EQ((row.NormalUnlockCost != 0) + (row.UnlockCost != 0), isTop ? 0 : 1);
        EXPECT_GE(std::min<int64_t>({row.NormalUnlockCost, row.UnlockCost, row.PrestigeClaim}), 0);
        EXPECT_TRUE(row.LetterClaim == -1 || tables.GetLetter(row.LetterClaim).Type != 0);
        // Unlike the totals below, this one must not include the levels beneath, because Buyer
        // adds it anew with every level. If two levels grant 2 and 3, the prestige rises to 5;
        // running totals of 2 and 5 would make it 7.
        EXPECT_EQ(row.PrestigeAllVal, row.PrestigeAddition);
        EXPECT_THAT((std::array{row.SpeedAddition, row.SpeedAdditionAllVal, row.UseCount, row.UseAllCount}), Each(0));
        // Level 0 is the state before the first purchase, so it yields nothing, and there is no
        // row below it to compare with.
        if (row.Level == 0) {
            EXPECT_FALSE(row.TipAdditionAllVal || row.TipMaxAllVal || row.OutputAllVal || row.ItemGroup);
            continue;
        }

        const Adorn& below = *tables.GetAdorn(row.Group, row.Level - 1);
        // These columns are running totals: tip additions of 5 on level 1 and 3 on level 2 must
        // show as 5 and 8 if level 0 has none.
        EXPECT_EQ(row.TipAdditionAllVal, below.TipAdditionAllVal + row.TipAddition);
        EXPECT_EQ(row.TipMaxAllVal, below.TipMaxAllVal + row.TipMax);
        EXPECT_EQ(row.OtherCostAllVal, below.OtherCostAllVal + row.OtherCost);
        EXPECT_EQ(row.OutputAllVal, below.OutputAllVal + row.Output);
        EXPECT_EQ(row.PrayAllNum, below.PrayAllNum + row.PrayNum);
        // A decoration that makes something needs a time to make it, and a product of the same
        // level that can be used at least once.
        EXPECT_TRUE(row.ItemGroup == 0 || (row.MakeTime > 0 && tables.GetProduct(row.ItemGroup, row.Level).UseNum > 0));
    }
}

TEST_F(ShippedTables, TipsAndStaffComeBeforeTheyAreNeeded) {
    EXPECT_GT(tables.GetAdorn(100, 1)->TipAdditionAllVal, 0);
    // Strictly less, so the tip desk is already on sale when the prestige reaches 25.
    EXPECT_LT(tables.GetAdorn(kTipDesk, 0)->PrestigeClaim, kInvestorPrestige);
    EXPECT_GT(tables.GetAdorn(kTipDesk, 1)->TipMaxAllVal, 0);
    // The style that staff depend on must open below 50, half of the prestige in the constant,
    // which leaves room to research it and hire.
    EXPECT_LT(tables.GetHair(kStaffStyle, 0)->PrestigeClaim, kGarbagePrestige / 2);
    EXPECT_EQ(tables.GetEmployee(kWaiter, 0)->SkillVal1, 0);
    for (const Employee& row : *tables.GetEmployees(kPostman)) {
        EXPECT_THAT((std::array{row.WorkTime, row.RestTime}), Each(-1));
        // The two values serve as a lower and an upper bound, so the first must be positive and
        // not exceed the second.
        EXPECT_THAT(row.SkillVal1, AllOf(Gt(0), Le(row.SkillVal2)));
    }
}

/// A player with endless money and no luck, whose only prestige is what decorations and staff grant.
class Buyer {
public:
    explicit Buyer(const Varnik::DataManager& tables) : tables_(tables) {}

    // Goes through the three tables until a whole round buys nothing, since a purchase can open a
    // row in a table that was already passed. Starting before at -1 lets the first round run
    // although purchases_ is 0. It ends because each ladder has a last row.
    void BuyEverythingOpen() {
        for (int before = -1; before != purchases_;) {
            before = purchases_;
            // Worked out once a round, so a yard that opens halfway through counts from the next
            // round.
            const bool hasYard = prestige >= ParseInt(tables_.GetUnlockFunc(0).UnlockClaim);
            Climb(tables_.GetAllAdorns(), adorns, [&](const Adorn& row) {
                return (hasYard || row.Group < kFirstYardDecoration) && Meets(row.PrestigeClaim, row.LetterClaim, "-1");
            });
            Climb(tables_.GetAllHairs(), hairs,
                  [&](const Hair& row) { return Meets(row.PrestigeClaim, row.LetterClaim, row.AdornClaim); });
            // Staff have no prestige claim here: what holds them back is the first level of the
            // staff style and, for some, the yard.
            Climb(tables_.GetAllEmployees(), employees,
                  [&](const Employee& row) { return hairs[kStaffStyle] > 0 && (hasYard || !WorksInYard(row.Group)); });
        }
    }

    // A letter counts as received once the postman has a level, whichever letter it is, and a
    // number below 1 means none is needed. Looking up a decoration adds its group at level 0 if it
    // is missing; a claim on a group that is in no table therefore stays unmet, and the added
    // entry fails the check for level 3.
    bool Meets(int prestigeClaim, int letter, const std::string& decoration) {
        const auto needed = GroupLevel::ParseCondition(decoration);
        return prestige >= prestigeClaim && (letter < 1 || employees[kPostman] > 0) &&
               (!needed || adorns[needed->group] >= needed->level);
    }

    std::map<int, int> adorns, hairs, employees;
    int prestige = 0;

private:
    // A decoration's prestige is on the row of the level it reaches, one above the row it is
    // bought from. That row exists because Climb() skips a ladder at its top. An employee's
    // prestige is on the row bought from.
    int Grant(const Adorn& row) const { return tables_.GetAdorn(row.Group, row.Level + 1)->PrestigeAllVal; }
    int Grant(const Employee& row) const { return row.PrestigeAddition; }
    int Grant(const Hair&) const { return 0; }

    // Buys at most one level per group in a round. The current level is an index into the ladder,
    // so with four rows level 3 is the last and cannot be left.
    void Climb(const auto& groups, std::map<int, int>& levels, auto isOpen) {
        for (const auto& [group, ladder] : groups) {
            // Creates an entry at 0 for a group not seen before. A group that never opens thus
            // stays in the map at 0 and fails the check for the top level, instead of being absent
            // from it.
            int& level = levels[group];
            if (level + 1 == std::ssize(ladder) || !isOpen(ladder[level])) continue;
            // The row is chosen before the level rises, so Grant() receives the row that was paid
            // for.
            prestige += Grant(ladder[level++]);
            ++purchases_;
        }
    }

    const Varnik::DataManager& tables_;
    int purchases_ = 0;
};

TEST_F(ShippedTables, NothingWaitsForItself) {
    // Buyer compares the yard's claim with the prestige, which is right just for claim type 0;
    // another type would make its result meaningless.
    ASSERT_EQ(tables.GetUnlockFunc(0).UnlockClaimType, "0");
    Buyer buyer(tables);
    buyer.BuyEverythingOpen();

    // If two things required each other, or a claim exceeded what can be earned, the buyer would
    // come to a stop with some group below its top level.
    EXPECT_THAT(buyer.adorns, Each(Pair(_, 3)));
    EXPECT_THAT(buyer.hairs, Each(Pair(_, 5)));
    EXPECT_THAT(buyer.employees, Each(Pair(_, 5)));
    EXPECT_THAT(tables.GetAllAdvertise(), Each(Field(&Advertise::PrestigeClaim, Le(buyer.prestige))));
    for (const Customer& row : tables.GetAllCustomer()) {
        EXPECT_TRUE(buyer.Meets(row.UnlockPrestige, row.UnlockLetter, row.UnlockAdorn)) << row.Group;
    }
}

TEST_F(ShippedTables, CustomersReferToWhatExists) {
    std::set<int> skills;
    for (const Customer& row : tables.GetAllCustomer()) {
        SCOPED_TRACE(row.Group);
        // Groups above 2000 are marked by having no style that unlocks them, and the remaining
        // checks do not apply to them.
        const bool isVisitor = row.Group > 2000;
        EXPECT_EQ(row.UnlockHair == -1, isVisitor);
        if (isVisitor) continue;

        EXPECT_TRUE(tables.GetHairs(row.UnlockHair));
        for (const auto& style : Split(row.HairChose, ",.")) EXPECT_TRUE(tables.GetHairs(ParseInt(style)));
        EXPECT_TRUE(row.UnlockLetter == -1 || tables.GetLetter(row.UnlockLetter).Type != 0);
        // The card names a promotion level, but only the prestige is checked.
        EXPECT_TRUE(row.UnlockAdvertise == -1 ||
                    tables.GetAdvertise(row.UnlockAdvertise).PrestigeClaim <= row.UnlockPrestige);
        // A negative skill type has a single placeholder value; a real skill needs exactly two,
        // and a reader of the second would find nothing if it were missing.
        EXPECT_EQ(Split(row.SkillVal).size(), row.SkillTpye < 0 ? 1u : 2u);
        skills.insert(row.SkillTpye);
    }
    EXPECT_THAT(skills, IsSupersetOf({0, 1, 2, 3}));

    for (const auto& [group, tasks] : tables.GetAllAppointmentTask()) EXPECT_TRUE(tables.FindCustomer(group)) << group;
    for (const Advertise& row : tables.GetAllAdvertise()) {
        // Level 1 must be open from the start, and it must be the one level without a claim.
        EXPECT_EQ(row.PrestigeClaim == 0, row.Level == 1);
        for (const auto& group : Split(row.NPC)) EXPECT_TRUE(tables.FindCustomer(ParseInt(group))) << group;
    }
}

// Replays the main tasks in their order and keeps the level each has reached. The chair begins at
// 1, so the first task about it must ask for level 2; asking for 3 would skip a step, and asking
// for 1 would be done already.
TEST_F(ShippedTables, MainTaskLinksNeverSkipALevelOrALock) {
    using enum MainTaskType;
    // The tutorial leaves the player with the first chair and two styles.
    std::map<MainTaskType, std::map<int, int>> levels{{A, {{100, 1}}}, {B, {{100, 1}, {200, 1}}}};
    std::set<MainTaskType> kinds;
    for (const MainTask& task : tables.GetAllMainTasks()) {
        SCOPED_TRACE(task.ID);
        const MainTaskType kind = task.Kind();
        kinds.insert(kind);
        // The other kinds hold a plain count in Finished, not a group with a level.
        if (kind != A && kind != B && kind != D) {
            EXPECT_GT(ParseInt(task.Finished), 0);
            continue;
        }

        const auto [group, level] = GroupLevel::Parse(task.Finished);
        // A group met for the first time starts at 0 and is raised to 1, so its first task must
        // ask for level 1.
        EXPECT_EQ(level, ++levels[kind][group]);
        EXPECT_TRUE(kind != A || tables.GetAdorn(group, level));
        EXPECT_TRUE(kind != B || tables.GetHair(group, level));
        // Hiring also needs an earlier task that researched the staff style, or the link would
        // lead to a lock.
        EXPECT_TRUE(kind != D || (tables.GetEmployee(group, level) && levels[B][kStaffStyle] > 0));
        const bool isInYard = (kind == A && group >= kFirstYardDecoration) || (kind == D && WorksInYard(group));
        // kinds holds what came up to this point, so a task in the yard must come after one of
        // kind G.
        EXPECT_TRUE(!isInYard || kinds.contains(G));
        // Only this task's link leads to the list, where the director's video lock is.
        EXPECT_EQ(task.ID == 41, kind == D && group == kDirector && level == 1);
    }
    EXPECT_THAT(kinds, ElementsAre(A, B, C, D, E, F, G));
}

TEST_F(ShippedTables, DailyTasksCanBeFinishedOnTheirDay) {
    std::set<int> types;
    int onFirstDay = 0;
    for (const DailyTasks* row : tables.GetAllDailysExLast()) {
        SCOPED_TRACE(row->ID);
        types.insert(row->TargetType);
        onFirstDay += row->DayofNum == 1;
        EXPECT_TRUE(row->TargetType == DailyTarget::HaircutOfGroup ? !!tables.FindCustomer(row->Npc) : row->Npc == -1);
        // Praying and producing take place in the yard, which a new player does not have, so such
        // tasks may not appear before day 4.
        const bool needsYard = row->TargetType == DailyTarget::Prayer || row->TargetType == DailyTarget::Production;
        EXPECT_GE(row->DayofNum, needsYard ? 4 : 1);
    }
    // The last row counts claimed tasks and asks for at most 5. Five others on day 1 are therefore
    // enough to finish it on the first day.
    EXPECT_GE(onFirstDay, 5);
    EXPECT_THAT(types, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(tables.GetAllDailys().back().TargetType, DailyTarget::TaskClaimed);
    EXPECT_LE(tables.GetAllDailys().back().Target, 5);
}

TEST_F(ShippedTables, AchievementsRiseTierByTier) {
    for (int group : {100, 200, 300, 400, 500, 600, 700, 900, 1000, 1100, 1200, 1400, 1500}) {
        ASSERT_TRUE(tables.GetAchieves(group)) << group;
        // Types 13 and 14 aim at the level of one decoration or one employee, as the checks below
        // show; the groups listed here must measure something else.
        EXPECT_THAT(tables.GetAchieves(group)->back().TaskType, Not(AnyOf(13, 14))) << group;
    }
    for (const auto& [group, tiers] : tables.GetAllAchieve()) {
        SCOPED_TRACE(group);
        const Achieve& last = tiers.back();
        EXPECT_THAT(tiers, Each(Field(&Achieve::RewardType, last.RewardType)));
        // Two tiers with the same target would be reached at the same moment, so each must ask for
        // more than the one before.
        for (size_t i = 1; i < tiers.size(); ++i) EXPECT_LT(tiers[i - 1].Task, tiers[i].Task);
        EXPECT_TRUE(last.TaskType != 13 || tables.GetAdorn(last.OtherGroup, last.Task));
        EXPECT_TRUE(last.TaskType != 14 || tables.GetEmployee(last.OtherGroup, last.Task));
    }
    // The first style is there from the start, so it never counts as researched.
    EXPECT_LT(tables.GetAchieves(AchieveGroup::HairStyles)->back().Task, std::ssize(tables.GetAllHairs()));
    // Equality is allowed here, unlike for the styles, since no decoration is given at the start.
    EXPECT_LE(tables.GetAchieves(AchieveGroup::Decorations)->back().Task, std::ssize(tables.GetAllAdorns()));
}

TEST_F(ShippedTables, OffersStopAtTheirTopLevel) {
    // These ladders start at level 1, so the number of rows is also the top level.
    for (int group = 100; group <= 600; group += 100) {
        const auto& rows = tables.GetAllAdvertisings().At(group);
        for (int level = 1; level <= std::ssize(rows); ++level) {
            SCOPED_TRACE(GroupLevel({group, level}).Text());
            const Advertising& row = tables.GetAdvertising(group, level);
            // The price of the next level is 0 at the top and nowhere else, which is how the end
            // of the ladder is recognised.
            EXPECT_EQ(row.LvUpdate == 0, level == std::ssize(rows));
            EXPECT_EQ(Split(row.Percent).size(), rows.size());
            EXPECT_EQ(row.AddTime > 0, group == 200 || group == 400);
            for (const auto& rate : Split(row.Rate)) EXPECT_GT(ParseInt(rate), 0);
        }
    }
}

TEST_F(ShippedTables, EveryPrayerWinsSomethingUsable) {
    EXPECT_TRUE(tables.GetProduct(99.0f));
    for (const Product& row : tables.GetAllProducts()) {
        SCOPED_TRACE(row.Group);
        // The group number decides what a prize is: from 2000 on it pays out a currency, from 1000
        // to 1999 it shortens a time and has no level, and below 1000 it is a product with a level
        // and a number of uses.
        if (row.Group >= 2000) {
            EXPECT_THAT(row.CurrencyType, AnyOf(CurrencyCode::Silver, CurrencyCode::Prestige));
            EXPECT_GT(row.MakeCurrency, 0);
        } else {
            EXPECT_EQ(row.CurrencyType, -1);
            EXPECT_TRUE(row.Group < 1000 ? row.Level > 0 && row.UseNum > 0 : row.Level == -1 && row.MinusTime > 0);
        }
    }
}

// Builds the text of every load that can be sent and demands that the letters claim exactly those.
// The order of the products matters, which makes 16 loads of two, 64 of three and "-1" for none,
// 81 in all.
TEST_F(ShippedTables, EveryLoadOfShelfProductsIsAnswered) {
    std::set<std::string> pockets{"-1"};
    for (int a = 100; a <= 400; a += 100) {
        for (int b = 100; b <= 400; b += 100) {
            // A load of two keeps the comma after its second product, as in 100,200, while a load
            // of three ends without one. The claims in the table must be spelled the same way.
            pockets.insert(fmt::format("{},{},", a, b));
            for (int c = 100; c <= 400; c += 100) pockets.insert(fmt::format("{},{},{}", a, b, c));
        }
    }

    std::set<std::string> claims;
    for (const Letter& row : tables.GetAllLetter()) {
        EXPECT_GT(std::min({row.ID, row.Odd1, row.Odd2}), 0) << row.ID;
        // One letter can answer two loads, so both claims are collected.
        claims.insert({row.ProductClaim1, row.ProductClaim2});
    }
    // Equality works in both directions: a load without a letter fails, and so does a claim that
    // no load can produce.
    EXPECT_EQ(claims, pockets);
    // The empty load must be answered by at least one letter of type 0.
    EXPECT_THAT(tables.GetAllLetter(), Contains(AllOf(Field(&Letter::Type, 0), Field(&Letter::ProductClaim1, "-1"))));
}

}  // namespace
}  // namespace testing
