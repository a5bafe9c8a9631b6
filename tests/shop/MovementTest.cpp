#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "data/BeanManager.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Scheduler.h"
#include "playtest/Crowds.h"
#include "shell/guide/GuideManager.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"
#include "shop/people/StraightWalk.h"
#include "shop/people/WatchArea.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/stations/HaircutServer.h"
#include "shop/stations/Server.h"
#include "shop/stations/Service.h"
#include "shop/visitors/CharacterThief.h"
#include "shop/visitors/XuanchuanQiQiuRen.h"

namespace {

using engine::Vec2;

struct MovementTest : ShopTest {
    MovementTest() = default;
    explicit MovementTest(std::vector<std::string> arguments) : ShopTest(std::move(arguments)) {}

    static Tourist& Walker(Vec2 at) {
        auto& walker = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
        walker.node().SetPosition(at);
        return walker;
    }

    /// How a lone walk went: whether it passed where the watcher looked, whether it came to the end of its way, and
    /// where it stopped.
    struct Went {
        bool passed, arrived;
        Vec2 end;
    };

    /// Walks a new walker from `from` to `to` for at most half a minute, asking `passes` of every frame's place.
    template <class Passes>
    Went WalkAlone(Vec2 from, Vec2 to, Passes passes) {
        AbstractCharacter& walker = *Walker(from).character;
        walker.SetDestination(to);
        game.Frames(2);
        bool passed = false;
        for (int64_t frame = 0; frame < engine::FramesIn(30) && !walker.IsReachedEndofCurrentPath(); ++frame) {
            game.Frames(1);
            passed = passed || passes(walker.node().Position());
        }
        const Went went{passed, walker.IsReachedEndofCurrentPath(), walker.node().Position()};
        walker.node().Destroy();
        game.Frames(1);
        return went;
    }

    /// Where someone walks from and to, and at how many times the usual pace.
    struct Walk {
        Vec2 from, to;
        float speed;
    };

    /// Sets a walker off on each walk, and waits the frames it takes for their ways to be found.
    std::vector<AbstractCharacter*> StartWalking(const std::vector<Walk>& walks) {
        std::vector<AbstractCharacter*> walkers;
        for (const Walk& walk : walks) {
            AbstractCharacter& walker = *Walker(walk.from).character;
            walker.SetWalkSpeedMultiple(walk.speed);
            walker.SetDestination(walk.to);
            walkers.push_back(&walker);
        }
        game.Frames(2);
        return walkers;
    }

    /// Sends away every customer on the floor, and lets no more come in.
    static void NobodyElseComesIn() {
        GuideManager::Instance->RunGuide = true;
        for (const auto& tourist : *TouristsManager::Instance) {
            if (tourist) tourist->node().Destroy();
        }
    }

    /// Whether the feet of two people are so close that one stands in the other.
    static bool InEachOther(const engine::Node& a, const engine::Node& b) {
        const Vec2 apart = a.Position() - b.Position();
        return std::abs(apart.x) < 0.6f && std::abs(apart.y) < 0.25f;
    }

