/*
 * Checks the player's state: what a new save holds, what a change announces and stores, and what
 * is left after a restart. A test builds the managers with Start, changes something, and often
 * calls Start again, after which only saved values remain. Time adds up over the calls and begins
 * at 10:00 on 5 January, so Start(13h) and then Start(1h) reach midnight. Loading raises events of
 * its own, so a test that compares an exact list first calls TakeEvents to drop them.
 */
#include <set>

#include "DataTest.h"

using namespace std::chrono_literals;
using namespace testing;
using engine::Clock;

using PlayerState = DataTest;

// Both passes make the same checks; the changes that end the first pass are what the second must
// find gone.
TEST_F(PlayerState, ANewGameAndAWipedOneComeFromTheTables) {
    Start();
    for (const char* run : {"new", "wiped"}) {
        SCOPED_TRACE(run);
        EXPECT_EQ(state->GetPlayerSilver(), 200);
        EXPECT_EQ(state->GetPlayerLoginDays(), 1);
        EXPECT_EQ(state->GetAdornLv(100), 0);
        EXPECT_EQ(state->GetAdornLv(800), 1);
        EXPECT_EQ(Stored("Hair"), R"({"100":{"HairGroup":100,"HairLevel":1},"200":{"HairGroup":200,"HairLevel":0}})");
        EXPECT_THAT(state->GetUnlockedCustomers(), ElementsAre(100));
        EXPECT_TRUE(state->GetEmployeeADLock(1000));
        EXPECT_FALSE(state->GetEmployeeADLock(800));
        EXPECT_EQ(state->GetAdvertiseLV(), 1);
        EXPECT_EQ(state->GetPostManPocket(), "empty");
        EXPECT_EQ(state->GetProductUsedNum(0), -1);
        EXPECT_EQ(Stored("DailyTaskTime"), "01/05/2026 00:00:00");

        state->AddPlayerSilver(50);
        state->SetAdornLv(100, 1);
        state->SetCustomerUnlock(200, true);
        state->AddProductToPlatform(0, {});
        // Emptying the store leaves the live manager as it was, so ReLoadBean has to follow for
        // the getters to show a new game.
        engine::Preferences::DeleteAll();
        state->ReLoadBean();
    }
    // Each pass earned 50 silver, so 2 x 50 = 100 counts towards the first tier of 1000. The 200
    // silver given at the start do not count.
    EXPECT_EQ(achievements->GetAchieveProgressTxt(100), "100/1000") << "achievements outlive the wipe";
}

TEST_F(PlayerState, SpendingIsExactAndEarningNeverWraps) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    Start();
    TakeEvents();
    EXPECT_FALSE(state->AddPlayerSilver(-201));
    // This is the lowest int64, which has no positive counterpart, so a check that negates the
    // amount would overflow.
    EXPECT_FALSE(state->AddPlayerGold(-kMost - 1));
    EXPECT_FALSE(state->AddPlayerCurrency(3, 1));
    EXPECT_TRUE(state->AddPlayerCurrency(CurrencyCode::Silver, -200));
    // One event in all: the three refused calls announce nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("PlayerSilver 0"));

    // The second round would overflow, and must stop at the largest value instead.
    for (int twice = 0; twice < 2; ++twice) {
        state->AddPlayerPrestige(kMost);
        state->AddPlayerSilver(kMost);
    }
    EXPECT_EQ(TakeEvents().back(), "PlayerSilver 9223372036854775807");
    // The store gets a lower ceiling than the running game, which goes on holding the full amount.
    EXPECT_EQ(Stored("PlayerSilver"), "999999999999");
    EXPECT_EQ(state->GetPlayerPrestige(), kMost);
    // Progress is counted in an int and stops at its largest value. Prestige was raised before the
    // silver and is past 35, so the daily task counted it too.
    EXPECT_EQ(achievements->GetAchieveProgressTxt(100), "2147483647/1000");
    EXPECT_EQ(state->GetDailyTaskFinishValue(1), 2147483647);
}

