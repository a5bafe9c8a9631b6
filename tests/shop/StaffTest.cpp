#include "ShopTest.h"
#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/time/Tween.h"
#include "shell/guide/GuideManager.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/garbage/Garbage.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/markers/HaircutProgressbar.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/visitors/CharacterEntrepreneur.h"
#include "shop/visitors/CharacterGangster.h"
#include "shop/visitors/XuanchuanQiQiuRen.h"

using namespace std::chrono_literals;
using engine::Clock;

namespace {

constexpr int kCashier = 100, kCleaner = 200, kWaiter = 300, kGuard = 400, kApprentice = 600, kDirector = 1000;

class StaffTest : public ShopTest {
protected:
    static IEmpolyee& Member(int group) { return *EmployeeManager::Instance->FindEmployee(group); }
    static std::string_view ClipOf(int group) { return Member(group).node().Require<engine::Rig>().CurrentClip(); }
    /// The group's first level, to be changed for the length of a test.
    static Employee& FirstLevel(int group) { return const_cast<Employee&>(*Tables().GetEmployee(group, 1)); }

    static IEmpolyee& Hire(int group) {
        Beans().SetEmployeeLv(group, 1);
        return Member(group);
    }

    static IEmpolyee& Hire(int group, int workTime, int restTime) {
        FirstLevel(group).WorkTime = workTime;
        FirstLevel(group).RestTime = restTime;
        return Hire(group);
    }

    std::optional<double> UntilSwitched(const IEmpolyee& e, double limit) {
        return game.Until(limit, [&e, was = e.IsWorking()] { return e.IsWorking() != was; });
    }

    /// Throws a coin of 30 from `from` and gives it once it is on its way down.
    const DropCoin& Throw(engine::Vec2 from) {
        CoinThrower::Instance->ThrowCoin(30, "200", from, true);
        game.Frames(1);
        return *CoinThrower::Instance->FindRandomCoin();
    }

    /// Whether the cashier, by her legs, sets out for `coin` within a second.
    bool SetsOutFor(const PathAgent& legs, const DropCoin& coin) {
        return game.Until(1, [&] { return engine::Distance(legs.destination, coin.LandingPoint()) < 2; }).has_value();
    }

