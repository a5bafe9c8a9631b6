#include "engine/floor/Crowd.h"

#include <gmock/gmock.h>

#include <glm/common.hpp>

#include <map>

#include "engine/core/Random.h"
#include "engine/floor/Navigation.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Stroller : public Walker {
public:
    Vec2 Velocity() const override { return velocity; }
    bool InTheWay() const override { return seen; }
    Vec2 ElbowRoom() const override { return {0.6f, 0.25f}; }

    Vec2 velocity{};
    bool seen = true;
};

/// Walkers under a group that stands away from the floor's origin, so that their feet lie where the group puts them.
struct CrowdTest : testing::EngineTest {
    CrowdTest() { Load(R"(<Node name="Street" pos="3 -1"/>)"); }

    Stroller& Place(Vec2 feet) {
        Node& street = Scene().Require("Street");
        Node& node = street.AddChild("Stroller");
        node.SetPosition(feet);
        return node.Add<Stroller>();
    }

    static Crowd& TheCrowd() { return Navigation::Get().crowd; }

    /// How often each walker is met, looking out from `at` as far as `reach`.
    static std::map<const Walker*, int> MetFrom(Vec2 at, const Walker& self, float reach) {
        std::map<const Walker*, int> met;
        TheCrowd().ForEachOutwards(
            at, self, [&](const Passer& other) { ++met[other.walker]; }, [&] { return reach; });
        return met;
    }
};

// Those near are all met, once each, wherever they stand: in one cell, on a cell's edge, or so far off that the
// sorted floor cannot hold them.
TEST_F(CrowdTest, LookingOutwardsMeetsEveryoneWithinReachOnce) {
    std::vector<Stroller*> strollers;
    for (int i = 0; i < 60; ++i) strollers.push_back(&Place({Random::Float(-12, 12), Random::Float(-8, 30)}));
    for (const Vec2 feet : {Vec2{0, 0}, Vec2{0, 0}, Vec2{2, 4}, Vec2{-2, -4}, Vec2{4000, 1}, Vec2{-1, -9000}}) {
        strollers.push_back(&Place(feet));
    }
    strollers.back()->velocity = {1, 0};
    strollers.front()->seen = false;
    Frames(1);

    for (const Stroller* self : strollers) {
        for (const float reach : {0.5f, 3.0f, 7.0f}) {
            const Vec2 at = self->node().Position();
            const auto met = MetFrom(at, *self, reach);
            EXPECT_FALSE(met.contains(self));
            EXPECT_FALSE(met.contains(strollers.front()));
            for (const auto& [walker, times] : met) EXPECT_EQ(times, 1);
            for (const Stroller* other : strollers) {
                const Vec2 apart = glm::abs(other->node().Position() - at);
                if (other == self || other == strollers.front() || std::max(apart.x, apart.y) > reach) continue;
                EXPECT_TRUE(met.contains(other))
                    << "from " << at.x << " " << at.y << " to " << apart.x << " " << apart.y;
            }
        }
    }
    // Someone far off meets those near it too.
    EXPECT_TRUE(MetFrom({4001, 1}, *strollers.front(), 3).contains(strollers[64]));
}