TEST_F(PlayerState, ALoginDayLastsTwentyFourHours) {
    // Each time is added to the one before: the starts lie 0, 23, 25, 99 and -101 hours from the
    // first. At 99 hours four full days have passed, which makes day 5, and a clock set back
    // neither lowers the day nor begins a new one.
    const std::tuple<engine::TimeSpan, int, bool> starts[] = {
        {0h, 1, true}, {23h, 1, false}, {2h, 2, true}, {74h, 5, true}, {-200h, 5, false}};
    for (const auto& [later, day, isNew] : starts) {
        Start(later);
        EXPECT_EQ(state->GetPlayerLoginDays(), day);
        EXPECT_EQ(state->GetplayerNewDay(), isNew) << day;
    }
}

TEST_F(PlayerState, ALevelIsAnnouncedAndThenNotified) {
    Start();
    TakeEvents();
    state->SetAdornLv(100, 2);
    EXPECT_EQ(lastBody.As<const Adorn*>()->Name, "fine");
    state->SetHairLv(200, 1);
    // A hair level sends a body of another type, and asking for the wrong type gives null.
    EXPECT_EQ(lastBody.As<const Adorn*>(), nullptr);
    state->SetEmployeeLv(800, 1);
    state->SetEmployeeADLock(1000, false);
    // No table has group 999, so the call changes nothing and adds no event to the list below.
    state->SetAdornLv(999, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("Adorn 100,2", "UpgradeAdorn adorn", "Hair 200,1", "UnlockHair Hair",
                                          "Employee 800,1", "UnlockEmpolyee employee", "EmployeeADLock 1000,False"));
    Start();
    EXPECT_THAT(TakeEvents(),
                IsSupersetOf({"Adorn 100,2", "Hair 200,1", "Employee 800,1", "EmployeeADLock 1000,False"}));
    // An unknown group is answered differently by kind: -1 for a hair, an exception for an
    // employee.
    EXPECT_EQ(state->GetHairLv(999), -1);
    EXPECT_THROW(state->GetEmployeeLv(999), NotFoundKeyException);
}

TEST_F(PlayerState, WhatWasPaidForIsSavedAtOnce) {
    Start();
    // Slot 0 needs a product for the last two changes, and the removal comes last because it takes
    // that product away.
    state->AddProductToPlatform(0, {});
    const auto soon = Clock::Now() + 1h;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"Adorn", [&] { state->SetAdornProductTime(100, soon); }},
        {"Adorn", [&] { state->SetParyTime(); }},
        {"DailyTask", [&] { state->SetDailyTaskFinishGeted(1, true); }},
        {"ADLevel", [&] { state->SetShowTime(200, soon); }},
        {"ADLevel", [&] { state->SetAdvertisingEarningsHair(200, true); }},
        {"ADLevel", [&] { state->SetAdvertisingLV(200, 2); }},
        {"ProductBean", [&] { state->AddProductUsedNum(0, 1, 3); }},
        {"ProductBean", [&] { state->RemoveProductInPlatform(0); }},
    };
    // The store is read right after each change, with no restart or later save between, so a
    // change that is merely held in memory fails here.
    for (const auto& [key, change] : changes) {
        const std::string before = Stored(key);
        change();
        EXPECT_NE(Stored(key), before) << key;
    }
}

TEST_F(PlayerState, DailyTasksCountFromPrestige35AndLastADay) {
    Start();
    EXPECT_THAT(KeysOf(state->GetTodayTaskBean()), UnorderedElementsAre(1, 2, 3, 4, 5, 9));
    EXPECT_EQ(state->GetTodayTaskBean().Last().first, 9);
    // At prestige 34 the 500 silver are not counted. From 35 on 100 and 1 are, which gives 101,
    // the last one after the reward was claimed.
    state->AddPlayerPrestige(34);
    state->AddPlayerSilver(500);
    state->AddPlayerPrestige(1);
    state->AddPlayerSilver(100);
    state->SetDailyTaskFinishGeted(1, true);
    state->AddPlayerSilver(1);
    // Task 2 asks for customer group 200, so the haircut of group 100 is passed over and the value
    // is 1.
    state->AddDailyTaskFinishValue(DailyTarget::HaircutOfGroup, 1, 100);
    state->AddDailyTaskFinishValue(DailyTarget::HaircutOfGroup, 1, 200);

    Start(13h);
    EXPECT_EQ(state->GetDailyTaskFinishValue(1), 101);
    EXPECT_TRUE(state->GetDailyTaskFinish(1) && state->GetDailyTaskFinishGeted(1));
    EXPECT_EQ(state->GetDailyTaskFinishValue(2), 1);
    Start(1h);
    EXPECT_EQ(state->GetDailyTaskFinishValue(1), 0) << "the first draw lasts until midnight";
    EXPECT_EQ(state->DailyTaskTime(), Clock::Now());
}