    Garbage& WaitForGarbage() {
        Beans().AddPlayerPrestige(100);
        game.Until(6, [] { return !GarbageManager::Instance->garbages.empty(); });
        Beans().AddPlayerPrestige(-100);
        engine::tween::Kill(GarbageManager::Instance->garbages.at(0)->node());
        return *GarbageManager::Instance->garbages.at(0);
    }
};

auto About(double seconds, double within) { return testing::Optional(testing::DoubleNear(seconds, within)); }

TEST_F(StaffTest, WorkAndRestAlternateAndAreSaved) {
    const IEmpolyee& waiter = Hire(kWaiter, 60, 30);
    EXPECT_THAT(UntilSwitched(waiter, 100), About(60.5, 0.6));
    EXPECT_EQ(Beans().GetEmployeeState(kWaiter), 0);
    EXPECT_EQ(Beans().GetEmployeeDueTime(kWaiter), Clock::Now() + 30s);
    EXPECT_THAT(UntilSwitched(waiter, 100), About(30.5, 0.6));
    EXPECT_EQ(Beans().GetEmployeeState(kWaiter), 1);
}

TEST_F(StaffTest, ARestWithoutLengthEndsAtTheNextTick) {
    const IEmpolyee& waiter = Hire(kWaiter, 5, -1);
    ASSERT_TRUE(UntilSwitched(waiter, 7));
    EXPECT_THAT(UntilSwitched(waiter, 7), About(1, 0.1));
}

TEST_F(StaffTest, WorkWithoutLengthFollowsTheSavedRestAndNeverEnds) {
    IEmpolyee& waiter = Hire(kWaiter, -1, 20);
    EmployeeManager::Instance->EmployeeRest(waiter);
    EXPECT_THAT(UntilSwitched(waiter, 30), About(20.5, 0.6));
    EXPECT_FALSE(UntilSwitched(waiter, 60));
    EXPECT_EQ(Beans().GetEmployeeState(kWaiter), 0);
}

TEST_F(StaffTest, ARestThatBeginsAsAPoseEndsIsNotUndoneByIt) {
    IEmpolyee& director = Hire(kDirector);
    ASSERT_TRUE(game.Until(30, [] { return ClipOf(kDirector) == "shuashuai"; }));
    EmployeeManager::Instance->EmployeeRest(director);
    director.node().Require<engine::Rig>().Advance(10);
    EXPECT_FALSE(director.IsWorking());
}

TEST_F(StaffTest, ACollectorCalledBackOnTheWayToTheBenchStaysOnItsFeet) {
    IEmpolyee& cleaner = Hire(kCleaner);
    cleaner.node().SetPosition({0, 4});
    EmployeeManager::Instance->EmployeeRest(cleaner);
    game.Wait(1);
    EmployeeManager::Instance->EmployeeWork(cleaner);
    game.Wait(30);
    EXPECT_EQ(ClipOf(kCleaner), "daiji");
}

TEST_F(StaffTest, TheCashierPaysAGroupOnceEvenIfItIsTakenFromUnderHer) {
    const int64_t before = Beans().GetPlayerSilver();
    CoinThrower& coins = *CoinThrower::Instance;
    coins.ThrowCoin(7, "100", {-6, 6}, true);
    coins.ThrowCoin(30, "200", {0, 4}, true);
    coins.ThrowCoin(500, "200", {4, 4}, true);
    Hire(kCashier);

    ASSERT_TRUE(game.Until(10, [] { return ClipOf(kCashier) == "shouqian"; }));
    coins.CollectCoinGroup("100");
    ASSERT_TRUE(game.Until(20, [&] { return Beans().GetPlayerSilver() > before + 7; }));
    EXPECT_EQ(Beans().GetPlayerSilver(), before + 537);
}

// She stops a little short of it, on the chair's side, so that she stands clear of the next chair's stylist.
TEST_F(StaffTest, TheCashierMeetsACoinWhereItWillLieNotAtTheChairItLeaptFrom) {
    const engine::Vec2 chair{0, 4};
    const DropCoin& coin = Throw(chair);
    ASSERT_FALSE(coin.IsLying());
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();

    ASSERT_TRUE(game.Until(0.5, [&] { return engine::Length(legs.destination - chair) < 2; }));
    EXPECT_FALSE(coin.IsLying());
    EXPECT_GT(engine::Length(coin.LandingPoint() - chair), 1);
    const engine::Vec2 reach = Member(kCashier).node().Require<engine::Collider>().offset;
    EXPECT_LT(engine::Length(legs.destination + reach - (coin.LandingPoint() - engine::Vec2{0.3f, 0})), 1e-3f);
}

// A seat's coin is thrown as its customer gets up, who then walks off past it with the stylist: she lets it lie until
// they have gone on, and takes it all the same from one who lingers by it.
TEST_F(StaffTest, TheCashierLetsASeatsCoinLieUntilTheCustomerWhoPaidItHasGoneOn) {
    const engine::Vec2 seat{0, 4};
    Hire(kCashier).node().SetPosition(seat - engine::Vec2{0, 1.5f});
    for (const bool payerLeaves : {true, false}) {
        SCOPED_TRACE(payerLeaves ? "the payer walks off" : "the payer lingers");
        Tourist& payer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), seat);
        payer.character->SetDestination(seat);
        const int64_t before = Beans().GetPlayerSilver();
        DropCoin& coin = CoinThrower::Instance->ThrowCoin(30, "200", seat, true);
        coin.payer = engine::Ref<const engine::Node>(payer.node());
        const auto paid = [&] { return Beans().GetPlayerSilver() == before + 30; };

        EXPECT_FALSE(game.Until(3, paid)) << "she took it while the payer stood by it";
        if (payerLeaves) payer.character->SetDestination(Scene().Require("Areas/Street").Position());
        EXPECT_TRUE(game.Until(20, paid));
        payer.node().Destroy();
    }
}

// Soon after a coin is thrown she lets it lie while anyone walks about it, as those of the next chairs who come and go
// there, and takes it once they have gone on.
TEST_F(StaffTest, TheCashierLetsAFreshCoinLieWhileAnyoneWalksAboutIt) {
    const engine::Vec2 spot{0, 4};
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    Member(kCashier).node().SetPosition(spot - engine::Vec2{0, 1.5f});
    Tourist& passer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"),
                                                             spot + engine::Vec2{-3, 0.5f});
    passer.character->SetDestination(spot + engine::Vec2{3, 0.5f});
    const int64_t before = Beans().GetPlayerSilver();
    const DropCoin& coin = Throw(spot);
    const auto setOut = [&] { return engine::Distance(legs.destination, coin.LandingPoint()) < 2; };

    EXPECT_FALSE(game.Until(3, setOut)) << "she set out for it while someone walked by it";
    EXPECT_TRUE(game.Until(10, [&] { return Beans().GetPlayerSilver() == before + 30; }))
        << "she takes it once they stand";
    passer.node().Destroy();
}