// A walker that narrows its look to the nearest one met so far still finds the nearest, wherever that stands: here
// one twice as far in depth as sideways is as near, as the room a walker keeps is less in depth. The sorted floor is
// wider than its most cells, so its edges hold those beyond them.
TEST_F(CrowdTest, LookingOutwardsAsNearAsTheNearestMetFindsTheNearest) {
    // On the floor, (0.5, 0.5) has its nearest straight above it, in the far row of the second ring, after the row
    // has passed a cell that lies beyond the one met first.
    std::vector<Stroller*> strollers;
    for (const Vec2 floor : {Vec2{0.5f, 0.5f}, Vec2{-1.5f, -2.5f}, Vec2{-3.5f, 5}, Vec2{0.5f, 4.1f}, Vec2{600, 2},
                             Vec2{601, 2.5f}, Vec2{-3, 700}, Vec2{-3, 700}}) {
        strollers.push_back(&Place(floor));
    }
    const auto apart = [](Vec2 a, Vec2 b) {
        const Vec2 between = glm::abs(a - b);
        return std::max(between.x, between.y / 2);
    };
    // Far apart, where the nearest may lie some cells off, and in a throng.
    for (const int more : {0, 30, 200}) {
        for (int i = 0; i < more; ++i) strollers.push_back(&Place({Random::Float(-14, 14), Random::Float(-9, 30)}));
        Frames(1);
        for (const Stroller* self : strollers) {
            const Vec2 at = self->node().Position();
            float nearest = INFINITY;
            for (const Stroller* other : strollers) {
                if (other != self) nearest = std::min(nearest, apart(at, other->node().Position()));
            }
            float found = INFINITY;
            TheCrowd().ForEachOutwards(
                at, *self, [&](const Passer& other) { found = std::min(found, apart(at, other.at)); },
                [&] { return 2 * found; },
                [&] {
                    return Vec2{found, 2 * found};
                });
            EXPECT_EQ(found, nearest) << "from " << at.x << " " << at.y;
        }
    }
}

// Which of two was made first is what tells who gives way when all else is even, and it must not hang on where in
// memory each was made, or a game played again with its seed would not play alike: one made in the place of another
// that has gone still comes after those made before it.
TEST_F(CrowdTest, OfTwoWalkersTheOneMadeFirstIsKnownWhereverEachLies) {
    std::vector<const Stroller*> made;
    for (int i = 0; i < 8; ++i) made.push_back(&Place({static_cast<float>(i), 0}));
    for (int i = 0; i < 8; i += 2) made[i]->node().Destroy();
    Frames(1);
    std::vector<const Stroller*> madeAgain;
    for (int i = 0; i < 8; ++i) madeAgain.push_back(&Place({static_cast<float>(i), 1}));
    for (const Stroller* late : madeAgain) {
        for (int i = 1; i < 8; i += 2) {
            EXPECT_TRUE(made[i]->MadeBefore(*late));
            EXPECT_FALSE(late->MadeBefore(*made[i]));
        }
    }
    EXPECT_TRUE(madeAgain.front()->MadeBefore(*madeAgain.back()));
}

TEST_F(CrowdTest, ABoxHoldsExactlyThoseWhoStandInIt) {
    const Stroller& self = Place({0, 0});
    Place({1, 1}).velocity = {0, -2};
    Place({-1.5f, 2.5f});
    Place({2.1f, 0});
    Place({1, 1}).seen = false;
    Place({500, 500});
    Frames(1);

    std::vector<Vec2> met;
    TheCrowd().ForEachIn({{-2, -1}, {2, 3}}, self, [&](const Passer& other) { met.push_back(other.at); });
    EXPECT_THAT(met, testing::UnorderedElementsAre(Vec2{1, 1}, Vec2{-1.5f, 2.5f}));
}

// What is known of each walker is where it stood at the first look of a frame, until one joins or leaves.
TEST_F(CrowdTest, TheCrowdIsSortedAgainEachFrameAndWhenSomeoneJoins) {
    Stroller& self = Place({0, 0});
    Stroller& other = Place({1, 0});
    Frames(1);
    const auto seenAt = [&] {
        std::vector<Vec2> at;
        TheCrowd().ForEachIn({{-5, -5}, {5, 5}}, self, [&](const Passer& passer) { at.push_back(passer.at); });
        return at;
    };
    EXPECT_THAT(seenAt(), testing::ElementsAre(Vec2{1, 0}));
    other.node().SetPosition({2, 0});
    EXPECT_THAT(seenAt(), testing::ElementsAre(Vec2{1, 0}));
    Place({-1, 0});
    EXPECT_THAT(seenAt(), testing::UnorderedElementsAre(Vec2{2, 0}, Vec2{-1, 0}));
    other.node().SetPosition({3, 0});
    Frames(1);
    EXPECT_THAT(seenAt(), testing::UnorderedElementsAre(Vec2{3, 0}, Vec2{-1, 0}));
    other.seen = false;
    Frames(1);
    EXPECT_THAT(seenAt(), testing::ElementsAre(Vec2{-1, 0}));
}

}  // namespace
}  // namespace engine