// Task 5 waits for day 2, so day 1 has five candidates, one short of a draw, and gets none. After
// 25 hours it is login day 2 and all six are drawn.
TEST_F(PlayerState, TooFewDailyTasksMeanNone) {
    WriteTable<::DailyTasks>(R"({"ID": 1}, {"ID": 2}, {"ID": 3}, {"ID": 4}, {"ID": 5, "DayofNum": 2}, {"ID": 9})");
    Start();
    EXPECT_TRUE(state->GetTodayTaskBean().empty());
    Start(25h);
    EXPECT_EQ(state->GetTodayTaskBean().size(), 6u);
}

TEST_F(PlayerState, MainTasksFinishByTheirOwnKind) {
    Start();
    // Reports one step of the given kind, then marks the finished tasks by ID: "---x" means that
    // only task 3 is done.
    const auto finishedAfter = [&](MainTaskType kind) {
        state->AddMainTaskProgress(1, kind);
        std::string marks;
        for (int id = 0; id < 4; ++id) marks += state->GetMainTaskFinish(id) ? 'x' : '-';
        return marks;
    };
    state->SetAdornLv(100, 1);
    state->SetHairLv(200, 1);
    state->SetEmployeeLv(800, 1);
    // Adorn 100 is at level 1 and task 0 wants 2. The other levels are already reached, but their
    // tasks finish only once their own kind is reported.
    EXPECT_EQ(finishedAfter(MainTaskType::A), "----");
    EXPECT_EQ(finishedAfter(MainTaskType::F), "----");
    EXPECT_EQ(finishedAfter(MainTaskType::D), "---x");
    EXPECT_EQ(finishedAfter(MainTaskType::B), "--xx");
    // Task 1 wants two steps of F, and this is the second.
    EXPECT_EQ(finishedAfter(MainTaskType::F), "-xxx");
    state->SetAdornLv(100, 2);
    EXPECT_EQ(finishedAfter(MainTaskType::A), "xxxx");
}

TEST_F(PlayerState, AReservationRunsFinishesAndIsReset) {
    Start();
    // The getter returns a reference, so this writes into the manager's own record.
    state->GetAppointmentTaskBean(2) = {100, 2, true, true, Clock::Now() + 1h};
    EXPECT_FALSE(state->GetRunningAppointmentTaskBeans().empty());
    EXPECT_THAT(state->GetFinishedAppointmentTaskBeans(), IsEmpty());
    // The clock now stands exactly on the finish time, which already counts as finished.
    clock.Shift(1h);
    EXPECT_THAT(state->GetFinishedAppointmentTaskBeans(), ElementsAre(state->GetRunningAppointmentTaskBean(100, 2)));
    state->ResetAppointment(2);
    EXPECT_THROW(state->GetRunningAppointmentTaskBean(2), NotFoundKeyException);
}

TEST_F(PlayerState, OffersLevelUpAndTheirBuffsRunOut) {
    Start();
    state->SetAdvertisingCustomOpne(200, true);
    state->SetShowTime(200, Clock::Now() + 1h);
    // Level 1 needs two videos: the first is counted, the second raises the level and resets the
    // count. Level 2 is the last, so a third changes nothing.
    for (const auto& [level, videos] : {std::pair{1, 1}, {2, 0}, {2, 0}}) {
        state->AddAdvertisingClick(200, 1);
        EXPECT_EQ(std::pair(state->GetAdvertisingLV(200), state->GetAdvertisingClick(200)), std::pair(level, videos));
    }
    Start(59min);
    EXPECT_TRUE(state->GetAdvertisingCustomOpne(200));
    // 59 minutes and 1 minute make the full hour, and the buff is over at that very moment.
    Start(1min);
    EXPECT_FALSE(state->GetAdvertisingCustomOpne(200));
    EXPECT_EQ(state->GetAdvertisingLV(200), 2);
}