// Behind a bench of the waiting room both the spot short of a coin and the one below it lie in the bench's footprint.
TEST_F(StaffTest, TheCashierReachesForACoinBehindFurnitureFromClearFloor) {
    const engine::Box box = WaitingRoomBench();
    const DropCoin& coin = Throw({box.min.x + 0.4f, box.max.y + 0.05f});
    const engine::Vec2 reach = Member(kCashier).node().Require<engine::Collider>().offset;
    ASSERT_TRUE(InFurniture(coin.LandingPoint() - reach));
    ASSERT_TRUE(InFurniture(coin.LandingPoint() - engine::Vec2{0.3f, 0} - reach));

    const int64_t before = Beans().GetPlayerSilver();
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    EXPECT_FALSE(InFurniture(legs.destination)) << legs.destination.x << " " << legs.destination.y;
    EXPECT_TRUE(game.Until(60, [&] { return Beans().GetPlayerSilver() == before + 30; }));
}

TEST_F(StaffTest, TheCashierReachesForACoinFromAShoulderBesideWhoeverStandsOnHerSpot) {
    const DropCoin& coin = Throw({0, 4});
    const engine::Vec2 reach = Member(kCashier).node().Require<engine::Collider>().offset;
    const engine::Vec2 spot = coin.LandingPoint() - engine::Vec2{0.3f, 0} - reach;
    Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), spot);
    customer.character->SetDestination(spot);
    game.Wait(0.5);

    const int64_t before = Beans().GetPlayerSilver();
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    EXPECT_FALSE(Crowds(legs.destination, customer.node().Position()))
        << legs.destination.x << " " << legs.destination.y;
    EXPECT_TRUE(game.Until(60, [&] { return Beans().GetPlayerSilver() == before + 30; }));
}

// Someone who comes to stand on her spot after she set out, as a customer who stands aside by an arch while she comes
// up it, is not stood on: she reaches for the coin from beside them, or where nothing else reaches it, as in the corner
// by the nail table and the arch, waits until they have gone.
TEST_F(StaffTest, TheCashierNeverStopsOnWhoeverCameToStandOnHerSpotOnHerWay) {
    const engine::Vec2 nailTable = Scene().Require("Nails/NailTable/Guest").Position();
    const std::pair<const char*, engine::Vec2> coins[] = {{"on open floor", {0, 4}}, {"by the nail table", nailTable}};
    const engine::Node& cashier = Hire(kCashier).node();
    const PathAgent& legs = cashier.Require<PathAgent>();
    for (const auto& [where, from] : coins) {
        SCOPED_TRACE(where);
        const DropCoin& coin = Throw(from);
        const int64_t before = Beans().GetPlayerSilver();
        ASSERT_TRUE(SetsOutFor(legs, coin));
        const engine::Vec2 spot = legs.destination;
        ASSERT_GT(engine::Distance(cashier.Position(), spot), 2) << "she is still on her way";
        Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), spot);
        customer.character->SetDestination(spot);

        const auto standsOnThem = [&] {
            return legs.Velocity() == engine::Vec2{} && Crowds(cashier.Position(), customer.node().Position());
        };
        EXPECT_FALSE(game.Until(20, standsOnThem)) << cashier.Position().x << " " << cashier.Position().y;
        customer.character->SetDestination(Scene().Require("Areas/Street").Position());
        EXPECT_TRUE(game.Until(60, [&] { return Beans().GetPlayerSilver() == before + 30; }));
        customer.node().Destroy();
    }
}

// A coin tapped away on her way leaves her nothing to take there: with nothing else about she walks on, but does not
// stop on whoever comes to stand on her spot meanwhile.
TEST_F(StaffTest, TheCashierDoesNotWalkOnToStopOnWhoeverStandsWhereATappedCoinWas) {
    const DropCoin& coin = Throw(Scene().Require("Nails/NailTable/Guest").Position());
    const engine::Node& cashier = Hire(kCashier).node();
    const PathAgent& legs = cashier.Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    const engine::Vec2 spot = legs.destination;
    ASSERT_GT(engine::Distance(cashier.Position(), spot), 4) << "she is still on her way";
    CoinThrower::Instance->CollectCoinGroup("200");
    game.Wait(0.6);
    Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), spot);
    customer.character->SetDestination(spot);

    EXPECT_FALSE(game.Until(20, [&] { return Crowds(cashier.Position(), customer.node().Position()); }))
        << cashier.Position().x << " " << cashier.Position().y;
}

