/*
 * Throws coins, prestige and gold on the floor and checks that each pays once, however often it is
 * tapped, collected or stolen. Each test starts with two groups lying there: three coins in "200"
 * and one in "300". Money is measured against the silver held before the test, apart from the
 * coins and flying icons, which may take many more frames to go.
 */
#include "engine/gfx/Screen.h"
#include "engine/ui/Text.h"
#include "playtest/Targets.h"
#include "shell/IconFlyControl.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/drops/SingleDrops.h"

namespace {

struct DropsTest : ShopTest {
    // Group "200" is worth 1 + 20 + 300 = 321. The single coin of "300" is worth more than 32 bits
    // can hold, so a narrowed sum would show.
    DropsTest() {
        for (const int price : {1, 20, 300}) Thrower().ThrowCoin(price, "200", {0, 4}, true);
        Thrower().ThrowCoin(5'000'000'000, "300", {0, 8}, false);
        game.Wait(1);
    }

    static CoinThrower& Thrower() { return *CoinThrower::Instance; }
    static std::vector<DropCoin*> Coins() { return Scene().GetAll<DropCoin>(); }
    static int FlyingIcons() { return static_cast<int>(Scene().GetAll<Varnik::IconFlyControl>().size()); }
    int64_t Earned() const { return Beans().GetPlayerSilver() - silverAtStart; }

    // Initialised before the constructor's body runs, and so before any coin is thrown.
    const int64_t silverAtStart = Beans().GetPlayerSilver();
};

TEST_F(DropsTest, OneCoinCollectsItsWholeGroupOnce) {
    const auto coins = Coins();
    Thrower().RecycleCoin(*coins[1], false);
    // This coin belongs to the group just collected, so the second call must add nothing to the
    // 321.
    Thrower().RecycleCoin(*coins[0], false);
    EXPECT_EQ(Earned(), 321);
    game.Wait(0.8);
    EXPECT_EQ(FlyingIcons(), 3);
    ASSERT_EQ(Coins().size(), 1u);

    // Only the coin of "300" is left to be found, so the random choice is certain.
    Thrower().RecycleCoin(*Thrower().FindRandomCoin(), false);
    EXPECT_EQ(Earned(), 5'000'000'321);
    EXPECT_EQ(Thrower().FindRandomCoin(), nullptr);
    game.Wait(2);
    EXPECT_EQ(FlyingIcons(), 0);
}

// A group this big leaves the floor over several frames; the money and its save do not wait for it.
struct HugeGroupTest : DropsTest {
    static constexpr int kCoins = 600, kPrice = 7;

    HugeGroupTest() {
        for (int i = 0; i < kCoins; ++i) Thrower().ThrowCoin(kPrice, "400", {0, 4}, i % 2 == 0);
        game.Wait(1);
        // The base fixture's four coins lie here too, so the group is picked out by name.
        for (DropCoin* coin : Coins()) {
            if (coin->group == "400") group.push_back(coin);
        }
    }

    // Access is checked against the type named in the call, so going through the base class works
    // even where `DropCoin` does not expose the handler itself.
    static void Tap(DropCoin& coin) { static_cast<engine::Component&>(coin).OnPointerUp(); }

    std::vector<DropCoin*> group;
};

TEST_F(HugeGroupTest, PaysOnceThoughItsCoinsLeaveOverFrames) {
    ASSERT_EQ(group.size(), static_cast<size_t>(kCoins));
    DropCoin& lastToLeave = *group.front();
    const engine::Vec2 lying = lastToLeave.node().Position();
    Tap(*group.back());
    game.Frames(1);
    EXPECT_EQ(Earned(), kPrice * kCoins);
    // The rest of the test needs a coin that is paid for but still on the floor; this makes sure
    // the first of the list is one.
    ASSERT_EQ(lastToLeave.node().Position(), lying) << "it has yet to set off";

    // A tap, a theft and a collection all strike the group while it is leaving. None may pay
    // again, nor cost any of the 600 coins its icon.
    Tap(lastToLeave);
    Thrower().RecycleCoin(lastToLeave, true);
    Thrower().RecycleCoin(*group[kCoins / 2], false);
    EXPECT_FALSE(Thrower().IsCoinGroupExist("400"));
    int icons = FlyingIcons();
    for (int wait = 0; wait < 4; ++wait) {
        game.Wait(0.7);  // One flight, so that each icon is seen once.
        icons += FlyingIcons();
    }
    EXPECT_EQ(icons, kCoins);
    EXPECT_EQ(Earned(), kPrice * kCoins);
    EXPECT_EQ(Coins().size(), 4u) << "only the other groups' coins";
}

TEST_F(HugeGroupTest, IsSavedWhollyInTheFrameOfTheTap) {
    Tap(*group.back());
    game.Frames(1);
    // Only one frame lies between the tap and the crash, so the 600 × 7 = 4200 silver survives
    // only if it was saved by then.
    game.Restart(0, /*crash=*/true);
    EXPECT_EQ(Earned(), kPrice * kCoins);
}

TEST_F(DropsTest, AStolenGroupVanishesUnpaid) {
    DropCoin& coin = *Coins()[0];
    Thrower().RecycleCoin(coin, true);
    // The theft comes first and uses up the whole group, so collecting the same coin afterwards
    // finds nothing to pay.
    Thrower().RecycleCoin(coin, false);
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(Coins().size(), 1u);
    EXPECT_FALSE(Thrower().IsCoinGroupExist("200"));
}

TEST_F(DropsTest, CoinsLandToTheirSideAndTheNearestIsFound) {
    engine::Node& seeker = Scene().AddChild("Seeker");
    seeker.SetPosition({0, 7});
    // The seeker at height 7 is one unit from where "300" was thrown and three from where "200"
    // was. That coin was thrown with `false` as its side, hence the negative x.
    const DropCoin& nearest = *Thrower().FindNearbyCoin(seeker);
    EXPECT_EQ(nearest.group, "300");
    EXPECT_NEAR(nearest.node().Position().x, -1.35, 0.151);
}

TEST_F(DropsTest, PrestigeAndGoldPayOnceForTwoTaps) {
    Thrower().ThrowPrestige(2, {}, true);
    Thrower().ThrowRareCurrency(3, {}, true);
    game.Frames(2);
    engine::Component* drops[] = {Scene().GetAll<DropPrestige>().at(0), Scene().GetAll<DropRareCoin>().at(0)};
    // The taps alternate with no frame between them, so the second on each drop comes before the
    // game has moved on.
    for (engine::Component* drop : {drops[0], drops[1], drops[0], drops[1]}) drop->OnPointerUp();
    EXPECT_EQ(Beans().GetPlayerPrestige(), 2);
    EXPECT_EQ(Beans().GetPlayerGold(), 3);
}

TEST_F(DropsTest, DirectIncomeFliesAnIconAThousandWithinLimits) {
    // 3,000 would give three icons but is raised to the least, 5; 9,000 gives one a thousand;
    // 50,000 is held at the most, 15. The full income is paid in each case, 62,000 in sum.
    for (const auto& [income, icons] : {std::pair{3'000, 5}, {9'000, 9}, {50'000, 15}}) {
        Thrower().CollectDirectFromObject(income, Thrower().node());
        int seen = FlyingIcons();
        for (int wait = 0; wait < 4; ++wait) {
            game.Wait(0.7);  // One flight, so that each icon is seen once.
            seen += FlyingIcons();
        }
        EXPECT_EQ(seen, icons) << income;
    }
    EXPECT_EQ(Earned(), 62'000);
}

TEST_F(DropsTest, AnAmountEarnedByTheEdgeRisesWhollyOnScreen) {
    const engine::Box screen = engine::Screen::SafeArea();
    for (const float x : {-9.f, 0.f, 9.f}) {
        engine::Node& place = Scene().AddChild("Place");
        place.SetPosition({x, 4});
        Thrower().CollectDirectFromObject(1'415'400, place);
        // The newest amount is the last child, so each turn of the loop measures its own label
        // even if earlier ones are still rising.
        const engine::Node& label = *Scene().Require("IncomeTexts").Children().back();
        ASSERT_EQ(label.Require<engine::Text>().GetText(), "+1415400");
        const engine::Box box = playtest::BoxOf(label);
        EXPECT_GE(box.min.x, screen.min.x) << x;
        EXPECT_LE(box.max.x, screen.max.x) << x;
        EXPECT_LT(box.Size().x, 300) << "as wide as its words";
    }
}

}  // namespace