TEST_F(PlayerState, BagAndShelfKeepTheirLimits) {
    Start();
    TakeEvents();
    EXPECT_TRUE(state->AddBagBeanNumByProduct(100, 1, 2));
    EXPECT_THAT(TakeEvents(), ElementsAre("Bag 0"));
    // Two are held, so taking three is refused whole; adding the largest int is accepted and cut
    // to 9999.
    EXPECT_FALSE(state->AddBagBeanNum(100, 1, -3, 0));
    EXPECT_TRUE(state->AddBagBeanNum(100, 1, std::numeric_limits<int>::max(), 0));
    EXPECT_EQ(state->GetBagBeanNum(100, 1), 9999);

    EXPECT_TRUE(state->AddProductToPlatform(2, tables->GetProduct(100, 1)));
    EXPECT_FALSE(state->AddProductToPlatform(2, {}));
    EXPECT_TRUE(state->AddProductUsedNum(2, 1, 2));
    // The product is good for 3 uses and 2 are spent, so this uses it up: the answer is false and
    // the shelf is empty.
    EXPECT_FALSE(state->AddProductUsedNum(2, 1, 2));
    EXPECT_THAT(state->GetAllProductBeans(), IsEmpty());
}

TEST_F(PlayerState, FreePrayersComeFirstAndReturnWithANewDay) {
    Start();
    EXPECT_FALSE(state->GetPrayContext());
    state->SetAdornLv(2500, 1);
    state->SetParyContext({ParyContext::kFree, 1});
    EXPECT_THAT(*state->GetPrayContext(), FieldsAre(0, 1, 3));
    state->SetParyContext({ParyContext::kFree, 0});
    state->SetParyContext({ParyContext::kVideo, 1});
    state->SetParyTime();
    // It is 09:00 on 6 January, past midnight but not yet 24 hours on, so the player still has the
    // one video prayer left. An hour later the three free ones are back.
    Start(23h);
    EXPECT_THAT(*state->GetPrayContext(), FieldsAre(1, 1, 2));
    EXPECT_EQ(engine::IsoText(state->GetParyTime()), "2026-01-06T00:00:00");
    Start(1h);
    EXPECT_THAT(*state->GetPrayContext(), FieldsAre(0, 3, 3));
}

TEST_F(PlayerState, LettersAnswerWhatThePostmanCarries) {
    Start();
    const auto brought = [&](std::string_view pocket) {
        std::set<int> ids;  // 0 for no letter.
        // With 200 trips, a letter that can come at all is all but sure to turn up, so an ID
        // missing from the set was not on offer.
        for (int trip = 0; trip < 200; ++trip) {
            const Letter* letter = state->RandomLetter(pocket);
            ids.insert(letter ? letter->ID : 0);
        }
        return ids;
    };
    EXPECT_THAT(brought("empty"), ElementsAre(0, 1));
    EXPECT_THAT(brought("100,200"), ElementsAre(0, 1));
    // The comma at the end is part of the match: without it, as above, the same products bring
    // only what an empty pocket does. "1,2,3" fits letter 3, but by the claim whose odds are 0.
    EXPECT_THAT(brought("100,200,"), ElementsAre(2, 3));
    EXPECT_THAT(brought("1,2,3"), ElementsAre(0));
    state->SetHadLetter(2);
    EXPECT_THAT(brought("100,200,"), ElementsAre(3));
    // Once a letter has been had, the empty pocket no longer comes back without one.
    EXPECT_THAT(brought("empty"), ElementsAre(1));
}