// Nor does she stop on another of the staff who sets out for her spot after she did.
TEST_F(StaffTest, TheCashierTakesAnotherSpotWhenAnotherOfTheStaffSetsOutForHersOnHerWay) {
    const DropCoin& coin = Throw({0, 4});
    const engine::Node& cashier = Hire(kCashier).node();
    const PathAgent& legs = cashier.Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    const engine::Vec2 spot = legs.destination;
    ASSERT_GT(engine::Distance(cashier.Position(), spot), 2) << "she is still on her way";
    Hire(kCleaner).node().Require<AbstractCharacter>().SetDestination(spot);

    EXPECT_TRUE(game.Until(1, [&] { return !Crowds(legs.destination, spot); }));
}

// A coin tapped away while she walks to it leaves her nothing to do where she was going: she goes on to the next from
// where she is, rather than walk on there first.
TEST_F(StaffTest, TheCashierGoesOnAtOnceFromWhereSheIsWhenTheCoinSheWalksToIsTaken) {
    CoinThrower::Instance->ThrowCoin(30, "200", {0, 7}, true);
    game.Frames(1);
    const engine::Vec2 first = CoinThrower::Instance->FindRandomCoin()->LandingPoint();
    CoinThrower::Instance->ThrowCoin(30, "300", {4, 3}, true);
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    ASSERT_TRUE(game.Until(2, [&] { return engine::Distance(legs.destination, first) < 1; }));
    const engine::Vec2 spot = legs.destination;
    const engine::Node& cashier = Member(kCashier).node();
    ASSERT_GT(engine::Distance(cashier.Position(), spot), 2) << "she is still on her way";
    CoinThrower::Instance->CollectCoinGroup("200");
    EXPECT_TRUE(game.Until(0.6, [&] { return engine::Distance(legs.destination, spot) > 1; }))
        << "still bound for " << legs.destination.x << " " << legs.destination.y;
    EXPECT_GT(engine::Distance(cashier.Position(), spot), 1);
}

TEST_F(StaffTest, TheCashierReachesForACoinFromBesideAPlaceInAQueueThatACustomerIsGoingTo) {
    auto& queue = Scene().Require("Nails").Require<GuestQueue>("Queue");
    const engine::Vec2 head = queue.node().Position();
    const engine::Vec2 reach = Member(kCashier).node().Require<engine::Collider>().offset;
    // She would reach for it from the head of the queue.
    const DropCoin& coin = Throw(head + engine::Vec2{0.3f - 1.35f, 0} + reach);
    ASSERT_TRUE(Crowds(coin.LandingPoint() - engine::Vec2{0.3f, 0} - reach, head));
    Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {0, 16});
    queue.Enqueue(customer);

    const int64_t before = Beans().GetPlayerSilver();
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    EXPECT_FALSE(Crowds(legs.destination, head)) << legs.destination.x << " " << legs.destination.y;
    EXPECT_TRUE(game.Until(60, [&] { return Beans().GetPlayerSilver() == before + 30; }));
}

TEST_F(StaffTest, TheCashierReachesForACoinFromBesideTheSpotThatAStylistIsGoingTo) {
    GuideManager::Instance->RunGuide = true;
    Beans().SetAdornLv(100, 1);
    game.Frames(1);
    EmployeeHairstylist* stylist = nullptr;
    for (EmployeeHairstylist* one : Scene().GetAll<EmployeeHairstylist>()) {
        if (one->node().IsActive()) stylist = one;
    }
    ASSERT_TRUE(stylist);
    // She would reach for it from the stylists' corner, where he is going to stroll.
    const engine::Vec2 corner = Scene().Require<WatchArea>("Haircuts/StrollCorner").Bounds().Center();
    const engine::Vec2 reach = Member(kCashier).node().Require<engine::Collider>().offset;
    const DropCoin& coin = Throw(corner + engine::Vec2{0.3f - 1.35f, 0} + reach);
    ASSERT_TRUE(Crowds(coin.LandingPoint() - engine::Vec2{0.3f, 0} - reach, corner));
    stylist->character->SetDestination(corner);

    const int64_t before = Beans().GetPlayerSilver();
    const PathAgent& legs = Hire(kCashier).node().Require<PathAgent>();
    ASSERT_TRUE(SetsOutFor(legs, coin));
    ASSERT_GT(engine::Distance(stylist->node().Position(), corner), 1) << "he is still on his way";
    EXPECT_FALSE(Crowds(legs.destination, corner)) << legs.destination.x << " " << legs.destination.y;
    EXPECT_TRUE(game.Until(60, [&] { return Beans().GetPlayerSilver() == before + 30; }));
}