    /// Runs frames while `going` holds, at most `seconds`, and answers the longest run of frames in which the node
    /// stood in any of `others`.
    template <class Going>
    int LongestTimeInOthers(const engine::Node& node, const std::vector<engine::Node*>& others, Going going,
                            double seconds) {
        int run = 0, longest = 0;
        for (int64_t frame = 0; frame < engine::FramesIn(seconds) && going(); ++frame) {
            game.Frames(1);
            const bool inOthers =
                std::ranges::any_of(others, [&](const auto* other) { return InEachOther(node, *other); });
            run = inOthers ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    /// Two who go one way through a door, in step, catching up and abreast, part or keep apart.
    void GoOneBehindTheOther();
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

// One who waits a beat to set out and is sent elsewhere meanwhile, as a stylist called back to her chair, goes there at
// once and never sets out on the walk it waited for.
TEST_F(MovementTest, OneWhoWaitsToSetOutGoesAtOnceWhereverItIsSentMeanwhile) {
    AbstractCharacter& walker = *Walker({0, 4}).character;
    bool setOut = false;
    walker.SetOutWhenQuiet({&walker, [&] { setOut = true; }});
    game.Frames(1);
    EXPECT_EQ(walker.node().Position(), Vec2(0, 4)) << "it waits its beat";
    walker.SetDestination({1, 4});
    EXPECT_TRUE(game.Until(0.1, [&] { return walker.node().Position().x > 0.01f; })) << "it goes at once";
    game.Wait(2);
    EXPECT_FALSE(setOut);
    EXPECT_LT(engine::Distance(walker.node().Position(), {1, 4}), 0.01f);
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

// One who joins a line that someone has left goes behind the last place given out, not onto the place of one who still
// stands behind the gap; where that place lies past the line's end, those behind the gap step up first.
TEST_F(MovementTest, OneWhoJoinsALineWithAGapGetsAPlaceOfItsOwnWithinTheLine) {
    auto& queue = Scene().Require("Nails").Require<GuestQueue>("Queue");
    ASSERT_EQ(queue.Capacity, 3);
    struct Case {
        const char* how;
        size_t before, removed;
        std::vector<size_t> places;  // of those left and the newcomer, in line
    };
    const Case cases[] = {
        {"the head of two left", 2, 0, {1, 2}},
        {"the middle of three left", 3, 1, {0, 1, 2}},
        {"the last of three left", 3, 2, {0, 1, 2}},
        {"the head of three left", 3, 0, {0, 1, 2}},
    };
    for (const auto& [how, before, removed, places] : cases) {
        std::vector<Tourist*> guests;
        for (size_t i = 0; i < before; ++i) queue.Enqueue(*guests.emplace_back(&Walker({})));
        queue.RemoveItem(*guests[removed]);
        guests.erase(guests.begin() + static_cast<ptrdiff_t>(removed));
        queue.Enqueue(*guests.emplace_back(&Walker({})));
        for (size_t i = 0; i < guests.size(); ++i) {
            EXPECT_EQ(guests[i]->character->navAgent->destination, queue.Place(places[i])) << how << ": " << i;
        }
        for (Tourist* guest : guests) queue.RemoveItem(*guest);
        while (queue.Dequeue()) {
        }
        for (Tourist* guest : guests) guest->node().Destroy();
        game.Frames(1);
    }
}

TEST_F(MovementTest, AQueueStandsASpaceApartAndTheBarberQueueTurnsBackInASecondRowHalfAPlaceAlong) {
    struct Place {
        const char* station;
        size_t index;
        Vec2 fromHead;
    };
    // The bath queue is straight; the barber queue turns back after five.
    const Place places[] = {
        {"Bath", 2, {2.5f, 0}},         {"Haircuts", 0, {0, 0}},        {"Haircuts", 1, {1.6f, 0}},
        {"Haircuts", 4, {6.4f, 0}},     {"Haircuts", 5, {7.2f, -1.4f}}, {"Haircuts", 6, {5.6f, -1.4f}},
        {"Haircuts", 9, {0.8f, -1.4f}},
    };
    std::map<std::string, std::vector<Tourist*>> guests;
    const auto queueOf = [&](const char* station) -> GuestQueue& {
        return Scene().Require(station).Require<GuestQueue>("Queue");
    };
    for (const char* station : {"Bath", "Haircuts"}) {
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

TEST_F(MovementTest, SixStylistsStrollingAtOnceEachFindRoomInTheirCorners) {
    std::vector<engine::Ref<WatchArea>> corners;
    for (WatchArea* corner : Scene().Require("Haircuts").GetAll<WatchArea>()) corners.emplace_back(*corner);
    ASSERT_GE(corners.size(), 2u);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Vec2> taken;
        for (int stylist = 0; stylist < 6; ++stylist) {
            const Vec2 place = WatchArea::RandomPosClearOf(corners, taken);
            EXPECT_TRUE(std::ranges::any_of(corners, [&](const auto& area) { return area->Bounds().Contains(place); }));
            EXPECT_TRUE(engine::Navigation::Get().Grid().IsWalkable(place)) << place.x << " " << place.y;
            for (const Vec2 other : taken) {
                EXPECT_FALSE(Crowds(place, other)) << place.x << " " << place.y << " and " << other.x << " " << other.y;
            }
            taken.push_back(place);
        }
    }
}

// Four who stroll keep two shoulders apart, so that none stands right behind another in one file, and six still find a
// shoulder of room.
TEST_F(MovementTest, StylistsStrollingAtOnceSpreadOutAsFarAsTheirCornersAllow) {
    std::vector<engine::Ref<WatchArea>> corners;
    for (WatchArea* corner : Scene().Require("Haircuts").GetAll<WatchArea>()) corners.emplace_back(*corner);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Vec2> taken;
        for (int stylist = 0; stylist < 6; ++stylist) {
            const Vec2 place = WatchArea::RoomiestPosIn(corners, taken);
            EXPECT_TRUE(std::ranges::any_of(corners, [&](const auto& area) { return area->Bounds().Contains(place); }));
            const float wanted = stylist < 4 ? 2 - 1e-4f : 1 - 1e-4f;
            for (const Vec2 other : taken) {
                EXPECT_GE(RoomBetween(place, other), wanted) << "stylist " << stylist << " at " << place.x << " "
                                                             << place.y << " and " << other.x << " " << other.y;
            }
            taken.push_back(place);
        }
    }
}

TEST_F(MovementTest, ASpotClearOfTheOthersIsFoundWhereOnlyASliverOfTheAreaIsLeft) {
    const WatchArea& beside = Scene().Require<WatchArea>("Shelf/Beside");
    const engine::Box box = beside.Bounds();
    // Two, one above the other, leave room a shoulder from them only in the last 0.04 of its width.
    const float x = box.max.x - kShoulderRoom.x - 0.04f;
    const Vec2 taken[] = {{x, box.min.y}, {x, box.max.y - kShoulderRoom.y}};
    for (int trial = 0; trial < 100; ++trial) {
        const Vec2 place = beside.RandomPosClearOf(taken);
        EXPECT_TRUE(box.Contains(place));
        for (const Vec2 other : taken) EXPECT_FALSE(Crowds(place, other)) << place.x << " " << place.y;
    }
}

TEST_F(MovementTest, ASpotClearOfTheOthersIsFoundInTheOneGapOfAThrong) {
    const WatchArea& beside = Scene().Require<WatchArea>("Shelf/Beside");
    const engine::Box box = beside.Bounds();
    // People stand in files closer than a shoulder apart all over the area and round it, and along the file through
    // its middle, but for a gap there a shoulder and a hair wide.
    const Vec2 gap = box.Center(), hair{0.04f, 0.06f}, far = box.Size() * 0.5f + 2.f;
    std::vector<Vec2> taken;
    for (float out = kShoulderRoom.y + hair.y; out < far.y; out += 0.3f) {
        taken.insert(taken.end(), {{gap.x, gap.y - out}, {gap.x, gap.y + out}});
    }
    for (float out = kShoulderRoom.x + hair.x; out < far.x; out += 0.6f) {
        for (float y = gap.y - far.y; y < gap.y + far.y; y += 0.3f) {
            taken.insert(taken.end(), {{gap.x - out, y}, {gap.x + out, y}});
        }
    }
    // A throng of more than 64, beyond which those beside a row are counted in more than one word of bits.
    ASSERT_GT(taken.size(), 64u);
    for (int trial = 0; trial < 20; ++trial) {
        const Vec2 place = beside.RandomPosClearOf(taken);
        EXPECT_TRUE(box.Contains(place));
        EXPECT_TRUE(std::ranges::none_of(taken, [&](Vec2 other) { return Crowds(place, other); }))
            << place.x << " " << place.y;
    }
}

TEST_F(MovementTest, CustomersWhoLeaveTogetherKeepApartThroughTheDoorAndAlongThePavement) {
    NobodyElseComesIn();
    // Side by side, one behind the other, from one spot, and from two chairs of the front row.
    const std::pair<Vec2, Vec2> starts[] = {
        {{-0.7f, 4}, {0, 4}}, {{0.3f, 4.3f}, {0.3f, 3.7f}}, {{1.7f, 4}, {1.7f, 4}}, {{0.3f, 5.7f}, {3.3f, 5.7f}}};
    for (const auto& [from, alsoFrom] : starts) {
        // Made as the shop makes its customers, so that each knows where the other is going.
        TouristsManager& manager = *TouristsManager::Instance;
        const engine::Prefab student("Prefabs/Customers/Student");
        const engine::Ref<Tourist> a = manager.CreateGuest(student, from), b = manager.CreateGuest(student, alsoFrom);
        TouristsManager::Instance->GuestLeave(*a);
        TouristsManager::Instance->GuestLeave(*b);
        EXPECT_FALSE(Crowds(a->character->navAgent->destination, b->character->navAgent->destination))
            << "Their walks end a shoulder apart.";
        // They may stand in each other for the moment it takes them to part, and where their walks end close by.
        const auto walking = [](const Tourist& who) {
            const PathAgent& legs = *who.character->navAgent;
            return engine::Distance(who.node().Position(), legs.destination) > 1;
        };
        game.Wait(0.5);
        int together = 0;
        float lowest = 100;
        for (int frame = 0; frame < engine::FramesIn(20) && walking(*a) && walking(*b); ++frame) {
            together += InEachOther(a->node(), b->node());
            lowest = std::min({lowest, a->node().Position().y, b->node().Position().y});
            game.Frames(1);
        }
        EXPECT_EQ(together, 0) << from.x << " " << from.y;
        EXPECT_LT(lowest, -2) << "They reach the pavement.";
        a->node().Destroy();
        b->node().Destroy();
    }
}

// A busy promoted shop: two customers get up at once, from either side of the salon, while newcomers walk in from the
// street a beat apart. Those who leave go off both ways, each to its own side, so that no way out crosses another and
// the door and the pavement before it hold no knot for a second.
TEST_F(MovementTest, CustomersWhoLeaveAtOnceGoOffBothWaysAndLeaveNoKnotAtTheDoor) {
    NobodyElseComesIn();
    TouristsManager& manager = *TouristsManager::Instance;
    const WatchArea& street = Scene().Require("Areas/Street").Require<WatchArea>();
    const float middle = street.CenterPos().x;
    const engine::Prefab student("Prefabs/Customers/Student");
    std::vector<engine::Ref<Tourist>> everyone;
    for (const float x : {-3.f, 3.f}) {
        everyone.emplace_back(manager.CreateGuest(student, {x, 4.3f}));
        manager.GuestLeave(*everyone.back());
        const Vec2 goal = everyone.back()->character->navAgent->destination;
        EXPECT_EQ(goal.x < middle, x < middle) << "Who gets up at " << x << " leaves for " << goal.x;
    }
    for (int newcomer = 0; newcomer < 3; ++newcomer) {
        manager.CreateGuest();
        everyone.emplace_back(*std::prev(manager.end()));
        game.Wait(0.5);
    }
    const engine::Node& door = Scene().Require("ShopFront/Door");
    const engine::Box atTheDoor{door.Position() + Vec2{-4.2f, -4}, door.Position() + Vec2{4.2f, 2}};
    double knotFor = 0, longestKnot = 0;
    for (int frame = 0; frame < engine::FramesIn(20); ++frame) {
        game.Frames(1);
        playtest::Floor floor;
        for (const engine::Ref<Tourist>& who : everyone) {
            if (who) floor.push_back({&who->node(), who->node().Position()});
        }
        knotFor = playtest::KnotAtChairs(floor, atTheDoor).empty() ? 0 : knotFor + engine::kFrameTime;
        longestKnot = std::max(longestKnot, knotFor);
    }
    EXPECT_LT(longestKnot, 1) << "Four stood within 200 pixels of one another at the door.";
}

TEST_F(MovementTest, CustomersWhoComeTogetherAppearAShoulderApartOnThePavement) {
    // On an empty pavement, since one more walking in through it may leave no room for the last of them.
    NobodyElseComesIn();
    game.Frames(1);
    TouristsManager& manager = *TouristsManager::Instance;
    std::vector<engine::Ref<Tourist>> before(manager.begin(), manager.end());
    // More than random points of the pavement would leave apart, all in one frame.
    for (int i = 0; i < 8; ++i) manager.CreateGuest();
    std::vector<Vec2> appeared;
    for (const engine::Ref<Tourist>& tourist : manager) {
        if (std::ranges::find(before, tourist) == before.end()) appeared.push_back(tourist->node().Position());
    }
    ASSERT_EQ(appeared.size(), 8u);
    for (size_t i = 0; i < appeared.size(); ++i) {
        for (size_t j = i + 1; j < appeared.size(); ++j)
            EXPECT_FALSE(Crowds(appeared[i], appeared[j])) << i << " " << j;
    }
}

TEST_F(MovementTest, AWalkerGoesRoundAQueueThatStandsInItsWay) {
    // The barber queue's ten places, in two rows.
    std::vector<engine::Node*> queued;
    for (int i = 0; i < 5; ++i) {
        queued.push_back(&Walker({-3.4f + 1.6f * i, 2.9f}).node());
        queued.push_back(&Walker({-2.6f + 1.6f * i, 1.5f}).node());
    }
    // Along each row, and across both.
    const std::pair<Vec2, Vec2> crossings[] = {
        {{-5.5f, 2.9f}, {5.5f, 2.9f}}, {{5.5f, 1.5f}, {-5.5f, 1.5f}}, {{-4, 0.5f}, {4, 4.5f}}, {{1.4f, 5}, {1.4f, 0}}};
    for (const auto& [from, to] : crossings) {
        engine::Node& thief = Walker(from).node();
        AbstractCharacter& character = thief.Require<AbstractCharacter>();
        character.SetDestination(to);
        game.Frames(2);
        const auto walking = [&] { return !character.IsReachedEndofCurrentPath(); };
        EXPECT_EQ(LongestTimeInOthers(thief, queued, walking, 20), 0) << from.x << " " << from.y;
        EXPECT_LT(engine::Distance(thief.Position(), to), 0.001f) << "The walk ends on its goal.";
        thief.Destroy();
    }
}

// Once the chair at an end of the front row is bought, whoever passes round that end, between the door and the back
// row, the arches or the stylists' strolls, keeps further off the end of the aisle than a knot's reach round it, where
// the end chair's customers, its stylist and the cashier at its coins come and go.
TEST_F(MovementTest, WhoeverPassesRoundAnEndOfTheFrontRowKeepsOffItsEndChair) {
    NobodyElseComesIn();
    for (const char* chair : {"Haircuts/Chair5", "Haircuts/Chair6"}) Scene().Require<Service>(chair).SetLevel(1);
    game.Frames(1);
    const engine::Box aisle = playtest::FrontAisle();
    // Beside each end, short of the edges of the floor kept there, whose corners a walker turning round them may brush.
    constexpr float kBelow = 0.3f, kAbove = 0.1f;
    const engine::Box byTheEnds[] = {
        {{aisle.min.x - playtest::kRoundTheEnds, aisle.min.y + kBelow}, {aisle.min.x, aisle.max.y - kAbove}},
        {{aisle.max.x, aisle.min.y + kBelow}, {aisle.max.x + playtest::kRoundTheEnds, aisle.max.y - kAbove}},
    };
    struct Walk {
        const char* who;
        Vec2 from, to;
    };
    const Walk walks[] = {
        {"from the door to the back row's right chair", {0.3f, 0.9f}, {3.3f, 10.08f}},
        {"from the back row's right chair to the door", {3.3f, 10.08f}, {0.3f, 0.9f}},
        {"from the right arch to the door", {5.9f, 13}, {0.3f, 0.9f}},
        {"from the door to the left arch", {-0.3f, 0.9f}, {-5.9f, 13}},
        {"from the back row's left chair to the door", {-2.7f, 10.08f}, {-0.3f, 0.9f}},
    };
    for (const auto& [who, from, to] : walks) {
        const Went went = WalkAlone(from, to, [&](Vec2 at) {
            return std::ranges::any_of(byTheEnds, [at](const engine::Box& end) { return end.Contains(at); });
        });
        EXPECT_TRUE(went.arrived) << who;
        EXPECT_FALSE(went.passed) << who;
    }
}

// Those who come down the right aisle for the door turn past the far end of the queue, where the waiter paces: were
// his round in their way, they would step round him up into the end of the strip before the front row, among those who
// come round the row from its chairs, and make a knot there. Met at every moment of his round, they pass below it.
TEST_F(MovementTest, ThoseWhoComeDownTheRightAisleForTheDoorPassTheWaiterBelowTheFrontRow) {
    NobodyElseComesIn();
    Scene().Require<Service>("Haircuts/Chair6").SetLevel(1);
    constexpr int kWaiter = 300;
    auto& firstLevel = const_cast<Employee&>(*Tables().GetEmployee(kWaiter, 1));
    firstLevel.WorkTime = 600;
    Beans().SetEmployeeLv(kWaiter, 1);
    const engine::Node& waiter = EmployeeManager::Instance->FindEmployee(kWaiter)->node();
    const Vec2 firstStop = Scene().Require("Staff/WaiterRound/1").Position();
    ASSERT_TRUE(game.Until(60, [&] { return engine::Distance(waiter.Position(), firstStop) < 0.1f; }));
    const engine::Box aisle = playtest::FrontAisle();
    // The end of the strip and the floor beside it, short of its lower edge, which a walker turning for the door may
    // brush.
    constexpr float kBrush = 0.1f;
    const engine::Box stripsEnd{{aisle.max.x - playtest::kRoundTheEnds, aisle.min.y + kBrush},
                                {aisle.max.x + playtest::kRoundTheEnds, aisle.max.y}};
    for (int walk = 0; walk < 8; ++walk) {
        Vec2 stepped{}, waiterAt{};
        const Went went = WalkAlone({5.9f, 13}, {0.3f, 0.9f}, [&](Vec2 at) {
            if (!stripsEnd.Contains(at)) return false;
            stepped = at;
            waiterAt = waiter.Position();
            return true;
        });
        EXPECT_TRUE(went.arrived) << walk;
        EXPECT_FALSE(went.passed) << "walk " << walk << " stepped into the strip at (" << stepped.x << " " << stepped.y
                                  << ") with the waiter at (" << waiterAt.x << " " << waiterAt.y << ")";
        game.Wait(0.3 * walk);  // To meet him elsewhere on his round.
    }
}

// Those who pass the right end of the front row, between the door and the right arch, meet there in the aisle beside
// it, and each keeps right: one who comes down would step aside into the end of the strip before the row, where the
// end chair's customer leaves and its coins are picked up, and cut across it for the door. Met at every point of the
// way up and down, both step aside only off the strip.
TEST_F(MovementTest, ThoseWhoMeetBesideTheRightEndOfTheFrontRowStepAsideOffTheStripBeforeIt) {
    NobodyElseComesIn();
    Scene().Require<Service>("Haircuts/Chair6").SetLevel(1);
    game.Frames(1);
    const engine::Box aisle = playtest::FrontAisle();
    // The end of the strip and the floor beside it as far as a knot reaches, short of its lower edge, whose corner a
    // walker turning round it for the door or the arch may brush.
    constexpr float kBelow = 0.3f;
    const engine::Box stripsEnd{{aisle.max.x - playtest::kRoundTheEnds, aisle.min.y + kBelow},
                                {aisle.max.x + playtest::kRoundTheEnds, aisle.max.y}};
    constexpr Vec2 kArch{5.9f, 13}, kDoor{0.3f, 0.9f};
    for (int start = 0; start < 10; ++start) {
        // The one coming up sets out later and later, so that they meet further and further down.
        std::vector<AbstractCharacter*> walkers = StartWalking({{kArch, kDoor, 1}});
        game.Wait(0.25 * start);
        walkers.push_back(StartWalking({{kDoor, kArch, 1}}).front());
        // How far into the strip each went.
        std::vector<std::optional<Vec2>> furthestIn(walkers.size());
        const auto walking = [&] {
            return std::ranges::any_of(walkers, [](const auto* one) { return !one->IsReachedEndofCurrentPath(); });
        };
        for (int64_t frame = 0; frame < engine::FramesIn(30) && walking(); ++frame) {
            game.Frames(1);
            for (size_t i = 0; i < walkers.size(); ++i) {
                const Vec2 at = walkers[i]->node().Position();
                if (stripsEnd.Contains(at) && (!furthestIn[i] || at.x < furthestIn[i]->x)) furthestIn[i] = at;
            }
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            EXPECT_TRUE(walkers[i]->IsReachedEndofCurrentPath()) << start << " " << i;
            EXPECT_FALSE(furthestIn[i]) << "set out " << start << ": " << (i == 0 ? "down" : "up")
                                        << " stepped into the strip as far as (" << furthestIn[i]->x << " "
                                        << furthestIn[i]->y << ")";
            walkers[i]->node().Destroy();
        }
        game.Frames(1);
    }
}

// The aisle between the queue's rug and the front row of chairs is for those who come to its chairs or leave them.
TEST_F(MovementTest, OnlyThoseWhoComeToTheFrontRowOrLeaveItWalkBeforeIt) {
    const engine::Box aisle = playtest::FrontAisle();
    // Short of the aisle's edges, which a walker round the row's ends or along the queue may brush.
    constexpr Vec2 kBrush{0.2f, 0.2f};
    const engine::Box beforeTheFrontRow{aisle.min + kBrush, aisle.max - kBrush};
    struct Walk {
        const char* who;
        Vec2 from, to;
        bool before;
    };
    const Walk walks[] = {
        {"from the queue's head to the back row's left chair", {-3.4f, 2.9f}, {-2.7f, 10.08f}, false},
        {"from the queue's head to the back row's middle chair", {-3.4f, 2.9f}, {0.3f, 10.08f}, false},
        {"from the queue's head to the back row's right chair", {-3.4f, 2.9f}, {3.3f, 10.08f}, false},
        {"across the salon", {-6, 4}, {6, 4.4f}, false},
        {"from the queue's head to the front row's right chair", {-3.4f, 2.9f}, {3.3f, 5.68f}, true},
        {"from the front row's middle chair to the right arch", {0.3f, 5.68f}, {5.9f, 13}, true},
    };
    for (const auto& [who, from, to, before] : walks) {
        const Went went = WalkAlone(from, to, [&](Vec2 at) { return beforeTheFrontRow.Contains(at); });
        EXPECT_EQ(went.passed, before) << who;
        EXPECT_LT(engine::Distance(went.end, to), 0.001f) << who << ": the walk ends on its goal.";
    }
}

// Where nobody could step aside in time, the way itself leads round those who stand.
TEST_F(MovementTest, AWayLeadsRoundThoseWhoStandWhereSteppingAsideWouldNotDo) {
    struct Crossing {
        const char* how;
        std::vector<Vec2> standing;
        Vec2 from, to;
    };
    const Crossing crossings[] = {
        // Too wide to step round at the last moment.
        {"three abreast across the garden",
         {{-0.5f, 36.4f}, {0.5f, 36.4f}, {1.5f, 36.4f}},
         {0.5f, 35.2f},
         {0.5f, 37.6f}},
        // Too narrow to step round at all: the way goes by the other arch.
        {"one in the right arch", {{5.875f, 13.5f}}, {5.8f, 10.5f}, {5.8f, 16.5f}},
    };
    for (const auto& [how, standing, from, to] : crossings) {
        std::vector<engine::Node*> standers;
        for (const Vec2 at : standing) standers.push_back(&Walker(at).node());
        game.Frames(1);
        AbstractCharacter& walker = *Walker(from).character;
        walker.SetDestination(to);
        game.Frames(2);
        const auto walking = [&] { return !walker.IsReachedEndofCurrentPath(); };
        EXPECT_EQ(LongestTimeInOthers(walker.node(), standers, walking, 40), 0) << how;
        EXPECT_LT(engine::Distance(walker.node().Position(), to), 0.001f) << how << ": the walk ends on its goal.";
        walker.node().Destroy();
        for (engine::Node* stander : standers) stander->Destroy();
    }
}

// The clowns of a big promotion stand by the door, where everyone who comes in or goes out passes.
TEST_F(MovementTest, ThoseWhoComeInOrGoOutDuringAPromotionStepRoundItsClowns) {
    XuanchuanQiQiuRen::Instance->Show(60);
    game.Frames(1);
    std::vector<engine::Node*> clowns;
    for (const char* name : {"First", "Second", "Third"})
        clowns.push_back(&Scene().Require("BalloonPromoters/" + std::string(name)));
    struct Walk {
        Vec2 from, to;
    };
    const Walk walks[] = {
        {{0, -1}, {2.6f, 1.4f}}, {{0, -1}, {-2.9f, 1.3f}}, {{2.6f, 1.4f}, {0, -1}}, {{4.5f, 4}, {4.8f, 8.5f}}};
    for (const auto& [from, to] : walks) {
        AbstractCharacter& walker = *Walker(from).character;
        walker.SetDestination(to);
        game.Frames(2);
        const auto walking = [&] { return !walker.IsReachedEndofCurrentPath(); };
        EXPECT_EQ(LongestTimeInOthers(walker.node(), clowns, walking, 20), 0) << from.x << " " << from.y;
        EXPECT_LT(engine::Distance(walker.node().Position(), to), 0.001f) << "The walk ends on its goal.";
        walker.node().Destroy();
    }
}

// The thief comes in at the door, right below the middle of the queue, and crosses it to his spot up the right aisle;
// from there the coin he is after lies past its far end.
TEST_F(MovementTest, TheThiefPassesAShoulderFromEachInAFullQueueOnHisWayInAndToACoin) {
    NobodyElseComesIn();
    TouristsManager& manager = *TouristsManager::Instance;
    GuestQueue& queue = *GameContext::ctx->barberServer->queue;
    while (queue.Dequeue()) {
    }
    std::vector<engine::Node*> queued;
    while (!queue.IsQueueFull()) {
        Tourist& guest = manager.CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {});
        queue.Enqueue(guest);
        guest.node().SetPosition(guest.character->navAgent->destination);
        queued.push_back(&guest.node());
    }
    game.Frames(1);

    manager.CreatThief();
    const engine::Ref<CharacterThief> thief = Scene().GetAll<CharacterThief>().back();
    // He has been met before, so he goes to work as soon as he is at his spot.
    AbstractGuest::MarkAttended(thief->groupId);
    Beans().SetCustomerGuideFirst(thief->groupId, false);
    const auto stealing = [&] { return thief && thief->character->avatar->skAnim->CurrentClip() == "touqian"; };
    bool thrown = false;
    const auto onHisWay = [&] {
        if (!thrown && thief && thief->IsExposed()) {
            CoinThrower::Instance->ThrowCoin(30, "100", {-2.5f, 0.8f}, false);
            thrown = true;
        }
        return thief && !stealing();
    };
    EXPECT_EQ(LongestTimeInOthers(thief->node(), queued, onHisWay, 30), 0);
    EXPECT_TRUE(stealing()) << "He reaches the coin.";
    EXPECT_EQ(queue.QueueCount(), queue.Capacity) << "The queue stood all the while.";
}

// Through the back gate and the front door neither of two can step aside: the one behind falls in behind.
void MovementTest::GoOneBehindTheOther() {
    struct Pair {
        const char* how;
        Walk ahead, behind;
        /// Those who start in each other part within this, and those who start apart stay so.
        double together;
    };
    constexpr float kStroll = 1.45f, kSlow = 1.2f, kHurried = 2, kCrawl = 0.7f;
    constexpr double kParting = 0.4;
    // Two who come abreast into the front door may meet in its mouth, until one of them waits.
    constexpr double kMerging = 0.5;
    const Pair pairs[] = {
        {"in step up the back gate", {{0, 23.3f}, {-1, 31}, kStroll}, {{0.05f, 23.1f}, {1, 31}, kStroll}, kParting},
        {"in step down the back gate", {{0, 27}, {-1, 20}, kStroll}, {{0.05f, 27.2f}, {1, 20}, kStroll}, kParting},
        {"faster behind, up the gate", {{0, 24}, {-1, 31}, 1.3f}, {{0.05f, 23.8f}, {1, 31}, kStroll}, kParting},
        {"catching up in the gate", {{0, 23.6f}, {-1, 31}, kSlow}, {{0, 22.4f}, {1, 31}, kHurried}, 0},
        {"catching up down the gate", {{0, 27.6f}, {-1, 20}, kSlow}, {{0, 28.8f}, {1, 20}, kHurried}, 0},
        {"abreast into the gate", {{-0.3f, 22.5f}, {-1, 31}, kStroll}, {{0.3f, 22.5f}, {1, 31}, kStroll}, 0},
        // Whoever half its pace would not leave behind, it waits for a beat.
        {"abreast down the front door",
         {{-0.3f, 1.5f}, {5, -3.8f}, kStroll},
         {{0.3f, 1.5f}, {6, -3.8f}, kStroll},
         kMerging},
        {"abreast up the front door", {{-0.3f, -2.3f}, {-1, 4}, kStroll}, {{0.3f, -2.3f}, {1, 4}, kStroll}, kMerging},
        {"close behind a slow one down the front door",
         {{0, 0.3f}, {5, -3.8f}, kCrawl},
         {{0.05f, 0.9f}, {6, -3.8f}, kStroll},
         0},
    };
    for (const auto& [how, ahead, behind, together] : pairs) {
        const std::vector<AbstractCharacter*> walkers = StartWalking(std::vector<Walk>{ahead, behind});
        const auto walking = [&] {
            return std::ranges::none_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
        };
        EXPECT_LE(LongestTimeInOthers(walkers[0]->node(), {&walkers[1]->node()}, walking, 20),
                  engine::FramesIn(together))
            << how;
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
    }
}

TEST_F(MovementTest, TwoWhoWalkOneWayThroughADoorGoOneBehindTheOther) { GoOneBehindTheOther(); }

// Along the floor, too, of two who go one way the one behind falls back once it has come up into the other, as when
// the other steps into its way from the side, rather than walk on in it while the other weaves round whoever is in
// its way and so seems, at every look, about to part from it. Along the front wall to the door a full queue and the
// cleaner sweeping by it leave no room to step aside.
TEST_F(MovementTest, OfTwoWhoWalkOneWayAcrossTheFloorTheOneBehindFallsBackOutOfTheOther) {
    NobodyElseComesIn();
    TouristsManager& manager = *TouristsManager::Instance;
    GuestQueue& queue = *GameContext::ctx->barberServer->queue;
    while (queue.Dequeue()) {
    }
    std::vector<engine::Ref<Tourist>> standing;
    while (!queue.IsQueueFull()) {
        Tourist& guest = manager.CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {});
        queue.Enqueue(guest);
        guest.node().SetPosition(guest.character->navAgent->destination);
        standing.emplace_back(guest);
    }
    standing.emplace_back(Walker({2.56f, 1.06f}));
    game.Frames(1);
    struct Pair {
        const char* how;
        /// Where the two set out, one a little behind the other, and how far the one ahead weaves either side of its
        /// way, each time it has gone this far along it, on its way to the left.
        Vec2 ahead, behind;
        float weave, every;
    };
    const Pair pairs[] = {
        {"straight along the pavement", {5, -3}, {5.3f, -3}, 0, 1},
        {"weaving along the pavement", {5, -3}, {5.3f, -3}, 0.15f, 0.5f},
        {"weaving along the front wall", {3.5f, 0.62f}, {3.8f, 0.62f}, 0.1f, 0.35f},
        {"weaving hard along the front wall", {3.5f, 0.62f}, {3.8f, 0.62f}, 0.12f, 0.25f},
    };
    constexpr float kStroll = 1.45f, kAlong = 9;
    // They are in each other for the moment it takes the one behind to fall back, and not again.
    constexpr double kFallingBack = 1;
    for (const auto& [how, from, alsoFrom, weave, every] : pairs) {
        // The one behind stops short of where the one ahead ends, the front door.
        const float end = std::max(from.x - kAlong, 0.f);
        const std::vector<AbstractCharacter*> walkers =
            StartWalking({{from, from, kStroll}, {alsoFrom, {end + 1, alsoFrom.y}, kStroll}});
        AbstractCharacter& ahead = *walkers[0];
        int turns = 0;
        std::function<void()> weaveOn = [&] {
            if (from.x - static_cast<float>(++turns) * every < end) return;
            const float side = turns % 2 == 0 ? weave : -weave;
            ahead.SetDestination({from.x - static_cast<float>(turns) * every, from.y + side}, {&ahead, weaveOn});
        };
        weaveOn();
        const auto walking = [&] { return !walkers[1]->IsReachedEndofCurrentPath(); };
        EXPECT_LE(LongestTimeInOthers(ahead.node(), {&walkers[1]->node()}, walking, 20), engine::FramesIn(kFallingBack))
            << how;
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
    }
    for (const engine::Ref<Tourist>& guest : standing) guest->node().Destroy();
}

/// The same with other chance, by which those who come up the front door meanwhile turn the slow one ahead aside just
/// as the one behind comes up to it.
struct MovementAtSeedTest : MovementTest, testing::WithParamInterface<int> {
    MovementAtSeedTest() : MovementTest({"--seed", std::to_string(GetParam())}) {}
};

TEST_P(MovementAtSeedTest, TwoWhoWalkOneWayThroughADoorGoOneBehindTheOther) { GoOneBehindTheOther(); }

INSTANTIATE_TEST_SUITE_P(NewcomersInTheDoor, MovementAtSeedTest, testing::Values(2, 12, 13, 20));

// Those who leave and those who come meet in the front door, where litter may drive part of the queue off just as
// newcomers come in, and two who leave together come to it abreast.
TEST_F(MovementTest, ThoseWhoLeaveAndThoseWhoComePassAShoulderApartThroughTheFrontDoor) {
    NobodyElseComesIn();
    struct Meeting {
        const char* how;
        std::vector<Walk> walks;
        /// The longest that two may stand in each other: one who waits beside another in the door, for the moment it
        /// takes the other to pass.
        double inEachOther = 0;
    };
    constexpr float kStroll = 1.45f, kHurried = 2;
    const Meeting meetings[] = {
        {"one out as one comes in", {{{0.2f, 1.6f}, {6, -3.8f}, kHurried}, {{1.5f, -2.6f}, {-1, 2.9f}, kStroll}}},
        {"one in as one goes out", {{{4.5f, -3.6f}, {0.6f, 1.5f}, kStroll}, {{-1, 1.5f}, {5.5f, -3.8f}, kHurried}}},
        {"two go down abreast", {{{-0.3f, 1.3f}, {5, -3.8f}, kStroll}, {{0.3f, 1.3f}, {6, -3.8f}, kStroll}}},
        {"three driven off as two come",
         {{{-2.6f, 1.5f}, {5, -3.8f}, kHurried},
          {{-1, 1.5f}, {6, -3.8f}, kHurried},
          {{0.6f, 1.5f}, {7, -3.8f}, kHurried},
          {{4.2f, -3.8f}, {-1, 2.9f}, kStroll},
          {{5.4f, -3.6f}, {0.6f, 2.9f}, kStroll}},
         0.4},
    };
    // Within 0.4 in depth the one behind has its face hidden; they may be that close for the moment it takes to pass.
    constexpr Vec2 kHidden{0.6f, 0.4f};
    constexpr double kPassing = 0.5;
    for (const auto& [how, walks, inEachOther] : meetings) {
        const std::vector<AbstractCharacter*> walkers = StartWalking(walks);
        const auto walking = [&] {
            return !std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
        };
        // The longest runs of frames in which any two stood in each other, and in which one hid the other's face.
        std::map<std::pair<size_t, size_t>, std::pair<int, int>> runs;
        int longestIn = 0, longestHidden = 0;
        for (int64_t frame = 0; frame < engine::FramesIn(15) && walking(); ++frame) {
            game.Frames(1);
            for (size_t i = 0; i < walkers.size(); ++i) {
                for (size_t j = i + 1; j < walkers.size(); ++j) {
                    const Vec2 apart = glm::abs(walkers[i]->node().Position() - walkers[j]->node().Position());
                    auto& [in, hidden] = runs[{i, j}];
                    in = InEachOther(walkers[i]->node(), walkers[j]->node()) ? in + 1 : 0;
                    hidden = apart.x < kHidden.x && apart.y < kHidden.y ? hidden + 1 : 0;
                    longestIn = std::max(longestIn, in);
                    longestHidden = std::max(longestHidden, hidden);
                }
            }
        }
        EXPECT_FALSE(walking()) << how << ": everyone gets through";
        EXPECT_LE(longestIn, engine::FramesIn(inEachOther)) << how;
        EXPECT_LE(longestHidden, engine::FramesIn(kPassing)) << how;
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
    }
}

// The gap in the comb before a chair is a body wide: whoever goes through it behind or against another waits there a
// beat at most, and never stands in it, before the seated customer's face, with nobody to wait for.
TEST_F(MovementTest, ThoseWhoGoThroughTheGapBeforeAChairWaitThereABeatAtMost) {
    NobodyElseComesIn();
    struct Walk {
        Vec2 from, to;
    };
    struct Case {
        const char* how;
        const char* chair;
        /// From the chair's seat.
        std::vector<Walk> walks;
    };
    const Case cases[] = {
        {"out of the gap to beside the row", "Haircuts/Chair3", {{{0.29f, -0.24f}, {0.97f, -0.5f}}}},
        {"behind one who leaves the chair",
         "Haircuts/Chair3",
         {{{0, -0.6f}, {1.2f, -2.1f}}, {{0, -0.35f}, {0.97f, -0.5f}}}},
        {"after one who goes out of the gap",
         "Haircuts/Chair6",
         {{{0, -0.9f}, {0, -3.5f}}, {{0, -0.55f}, {1.3f, -1.8f}}}},
        {"in as another comes out", "Haircuts/Chair3", {{{0, -0.5f}, {-0.8f, -1.6f}}, {{0, -1.5f}, {0, -0.5f}}}},
    };
    constexpr double kBeat = 0.5, kThrough = 5;
    for (const auto& [how, chair, walks] : cases) {
        const Vec2 seat = Scene().Require(chair).Require<Service>().guestPsotion->Position();
        std::vector<AbstractCharacter*> walkers;
        for (const Walk& walk : walks) {
            AbstractCharacter& walker = *Walker(seat + walk.from).character;
            walker.SetDestination(seat + walk.to);
            walkers.push_back(&walker);
        }
        game.Frames(2);
        std::vector<Vec2> last;
        for (const AbstractCharacter* walker : walkers) last.push_back(walker->node().Position());
        std::vector<int> still(walkers.size()), longest(walkers.size());
        for (int64_t frame = 0; frame < engine::FramesIn(kThrough); ++frame) {
            if (std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath)) break;
            game.Frames(1);
            for (size_t i = 0; i < walkers.size(); ++i) {
                const Vec2 at = walkers[i]->node().Position();
                still[i] = at == last[i] && !walkers[i]->IsReachedEndofCurrentPath() ? still[i] + 1 : 0;
                longest[i] = std::max(longest[i], still[i]);
                last[i] = at;
            }
        }
        for (size_t i = 0; i < walkers.size(); ++i) {
            EXPECT_TRUE(walkers[i]->IsReachedEndofCurrentPath()) << how << ": walker " << i << " gets through";
            EXPECT_LE(longest[i], engine::FramesIn(kBeat)) << how << ": walker " << i;
        }
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
        game.Frames(1);
    }
}

// Neither of two who meet head-on in an arch or the back gate can step aside inside: one of them stands aside, off the
// line and short of the mouth, while the other comes through, and whoever follows it comes through too.
TEST_F(MovementTest, OfTwoWhoWouldMeetHeadOnInAnArchOneStandsAsideWhileTheOtherComesThrough) {
    NobodyElseComesIn();
    struct Meeting {
        const char* how;
        std::vector<Walk> walks;
    };
    constexpr float kStroll = 1.45f, kHurried = 2;
    const Meeting meetings[] = {
        {"through the right arch",
         {{{5.875f, 10.2f}, {5.875f, 17}, kStroll}, {{5.875f, 16.8f}, {5.875f, 8.8f}, kStroll}}},
        {"up the left arch on the way to the yard as one comes down on the way out",
         {{{-5.58f, 9.3f}, {-2.88f, 28.18f}, kStroll}, {{-4, 18.5f}, {3.08f, 1.03f}, kStroll}}},
        {"down the left arch as one comes up",
         {{{-5.875f, 18.5f}, {-5.2f, 9}, kStroll}, {{-6.3f, 9.6f}, {-5.875f, 18.8f}, kStroll}}},
        {"down the left arch from the far corner of the treatment room, along the wall, as one comes up",
         {{{-7.9f, 17.9f}, {3.08f, 1.03f}, kStroll}, {{-5.58f, 9.3f}, {-2.88f, 28.18f}, kStroll}}},
        {"up the back gate as one comes to it", {{{0, 24}, {0, 30.5f}, kStroll}, {{0, 31}, {0.4f, 19.5f}, kStroll}}},
        {"down the gate in a hurry as two come up",
         {{{0.3f, 30.5f}, {0, 19.5f}, kHurried},
          {{0, 21.6f}, {-1, 31}, kStroll},
          {{0.2f, 20.4f}, {1, 31.5f}, kStroll}}},
    };
    for (const auto& [how, walks] : meetings) {
        const std::vector<AbstractCharacter*> walkers = StartWalking(walks);
        const auto walking = [&] {
            return !std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
        };
        // The longest run of frames in which any two stood in each other.
        std::map<std::pair<size_t, size_t>, int> runs;
        int longest = 0;
        for (int64_t frame = 0; frame < engine::FramesIn(30) && walking(); ++frame) {
            game.Frames(1);
            for (size_t i = 0; i < walkers.size(); ++i) {
                for (size_t j = i + 1; j < walkers.size(); ++j) {
                    int& run = runs[{i, j}];
                    run = InEachOther(walkers[i]->node(), walkers[j]->node()) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
            }
        }
        EXPECT_EQ(longest, 0) << how;
        for (size_t i = 0; i < walkers.size(); ++i) {
            EXPECT_LT(engine::Distance(walkers[i]->node().Position(), walks[i].to), 0.001f) << how << ": " << i;
            walkers[i]->node().Destroy();
        }
    }
}

// While a file comes down an arch or the back gate, more come up to it than there are spots beside its mouth: those
// who find the spots taken wait in line behind whoever stands aside there, and nobody walks in against the file.
TEST_F(MovementTest, MoreWhoComeUpToANarrowDoorThanItsSpotsAsideWaitInLineBehindThoseWhoStandAside) {
    NobodyElseComesIn();
    constexpr float kStroll = 1.45f;
    struct Case {
        const char* how;
        /// The floor inside the door.
        engine::Box door;
        std::vector<Walk> down, up;
    };
    const Case cases[] = {
        {"four down the right arch as five come up",
         {{5.5f, 11.75f}, {6.25f, 16.65f}},
         {{{5.875f, 17.3f}, {4, 6}, kStroll},
          {{5.6f, 18.3f}, {6.5f, 5}, kStroll},
          {{6.1f, 19.3f}, {3, 7}, kStroll},
          {{5.7f, 20.3f}, {7.5f, 8}, kStroll}},
         {{{4.6f, 8.6f}, {4.5f, 21}, kStroll},
          {{6.6f, 8.4f}, {6.5f, 21}, kStroll},
          {{5.2f, 7.6f}, {3.5f, 20.5f}, kStroll},
          {{6.2f, 7.2f}, {7.5f, 20.5f}, kStroll},
          {{5.6f, 6.4f}, {5.5f, 22}, kStroll}}},
        {"four down the gate as five come up",
         {{-0.4f, 23.25f}, {0.4f, 26.8f}},
         {{{0, 28}, {-1, 19.5f}, kStroll},
          {{0.2f, 29}, {1, 19.5f}, kStroll},
          {{-0.2f, 30}, {-2, 20}, kStroll},
          {{0.1f, 31}, {2, 20}, kStroll}},
         {{{-1.2f, 20.4f}, {-1, 31}, kStroll},
          {{1.2f, 20.3f}, {1, 31}, kStroll},
          {{-0.3f, 19.6f}, {-0.5f, 32}, kStroll},
          {{0.6f, 19}, {0.5f, 32}, kStroll},
          {{-0.8f, 18.4f}, {-2, 31.5f}, kStroll}}},
    };
    for (const auto& [how, door, down, up] : cases) {
        for (const double late : {0.0, 0.5, 1.0}) {
            std::vector<AbstractCharacter*> walkers = StartWalking(down);
            game.Frames(engine::FramesIn(late));
            for (AbstractCharacter* walker : StartWalking(up)) walkers.push_back(walker);
            const auto walking = [&] {
                return !std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
            };
            const auto inside = [&](size_t from, size_t to) {
                return std::any_of(walkers.begin() + from, walkers.begin() + to, [&](const AbstractCharacter* walker) {
                    return door.Contains(walker->node().Position());
                });
            };
            int against = 0;
            for (int64_t frame = 0; frame < engine::FramesIn(40) && walking(); ++frame) {
                game.Frames(1);
                against += inside(0, down.size()) && inside(down.size(), walkers.size());
            }
            EXPECT_FALSE(walking()) << how << " " << late << ": everyone gets through";
            EXPECT_EQ(against, 0) << how << " " << late << ": frames with someone in the door against the file";
            for (AbstractCharacter* walker : walkers) walker->node().Destroy();
            game.Frames(1);
        }
    }
}

// One who stands aside by an arch's mouth, though still bound far off, stays there until the arch is clear, so that
// the staff who look for a spot to reach something from take it as one who stands there.
TEST_F(MovementTest, OneWhoStandsAsideByAnArchCountsAsStandingThereForThoseWhoLookForASpot) {
    NobodyElseComesIn();
    constexpr float kStroll = 1.45f;
    const std::vector<AbstractCharacter*> walkers =
        StartWalking({{{-5.875f, 18.5f}, {-5.2f, 9}, kStroll}, {{-6.3f, 9.6f}, {-5.875f, 18.8f}, kStroll}});
    // The floor learns where everyone is and how each goes at the start of a frame, so it sees a halt a frame late.
    std::vector<int> stillFor(walkers.size());
    int seen = 0;
    for (int64_t frame = 0; frame < engine::FramesIn(30); ++frame) {
        game.Frames(1);
        for (size_t i = 0; i < walkers.size(); ++i) {
            const PathAgent& legs = *walkers[i]->navAgent;
            stillFor[i] = legs.StandsAsideAt() && legs.Velocity() == Vec2{} ? stillFor[i] + 1 : 0;
            if (stillFor[i] < 2) continue;
            ++seen;
            EXPECT_TRUE(SomeoneStandsAt(walkers[i]->node().Position(), *walkers[1 - i]->navAgent)) << frame;
        }
    }
    EXPECT_GT(seen, 0);
    for (AbstractCharacter* walker : walkers) walker->node().Destroy();
}

// One who stands aside by an arch's mouth keeps off a place beside it that someone walks up to, as the next in a queue
// there, where it would otherwise stand in that one until the arch is clear.
TEST_F(MovementTest, OneWhoStandsAsideByAnArchKeepsOffThePlaceThatSomeoneWalksUpTo) {
    NobodyElseComesIn();
    constexpr float kStroll = 1.45f;
    const Vec2 place{5.1f, 17.3f};
    for (const double after : {0.5, 1.0, 1.5}) {
        AbstractCharacter* up = StartWalking({{{5.875f, 11}, {7.5f, 19.5f}, kStroll}}).front();
        game.Frames(engine::FramesIn(after));
        const std::vector<AbstractCharacter*> walkers = StartWalking({
            {{6.75f, 18.28f}, {4.38f, -4.17f}, kStroll},  // from the foot massage, down the arch and out
            {place - Vec2{3, 0}, place, kStroll},
        });
        const auto walking = [&] {
            return !up->IsReachedEndofCurrentPath() ||
                   !std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
        };
        EXPECT_LT(LongestTimeInOthers(walkers[0]->node(), {&walkers[1]->node()}, walking, 30), engine::FramesIn(0.25))
            << after;
        EXPECT_LT(engine::Distance(walkers[1]->node().Position(), place), 0.001f) << after;
        up->node().Destroy();
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
        game.Frames(1);
    }
}

// Two who come up to an arch together as someone comes down it both stand aside, one beyond the other: neither walks
// through the other on the way to its spot, nor picks a spot that the other walks through to its own.
TEST_F(MovementTest, TwoWhoStandAsideByOneArchWalkToTheirSpotsClearOfEachOther) {
    NobodyElseComesIn();
    constexpr float kStroll = 1.45f;
    struct Case {
        /// Where the second sets out from, and how long after the one who comes down the first two set out.
        Vec2 second;
        double after;
    };
    const Case cases[] = {{{-5.5f, 10.45f}, 1.4}, {{-5.5f, 10.45f}, 2}, {{-5.5f, 10.7f}, 1.4}, {{-5.5f, 10.7f}, 2}};
    for (const auto& [second, after] : cases) {
        std::vector<AbstractCharacter*> walkers = StartWalking({{{-5.875f, 17}, {-5.2f, 9}, kStroll}});
        game.Frames(engine::FramesIn(after));
        for (AbstractCharacter* walker : StartWalking({
                 {{-4.73f, 11.4f}, {-7.5f, 17.2f}, kStroll},
                 {second, {-3.9f, 17.2f}, kStroll},
             })) {
            walkers.push_back(walker);
        }
        const auto walking = [&] {
            return !std::ranges::all_of(walkers, &AbstractCharacter::IsReachedEndofCurrentPath);
        };
        bool stoodAside = false;
        const auto watching = [&] {
            stoodAside = stoodAside || (walkers[1]->navAgent->StandsAsideAt() && walkers[2]->navAgent->StandsAsideAt());
            return walking();
        };
        EXPECT_EQ(LongestTimeInOthers(walkers[1]->node(), {&walkers[2]->node()}, watching, 30), 0)
            << second.y << " after " << after;
        EXPECT_TRUE(stoodAside) << second.y << " after " << after << ": both stand aside at once";
        EXPECT_FALSE(walking()) << second.y << " after " << after;
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
        game.Frames(1);
    }
}

// The top of the right aisle, where the stylists stroll, lies beside the right arch's mouth: while someone stands aside
// there for whoever comes down the arch, an idle stylist strolls elsewhere rather than onto them.
TEST_F(MovementTest, NoStylistStrollsOntoWhoeverStandsAsideByTheRightArch) {
    NobodyElseComesIn();
    Beans().SetAdornLv(100, 1);
    game.Frames(1);
    const EmployeeHairstylist* stylist = nullptr;
    for (const EmployeeHairstylist* one : Scene().GetAll<EmployeeHairstylist>()) {
        if (one->node().IsActive()) stylist = one;
    }
    ASSERT_TRUE(stylist);
    constexpr float kStroll = 1.45f;
    // Bound for the lounge, the one who comes down has the other stand aside on the left of the mouth.
    std::vector<AbstractCharacter*> walkers = StartWalking({{{5.875f, 17}, {7.5f, 9}, kStroll}});
    game.Frames(engine::FramesIn(1.5));
    // A customer of the shop, whom the stylists see.
    AbstractCharacter& up =
        *TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {4.9f, 9.3f}).character;
    up.SetWalkSpeedMultiple(kStroll);
    up.SetDestination({5.875f, 17.2f});
    walkers.push_back(&up);
    const PathAgent& legs = *walkers[1]->navAgent;
    int looked = 0;
    for (int64_t frame = 0; frame < engine::FramesIn(10); ++frame) {
        game.Frames(1);
        const std::optional<Vec2> aside = legs.StandsAsideAt();
        if (!aside || legs.Velocity() != Vec2{}) continue;
        ++looked;
        for (int draw = 0; draw < 20; ++draw) {
            const Vec2 place = HaircutServer::Main().StrollPlaceFor(*stylist);
            ASSERT_FALSE(Crowds(place, *aside))
                << place.x << " " << place.y << " aside " << aside->x << " " << aside->y;
        }
    }
    EXPECT_GT(looked, 0) << "someone stood aside on the stylists' side of the mouth";
    for (AbstractCharacter* walker : walkers) walker->node().Destroy();
}

// A stylist on her way to stroll up the right aisle, where someone has come to stand on her place since she set out,
// as one who stands aside there by the right arch's mouth, strolls elsewhere rather than onto them.
TEST_F(MovementTest, AStylistOnHerWayToStrollGoesElsewhereWhereSomeoneHasComeToStand) {
    NobodyElseComesIn();
    Beans().SetAdornLv(200, 1);
    game.Frames(1);
    Service& chair = *GameContext::ctx->GetService("200");
    const auto stylists = Scene().GetAll<EmployeeHairstylist>();
    const AbstractCharacter& stylist =
        *(*std::ranges::min_element(stylists, {}, [&](const EmployeeHairstylist* one) {
             return engine::Distance(one->node().Position(), chair.workerPosition->Position());
         }))->character;
    constexpr float kStroll = 1.45f;
    for (const Vec2 place : {Vec2{4.62f, 11.25f}, Vec2{4.15f, 9.85f}}) {
        HaircutServer::Main().HairstylistWander(chair, place);
        game.Wait(0.5);
        const AbstractCharacter& other = *StartWalking({{place + Vec2{0.3f, -1.5f}, place, kStroll}}).front();
        ASSERT_TRUE(
            game.Until(20, [&] { return stylist.IsReachedEndofCurrentPath() && other.IsReachedEndofCurrentPath(); }));
        EXPECT_GT(engine::Distance(stylist.node().Position(), chair.workerPosition->Position()), 2) << "she strolls";
        EXPECT_FALSE(Crowds(stylist.node().Position(), other.node().Position()))
            << stylist.node().Position().x << " " << stylist.node().Position().y;
        other.node().Destroy();
        game.Frames(1);
    }
}

// Whoever walks straight to a spot aside keeps out of anyone who stands or walks to stand aside meanwhile: two who meet
// on the way, or one who walks through another who stands, walk into each other; two who set out in each other, as
// two who come up in step, do only where they stay so.
TEST(StraightWalkTest, TwoWalkIntoEachOtherOnlyWhereTheyMeetOrStayTogether) {
    using walking::StraightWalk;
    constexpr Vec2 kRoom{0.72f, 0.3f};
    constexpr float kStroll = 1.45f;
    struct Case {
        const char* how;
        StraightWalk mine, theirs;
        bool into;
    };
    const Case cases[] = {
        {"through one who stands", {{0, 0}, {2, 0}, kStroll}, {{1, 0.1f}, {1, 0.1f}, 0}, true},
        {"past one who stands, a body off", {{0, 0}, {2, 0}, kStroll}, {{1, 0.5f}, {1, 0.5f}, 0}, false},
        {"through one who walks the same way to a nearer spot",
         {{-5.72f, 11.03f}, {-7.51f, 10.83f}, kStroll},
         {{-5.9f, 11.2f}, {-6.72f, 10.82f}, kStroll},
         true},
        {"across the way of another", {{0, 0}, {2, 0}, kStroll}, {{1, -1}, {1, 1}, kStroll}, true},
        {"to where another stops", {{0, 0}, {2, 0}, kStroll}, {{2.2f, 1}, {2.2f, 0.1f}, kStroll}, true},
        {"in step, to spots either way", {{0, 0}, {-1.5f, 0}, kStroll}, {{0.2f, 0.1f}, {1.7f, 0.1f}, kStroll}, false},
        {"in step, to spots one beyond the other, together all the way",
         {{5.81f, 10.91f}, {7.58f, 10.91f}, kStroll},
         {{5.97f, 10.84f}, {6.68f, 10.79f}, kStroll},
         true},
        {"in step, parting only slowly", {{0, 0}, {0, -0.2f}, kStroll}, {{0.2f, 0}, {2, 0}, kStroll}, true},
    };
    for (const auto& [how, mine, theirs, into] : cases) EXPECT_EQ(walking::WalkInto(mine, theirs, kRoom), into) << how;
}

}  // namespace