TEST_F(PlayerState, WhatThePostmanCarriesGoesBackToTheBagAsItLeft) {
    constexpr int kWell = Varnik::BagBean::kFromWell, kMade = Varnik::BagBean::kFromProduction;
    Start();
    state->SetPostManPocket("100,100,1000", {{100, 2, kWell}, {100, 1, kMade}, {1000, -1, kWell}});
    Start();
    TakeEvents();
    EXPECT_TRUE(state->ReturnPostManPocket());
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "nothing was made";
    EXPECT_EQ(state->GetPostManPocket(), "empty");
    EXPECT_FALSE(state->ReturnPostManPocket()) << "nothing is given back twice";
    // This restart shows that the return itself was saved, both the emptied load and the refilled
    // bag.
    Start();
    EXPECT_THAT(state->GetPostManLoad(), IsEmpty());
    for (const auto& [group, level, area] : {std::tuple{100, 1, kMade}, {100, 2, kWell}, {1000, -1, kWell}}) {
        SCOPED_TRACE(group * 10 + level);
        EXPECT_EQ(state->GetBagBeanNum(group, level), 1);
        EXPECT_EQ(state->GetBagBean(group, level).ProducingArea, area);
    }
}

TEST_F(PlayerState, APocketSavedWithoutItsProductsGivesBackTheirFirstLevels) {
    // Only the groups are stored here, so levels come from the first row of each: 1 for group 100
    // and -1 for group 1000.
    engine::Preferences::SetString("PostManPocket", "100,1000,");
    Start();
    EXPECT_TRUE(state->ReturnPostManPocket());
    EXPECT_EQ(state->GetBagBeanNum(100, 1), 1);
    EXPECT_EQ(state->GetBagBeanNum(100, 2), 0);
    EXPECT_EQ(state->GetBagBeanNum(1000, -1), 1);

    // The pocket names three products, but the load decides: it lists two, and group 700 is in no
    // table, so one is left and the log mentions the loss.
    engine::Preferences::SetString("PostManPocket", "100,100,100");
    engine::Preferences::SetString(
        "PostManLoad",
        R"([{"ItemGroup":100,"ItemLv":2,"ProducingArea":0},{"ItemGroup":700,"ItemLv":1,"ProducingArea":0}])");
    Start();
    EXPECT_THAT(state->GetPostManLoad(), ElementsAre(FieldsAre(100, 2, 0))) << "a product that is gone stays gone";
    EXPECT_THAT(log.Take(), Contains(Field(&engine::log::Line::text, HasSubstr("PostManLoad"))));
}

TEST_F(PlayerState, AchievementTiersAreClaimedInOrder) {
    Start();
    state->AddPlayerSilver(600);
    EXPECT_FALSE(achievements->CanGetReward(100));
    EXPECT_FLOAT_EQ(achievements->GetAchieveFillAmount(100), 0.6f);
    // 600 and 4400 make 5000, which reaches both tiers at once, yet they are claimed one by one: 2
    // gold, then 4.
    state->AddPlayerSilver(4400);
    EXPECT_EQ(achievements->GetAchieveGroupFinishNum(100), 2);
    EXPECT_THAT(achievements->GetRewarde(100), FieldsAre(CurrencyCode::Gold, 2));
    // A restart between the claims shows that the first was saved and is not paid again.
    Start();
    EXPECT_THAT(achievements->GetRewarde(100), FieldsAre(CurrencyCode::Gold, 4));
    EXPECT_FALSE(achievements->CanGetReward(100));
    EXPECT_EQ(achievements->GetAchieveInfor(100), "Earn 5000");
    EXPECT_THROW(achievements->GetRewarde(100), std::out_of_range);
}

TEST_F(PlayerState, LevelAchievementsFollowTheirOwnGroupOnly) {
    Start();
    state->SetAdornLv(100, 2);
    // Neither call may count: the first gives a bare number to an achievement that follows a
    // level, the second names another group. Only the call for group 100 takes up its level 2.
    AchieveManager::UpdateAchieve(1600, 5);
    AchieveManager::UpdateAchieveAdornEx(800);
    EXPECT_EQ(achievements->GetAchieveFinishNum(), 0);
    EXPECT_FALSE(achievements->HasRewardWaiting());
    AchieveManager::UpdateAchieveAdornEx(100);
    EXPECT_EQ(achievements->GetAchieveProgressTxt(1600), "2/2");
    state->SetEmployeeLv(800, 1);
    AchieveManager::UpdateAchieveEmployee(800);
    EXPECT_EQ(achievements->GetAchieveFinishNum(), 2);
    EXPECT_TRUE(achievements->HasRewardWaiting());
}