TEST_F(StaffTest, TheCashierLeavesACoinWhereAnotherOfTheStaffIsGoingToTheLast) {
    EmployeeManager::Instance->EmployeeRest(Hire(kWaiter, 600, 600));
    const engine::Vec2 bench = EmployeeManager::Instance->fuwuyuanRestTran->Position();
    // She would stand on the waiter's spot to take this one, and walk further for the other.
    CoinThrower::Instance->ThrowCoin(30, "200", bench + engine::Vec2{-1.05f, 0.5f}, true);
    CoinThrower::Instance->ThrowCoin(40, "300", bench + engine::Vec2{7.5f, -4.5f}, true);
    game.Wait(1.5);
    Member(kCashier).node().SetPosition(bench + engine::Vec2{4.5f, -2});
    IEmpolyee& cashier = Hire(kCashier);
    const PathAgent& legs = cashier.node().Require<PathAgent>();
    const engine::Vec2 reach = cashier.node().Require<engine::Collider>().offset;
    const auto standsFor = [&](std::string_view group) {
        for (const DropCoin* coin : Scene().GetAll<DropCoin>()) {
            const engine::Vec2 spot = coin->LandingPoint() - engine::Vec2{0.3f, 0} - reach;
            if (coin->group == group && engine::Length(legs.destination - spot) < 1e-3f) return true;
        }
        return false;
    };
    ASSERT_TRUE(game.Until(3, [&] { return standsFor("200") || standsFor("300"); }));
    EXPECT_TRUE(standsFor("300"));

    EXPECT_TRUE(game.Until(30, [] { return !CoinThrower::Instance->IsCoinGroupExist("200"); }));
}

TEST_F(StaffTest, TheCleanerLeavesLitterWhereACustomerStandsToTheLast) {
    GuideManager::Instance->RunGuide = true;
    const engine::Vec2 nearer{-2, 0.9f}, farther{2.7f, 1};
    Beans().AddPlayerPrestige(100);
    ASSERT_TRUE(game.Until(12, [] { return GarbageManager::Instance->garbages.size() == 2; }));
    Beans().AddPlayerPrestige(-100);
    for (size_t i = 0; i < 2; ++i) {
        engine::Node& piece = GarbageManager::Instance->garbages[i]->node();
        engine::tween::Kill(piece);
        piece.SetPosition(i == 0 ? nearer : farther);
    }
    IEmpolyee& cleaner = Member(kCleaner);
    cleaner.node().SetPosition({-3, 1.5f});
    const engine::Vec2 reach = cleaner.node().Require<engine::Collider>().offset;
    // A customer stands where the cleaner would sweep the nearer one from.
    const engine::Vec2 spot = nearer - reach;
    TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), spot)
        .character->SetDestination(spot);
    Hire(kCleaner);
    const PathAgent& legs = cleaner.node().Require<PathAgent>();
    const auto headsFor = [&](engine::Vec2 piece) { return engine::Distance(legs.destination, piece - reach) < 1e-3f; };
    ASSERT_TRUE(game.Until(3, [&] { return headsFor(nearer) || headsFor(farther); }));
    EXPECT_TRUE(headsFor(farther));
}

// Where a customer walks to stroll by the only litter about on the way out, the cleaner leaves it until they have gone
// on, rather than come to sweep it beside them as they stand there.
TEST_F(StaffTest, TheCleanerLeavesLitterWhereACustomerIsGoingToStrollUntilTheyHaveGoneOn) {
    GuideManager::Instance->RunGuide = true;
    const engine::Vec2 litter{3.6f, 1.1f};
    Beans().AddPlayerPrestige(100);
    ASSERT_TRUE(game.Until(12, [] { return GarbageManager::Instance->garbages.size() == 1; }));
    Beans().AddPlayerPrestige(-100);
    engine::Node& piece = GarbageManager::Instance->garbages.front()->node();
    engine::tween::Kill(piece);
    piece.SetPosition(litter);
    IEmpolyee& cleaner = Member(kCleaner);
    cleaner.node().SetPosition({-1, 1.5f});
    const engine::Vec2 strolls = litter + engine::Vec2{0.4f, -0.1f};
    AbstractCharacter& stroller =
        *TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {5.6f, 10}).character;
    stroller.SetDestination(strolls);
    game.Frames(2);
    Hire(kCleaner);
    const PathAgent& legs = cleaner.node().Require<PathAgent>();
    const engine::Vec2 street{4.7f, -3.8f};
    bool stayed = false;
    for (int64_t frame = 0; frame < engine::FramesIn(15) && !stayed; ++frame) {
        game.Frames(1);
        ASSERT_FALSE(Crowds(legs.destination, strolls) && Crowds(stroller.node().Position(), strolls)) << frame;
        if (stroller.IsReachedEndofCurrentPath()) {
            game.Wait(2);
            stroller.SetDestination(street);
            stayed = true;
        }
    }
    ASSERT_TRUE(stayed);
    EXPECT_TRUE(game.Until(15, [] { return GarbageManager::Instance->garbages.empty(); }))
        << "She sweeps it once they go.";
}

