#include <map>

#include "engine/scene/Prefab.h"
#include "engine/time/Scheduler.h"
#include "shop/ShopTest.h"
#include "shop/guests/Tourist.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"

namespace {

using engine::Vec2;

struct MovementTest : ShopTest {
    static Tourist& Walker(Vec2 at) {
        auto& walker = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
        walker.node().SetPosition(at);
        return walker;
    }
};

TEST_F(MovementTest, ARedirectedWalkerReportsOneArrivalAndAtTheNewGoal) {
    // Whichever frame the new order comes in, the one in which the old path runs out included.
    for (int frames = 0; frames < 20; ++frames) {
        Tourist& walker = Walker({0, 4});
        std::vector<Vec2> arrivals;
        walker.character->SetDestination({0.2f, 4});
        game.Frames(frames);
        const auto redirect = [&] {
            walker.character->SetDestination({1, 4}, {&walker, [&] { arrivals.push_back(walker.node().Position()); }});
        };
        engine::Scheduler::Get().Post({&walker, redirect});  // Ahead of the frame's updates, as a tap would be.
        game.Wait(2);
        ASSERT_EQ(arrivals.size(), 1u) << frames;
        EXPECT_LT(engine::Distance(arrivals[0], {1, 4}), 0.001f) << frames;
        walker.node().Destroy();
    }
}

TEST_F(MovementTest, AHaltedWalkerIdlesAndThenGoesOnAtItsSpeed) {
    Tourist& walker = Walker({-2, 4});
    AbstractCharacter& character = *walker.character;
    character.SetWalkSpeedMultiple(2);
    character.SetDestination({4, 4});
    game.Wait(1);
    EXPECT_NEAR(walker.node().Position().x, 0, 0.05);
    EXPECT_EQ(character.avatar->skAnim->CurrentClip(), "zoulu");

    character.Stand();
    game.Wait(1);
    EXPECT_NEAR(walker.node().Position().x, 0, 0.05);
    EXPECT_EQ(character.avatar->skAnim->CurrentClip(), "daiji");

    character.CarryOn();
    game.Wait(2.2);
    EXPECT_TRUE(character.IsReachedEndofCurrentPath());
}

TEST_F(MovementTest, AFacingShowsOnlyOnceItHasBeenHeld) {
    SpineCharacter& avatar = *Walker({}).character->avatar;
    const auto facesLeftAfter = [&](int frames, Vec2 direction) {
        while (frames-- > 0) avatar.SetCurDirection(direction);
        return avatar.skAnim->flipX;
    };
    EXPECT_FALSE(facesLeftAfter(5, {-1, 0}));
    EXPECT_FALSE(facesLeftAfter(1, {1, 0}));
    EXPECT_TRUE(facesLeftAfter(6, {-1, 0}));
    EXPECT_TRUE(facesLeftAfter(20, {}));
    EXPECT_FALSE(facesLeftAfter(6, {0, 1}));
}

TEST_F(MovementTest, AQueueClosesItsGapsOnlyWhenItsHeadLeaves) {
    auto& queue = Scene().Require("Nails").Require<GuestQueue>("Queue");
    std::vector<Tourist*> guests;
    for (int i = 0; i <= queue.Capacity; ++i) queue.Enqueue(*guests.emplace_back(&Walker({})));
    const auto goalOf = [&](size_t guest) { return guests[guest]->character->navAgent->destination; };
    const Vec2 head = queue.node().Position(), third = goalOf(2);
    EXPECT_EQ(goalOf(0), head);
    EXPECT_EQ(queue.QueueCount(), queue.Capacity + 1);

    queue.RemoveItem(*guests[1]);
    EXPECT_EQ(goalOf(2), third);
    EXPECT_TRUE(guests[1]->currentQueue);
    EXPECT_TRUE(queue.IsQueueFull());

    EXPECT_EQ(queue.Dequeue(), guests[0]);
    EXPECT_FALSE(guests[0]->currentQueue);
    EXPECT_EQ(goalOf(2), head);
    EXPECT_FALSE(queue.IsQueueFull());
}

TEST_F(MovementTest, AQueueStandsASpaceApartAndTheBarberQueueTurnsBackInASecondRowHalfAPlaceAlong) {
    struct Place {
        const char* station;
        size_t index;
        Vec2 fromHead;
    };
    // The nail queue is straight; the barber queue turns back after five.
    const Place places[] = {
        {"Nails", 2, {2.188f, 0}},      {"Haircuts", 0, {0, 0}},        {"Haircuts", 1, {1.6f, 0}},
        {"Haircuts", 4, {6.4f, 0}},     {"Haircuts", 5, {7.2f, -1.4f}}, {"Haircuts", 6, {5.6f, -1.4f}},
        {"Haircuts", 9, {0.8f, -1.4f}},
    };
    std::map<std::string, std::vector<Tourist*>> guests;
    const auto queueOf = [&](const char* station) -> GuestQueue& {
        return Scene().Require(station).Require<GuestQueue>("Queue");
    };
    for (const char* station : {"Nails", "Haircuts"}) {
        GuestQueue& queue = queueOf(station);
        while (queue.Dequeue()) {
        }
        for (int i = 0; i < queue.Capacity; ++i) queue.Enqueue(*guests[station].emplace_back(&Walker({})));
    }
    const auto goalOf = [&](const char* station, size_t guest) {
        return guests[station][guest]->character->navAgent->destination;
    };
    for (const auto& [station, index, fromHead] : places) {
        EXPECT_LT(engine::Distance(goalOf(station, index), queueOf(station).node().Position() + fromHead), 0.001f)
            << station << " " << index;
    }
    GuestQueue& queue = queueOf("Haircuts");
    const Vec2 head = queue.node().Position();
    // The first of the second row steps up to the end of the first.
    queue.Dequeue();
    EXPECT_LT(engine::Distance(goalOf("Haircuts", 5), head + Vec2{6.4f, 0}), 0.001f);
}

TEST_F(MovementTest, SixStylistsStrollingAtOnceEachFindRoomInTheirTwoCorners) {
    const std::vector<engine::Ref<WatchArea>> corners{Scene().Require<WatchArea>("Haircuts/StrollLeft"),
                                                      Scene().Require<WatchArea>("Haircuts/StrollRight")};
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Vec2> taken;
        for (int stylist = 0; stylist < 6; ++stylist) {
            const Vec2 place = WatchArea::RandomPosClearOf(corners, taken);
            EXPECT_TRUE(std::ranges::any_of(corners, [&](const auto& area) { return area->Bounds().Contains(place); }));
            for (const Vec2 other : taken) {
                EXPECT_FALSE(Crowds(place, other)) << place.x << " " << place.y << " and " << other.x << " " << other.y;
            }
            taken.push_back(place);
        }
    }
}

}  // namespace
