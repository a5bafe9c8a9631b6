/*
 * Checks how skill strings are read, how a hairstyle is chosen, how owed guests wait for the queue
 * and when a customer type unlocks. The skill and style tests call `CustomerSkills` directly with
 * customers built on the spot. The others set up progress, let game time pass and then look at the
 * result.
 */
#include <set>

#include "data/GroupLevel.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/stations/Server.h"

namespace {

struct CustomerTest : ShopTest {
    static Customer WithSkill(std::string value) { return {.Group = 7, .SkillVal = std::move(value)}; }
    static TouristsManager& Tourists() { return *TouristsManager::Instance; }
    static GuestQueue& Queue() { return *GameContext::ctx->barberServer->queue; }
};

TEST_F(CustomerTest, AChanceHitsOnceMoreInAHundredThanItsNumber) {
    // A chance of n hits n + 1 times in a hundred: 30 gives 31% of 20,000, or 6200, while -1 never
    // hits and 99 always does.
    const std::pair<const char*, int> cases[] = {{"-1,5", 0}, {"0,5", 200}, {"30,5", 6200}, {"99,5", 20'000}};
    for (const auto& [value, expectedHits] : cases) {
        int hits = 0;
        for (int i = 0; i < 20'000; ++i) hits += CustomerSkills::ExtraPrestige(WithSkill(value)) == 5;
        // The remainder is zero for 0 and 20,000, so those two must match exactly; the others get
        // 150 hits of slack for chance.
        EXPECT_NEAR(hits, expectedHits, expectedHits % 20'000 ? 150 : 0) << value;
    }
}

TEST_F(CustomerTest, SkillsChangePriceAndTimeUnlessTheyCannotBeRead) {
    EXPECT_EQ(CustomerSkills::Multiple(WithSkill("99,3"), 3'000'000'000), 9'000'000'000);
    // 60 percent faster divides the time by 1.6, so 16 becomes 10.
    EXPECT_FLOAT_EQ(CustomerSkills::RepeatAndSpeedUp(WithSkill("0,60"), 16).second, 10);
    EXPECT_EQ(CustomerSkills::Multiple(WithSkill("-1"), 50), 50);  // A miss never reads the amount.

    EXPECT_EQ(CustomerSkills::Multiple(WithSkill("99"), 50), 50);
    EXPECT_EQ(CustomerSkills::RepeatAndSpeedUp(WithSkill("1,fast"), 16), std::pair(0, 16.0f));
    EXPECT_EQ(CustomerSkills::ExtraRareCurrency(WithSkill("")), 0);
    // One error for each of the three values just above that cannot be read; each of those calls
    // leaves its result as if there were no skill.
    expectedErrors = 3;
}

TEST_F(CustomerTest, AStyleIsChosenAmongTheResearchedFavourites) {
    Beans().SetHairLv(300, 1);
    Beans().SetHairLv(400, 1);
    const auto choices = [](const char* favourites) {
        std::set<int> chosen;
        for (int i = 0; i < 100; ++i) chosen.insert(CustomerSkills::ChooseHairstyle({.HairChose = favourites}));
        return chosen;
    };
    // Both separators count. 200 drops out because it is not researched, while 100 is there
    // without being set here.
    EXPECT_THAT(choices("100.200,300"), testing::ElementsAre(100, 300));
    EXPECT_THAT(choices("-1"), testing::ElementsAre(100, 300, 400));
    EXPECT_THAT(choices("200"), testing::ElementsAre(0));
}

TEST_F(CustomerTest, BonusCustomersWaitForRoomInTheQueue) {
    Tourists().AddBonusGuest(20);
    game.Wait(4.5);
    EXPECT_EQ(Queue().QueueCount(), 4);
    game.Wait(60);
    EXPECT_EQ(Queue().QueueCount(), Queue().Capacity);

    // Guests who found no room stay owed. With the queue full, three advertising periods must add
    // exactly three to them.
    const int owed = Tourists().bonusGuestAmount;
    EXPECT_GT(owed, 10);
    ProlongBuff(200);
    Beans().SetAdvertisingCustomOpne(200, true);
    game.Wait(3 * Tables().GetAdvertising(200, 1).AddTime);
    EXPECT_EQ(Tourists().bonusGuestAmount, owed + 3);
}

TEST_F(CustomerTest, ATypeIsUnlockedOnceAllItsConditionsHold) {
    const Customer& granny = Tables().GetCustomer(300);
    const GroupLevel adorn = GroupLevel::Parse(granny.UnlockAdorn);
    const auto isUnlockedWith = [&](int hairLevel, int adornLevel, int64_t prestige) {
        Beans().SetHairLv(granny.UnlockHair, hairLevel);
        Beans().SetAdornLv(adorn.group, adornLevel);
        // Prestige can only be added to, so the difference to the wanted total is given.
        Beans().AddPlayerPrestige(prestige - Beans().GetPlayerPrestige());
        game.Wait(10);
        return Beans().GetCustomerUnlock(granny.Group);
    };
    // Each of the first three tries falls one step short in a single condition. The type must
    // still be locked for each of them, so the full set comes last.
    EXPECT_FALSE(isUnlockedWith(0, adorn.level, granny.UnlockPrestige));
    EXPECT_FALSE(isUnlockedWith(1, adorn.level - 1, granny.UnlockPrestige));
    EXPECT_FALSE(isUnlockedWith(1, adorn.level, granny.UnlockPrestige - 1));
    EXPECT_TRUE(isUnlockedWith(1, adorn.level, granny.UnlockPrestige));
}

}  // namespace