TEST_F(StaffTest, CustomersWhoStrollByTheLitterStopAShoulderFromTheCleanerThere) {
    IEmpolyee& cleaner = Hire(kCleaner);
    game.Wait(1);
    cleaner.node().SetPosition(Scene().Require("Areas/Aisle").Require<WatchArea>().CenterPos());
    game.Frames(1);
    const engine::Vec2 street = Scene().Require("Areas/Street").Position();
    // Each goes on at once, so that the next finds as much room as the first.
    for (int i = 0; i < 12; ++i) {
        Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), street);
        TouristsManager::Instance->GuestWanderThenLeave(customer);
        const engine::Vec2 stops = customer.character->navAgent->destination;
        EXPECT_FALSE(Crowds(stops, cleaner.node().Position())) << stops.x << " " << stops.y;
        customer.character->SetDestination(street);
    }
}

// The clowns of a promotion pop up on their spots wherever anyone stands: on the cashier who waits where she has just
// taken the right chair's coins, or in front of the cleaner who waits where she has swept by the door. Neither stays
// inside a clown nor hidden behind one for the length of the show.
TEST_F(StaffTest, ACollectorWithNothingToDoStepsOffAClownWhoPopsUpOnOrBeforeHer) {
    const struct {
        int group;
        const char* clown;
        engine::Vec2 from;
    } cases[] = {{kCashier, "Third", {-0.24f, -0.07f}}, {kCleaner, "Second", {0.25f, 0.55f}}};
    for (const auto& [group, name, from] : cases) {
        SCOPED_TRACE(name);
        IEmpolyee& member = Hire(group);
        const engine::Node& clown = Scene().Require(std::string("BalloonPromoters/") + name);
        member.node().SetPosition(clown.Position() + from);
        member.node().Require<AbstractCharacter>().SetDestination(clown.Position() + from);
        game.Wait(2);
        ASSERT_LT(engine::Distance(member.node().Position(), clown.Position() + from), 1e-3f) << "she waits there";

        XuanchuanQiQiuRen::Instance->Show(10);
        const auto covered = [&] {
            const engine::Vec2 at = member.node().Position();
            return Crowds(at, clown.Position()) || Hides(clown.Position(), at);
        };
        EXPECT_TRUE(game.Until(1, [&] { return !covered(); }));
        game.Wait(2);
        EXPECT_FALSE(covered()) << member.node().Position().x << " " << member.node().Position().y;
        XuanchuanQiQiuRen::Instance->Hide();
    }
}

// The second clown of a promotion stands in front of where litter falls right of the door, below the queue's second
// row: the cleaner sweeps it from beside the clown, where the clown does not hide her, and not from among the places of
// the queue, which may fill while she sweeps.
TEST_F(StaffTest, TheCleanerSweepsFromWhereNobodyWhoStandsHidesHerAndOutOfTheQueue) {
    GuideManager::Instance->RunGuide = true;
    XuanchuanQiQiuRen::Instance->Show(600);
    const engine::Node& clown = Scene().Require("BalloonPromoters/Second");
    const GuestQueue& line = Scene().Require("Haircuts/Queue").Require<GuestQueue>();
    IEmpolyee& cleaner = Hire(kCleaner);
    const engine::Node& broom = cleaner.node();
    for (const engine::Vec2 litter : {engine::Vec2{2.3f, 0.9f}, {2.5f, 0.9f}, {2.75f, 1}}) {
        SCOPED_TRACE(testing::Message() << "litter at " << litter.x << " " << litter.y);
        cleaner.node().SetPosition({-1, 1.5f});
        Garbage& piece = WaitForGarbage();
        piece.node().SetPosition(litter);
        ASSERT_TRUE(game.Until(15, [&] { return ClipOf(kCleaner) == "saodi"; }));
        const engine::Vec2 at = broom.Position();
        EXPECT_FALSE(Hides(clown.Position(), at) || Crowds(clown.Position(), at)) << at.x << " " << at.y;
        for (int index = 0; index < line.Capacity; ++index)
            EXPECT_FALSE(Crowds(at, line.Place(index))) << at.x << " " << at.y << " in place " << index;
        ASSERT_TRUE(game.Until(10, [] { return GarbageManager::Instance->garbages.empty(); }));
    }
}

TEST_F(StaffTest, TheWaiterTipsEveryMinuteEvenAtRest) {
    EmployeeManager::Instance->EmployeeRest(Hire(kWaiter, 60, 600));
    const auto hasTipped = [] { return CoinThrower::Instance->IsCoinGroupExist(CoinThrower::kWaiterGroup); };
    EXPECT_THAT(game.Until(70, hasTipped), About(60, 0.1));
    EXPECT_EQ(CoinThrower::Instance->FindRandomCoin()->Price, static_cast<int64_t>(FirstLevel(kWaiter).SkillVal1));
}

// Whoever is first on a stop of a round keeps it, whether they stand there already or are on their way.
TEST_F(StaffTest, AWorkerOnARoundStopsAStepAsideOfWhoeverStandsOnTheStopOrIsGoingThere) {
    const engine::Vec2 stop = Scene().Require("Staff/DirectorRound/1").Position();
    IEmpolyee& director = Hire(kDirector, 600, 600);
    const PathAgent& legs = director.node().Require<PathAgent>();
    for (const engine::Vec2 from : {stop, stop + engine::Vec2{0, -3}}) {
        SCOPED_TRACE(from == stop ? "standing there" : "on the way");
        EmployeeManager::Instance->EmployeeRest(director);
        director.node().SetPosition(Scene().Require("Staff/DirectorRest").Position());
        Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), from);
        customer.character->SetDestination(stop);
        game.Wait(0.2);

        EmployeeManager::Instance->EmployeeWork(director);
        EXPECT_FALSE(Crowds(legs.destination, stop)) << legs.destination.x << " " << legs.destination.y;
        EXPECT_LT(engine::Distance(legs.destination, stop), 1.3f);
        ASSERT_TRUE(
            game.Until(20, [&] { return engine::Distance(director.node().Position(), legs.destination) < 0.05f; }));
        EXPECT_FALSE(Crowds(director.node().Position(), customer.node().Position()));
        customer.node().Destroy();
    }
}

// The investor waits for taps at the far end of the queue, beside the waiter's round: the waiter holds his round at a
// stop beside him rather than pace to and fro in front of him, and goes on once he has gone.
TEST_F(StaffTest, AWorkerOnARoundNeverWalksInFrontOfAVisitorWhoWaitsForTaps) {
    for (int group = 2100; group <= 2500; group += 100) {
        AbstractGuest::MarkAttended(group);
        Beans().SetCustomerGuideFirst(group, false);
    }
    const engine::Node& waiter = Hire(kWaiter, 600, 600).node();
    const engine::Vec2 stop = Scene().Require("Staff/WaiterRound/1").Position();
    ASSERT_TRUE(game.Until(60, [&] { return engine::Distance(waiter.Position(), stop) < 0.3f; }));
    TouristsManager::Instance->CreateZorbel();
    const engine::Ref<CharacterEntrepreneur> investor = Scene().GetAll<CharacterEntrepreneur>().back();
    ASSERT_TRUE(game.Until(20, [&] { return investor->AcceptsTaps(); }));
    game.Wait(3);  // Whoever was already walking in front of him when he came has gone on.
    for (int look = 0; look < 300; ++look, game.Wait(0.1)) {
        const engine::Vec2 apart = investor->node().Position() - waiter.Position();
        ASSERT_FALSE(std::abs(apart.x) < 0.8f && apart.y >= 0 && apart.y < 1)
            << "at " << look / 10.0 << " s, (" << waiter.Position().x << " " << waiter.Position().y << ")";
    }
    const engine::Vec2 held = waiter.Position();
    investor->Exit();
    EXPECT_TRUE(game.Until(20, [&] { return engine::Distance(waiter.Position(), held) > 0.3f; }));
}

// Setting out from a stop just as someone walks by his way, he lets them go first rather than walk in step with them.
TEST_F(StaffTest, AWorkerSettingOutOnARoundLetsWhoeverWalksByHisWayGoFirst) {
    const engine::Vec2 from = Scene().Require("Staff/DirectorRound/2").Position();
    Tourist& customer = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"),
                                                               from + engine::Vec2{-2, 0.3f});
    customer.character->SetDestination(from + engine::Vec2{5, 0.3f});
    Member(kDirector).node().SetPosition(from);
    game.Until(5, [&] { return customer.node().Position().x > from.x - 0.4f; });
    const engine::Node& director = Hire(kDirector, 600, 600).node();
    ASSERT_TRUE(game.Until(3, [&] { return engine::Distance(director.Position(), from) > 0.05f; }));
    EXPECT_GT(customer.node().Position().x - director.Position().x, kShoulderRoom.x);
}

TEST_F(StaffTest, TheApprenticeConfirmsWaitingBubblesAndTheDirectorShortensHaircuts) {
    const auto isCutting = [] { return !Scene().GetAll<HaircutProgressbar>().empty(); };
    const auto timeNextHaircut = [&] {
        EXPECT_TRUE(game.Until(40, isCutting));
        return game.Until(40, [&] { return !isCutting(); });
    };
    const_cast<Customer&>(Tables().GetCustomer(100)).SkillTpye = -1;
    FirstLevel(kDirector).SkillVal1 = 100;
    const int useTime = Tables().GetHair(100, 1)->UseTime;

    Beans().SetAdornLv(100, 1);
    ASSERT_TRUE(game.Until(40, [] { return !Scene().GetAll<ChoosehairBubble>().empty(); }));
    EXPECT_FALSE(game.Until(3, isCutting));
    Hire(kApprentice);
    Hire(kDirector);
    EXPECT_THAT(game.Until(3, isCutting), About(0.5, 0.1));
    EXPECT_THAT(timeNextHaircut(), About(useTime, 0.2));
    EXPECT_THAT(timeNextHaircut(), About(useTime / 2.0, 0.2));
}

TEST_F(StaffTest, TheGuardFinishesAChaseAtRestAndThenReturnsToHisPost) {
    FirstLevel(kGuard).SkillVal1 = 4;
    IEmpolyee& guard = Hire(kGuard);
    const engine::Vec2 post = guard.node().Position();
    TouristsManager::Instance->CreateGangster();
    ASSERT_TRUE(game.Until(30, [] { return TouristsManager::Instance->FindGangster(); }));
    const engine::Ref gangster = TouristsManager::Instance->FindGangster();

    ASSERT_TRUE(game.Until(30, [&] { return gangster->CurrentHp() < 10; }));
    EXPECT_EQ(gangster->CurrentHp(), 6);
    EmployeeManager::Instance->EmployeeRest(guard);
    ASSERT_TRUE(game.Until(30, [&] { return gangster->character->IsLeaving; }));
    EXPECT_EQ(gangster->CurrentHp(), 0);
    ASSERT_LT(engine::Distance(guard.node().Position(), gangster->node().Position()), 0.7f) << "he must have halted";
    EXPECT_TRUE(game.Until(20, [&] { return engine::Distance(guard.node().Position(), post) < 0.1f; }));
}

TEST_F(StaffTest, GarbageDrivesOffOnlyQueuedCustomersNearIt) {
    Beans().SetFinishJunkGuide();
    Garbage& piece = WaitForGarbage();
    piece.node().SetPosition({0, 10});
    game.Wait(10);
    const engine::Ref first = Scene().GetAll<Tourist>().at(0);
    const GuestQueue& queue = *first->currentQueue;
    EXPECT_EQ(queue.GetInnerQueue().at(0), first.Get());

    piece.node().SetPosition(first->node().Position() - engine::Vec2{1.9f, 0});
    game.Wait(2);
    EXPECT_NE(queue.GetInnerQueue().at(0), first.Get());
    EXPECT_TRUE(game.Until(10, [&] { return !first; }));
}

TEST_F(StaffTest, FirstGarbageThatIsGoneBeforeTheViewArrivesLeavesTheHintForTheNext) {
    GarbageManager::Instance->RecycleGarbage(WaitForGarbage());
    game.Wait(2);
    EXPECT_FALSE(Beans().GetFinishJunkGuide());
    WaitForGarbage();
    game.Wait(2);
    EXPECT_TRUE(Beans().GetFinishJunkGuide());
}

}  // namespace
