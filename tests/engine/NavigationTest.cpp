#include "engine/floor/Navigation.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Two rooms with a door at the far right, and a table in the lower one.
struct NavigationTest : testing::EngineTest {
    NavigationTest() {
        Load(R"(<Node name="Rooms"><Walkable box="0 0 10 10"/><Obstacle box="0 5 8 5.5"/></Node>
                <Node name="Table" pos="4 2"><Obstacle size="2 2"/></Node>)");
    }
    static NavGrid& Grid() { return Navigation::Get().Grid(); }
};

TEST_F(NavigationTest, PathsStayOnTheFloorAndEndOnTheGoal) {
    const auto anywhere = [] {
        Vec2 point;
        do point = {Random::Float(0, 10), Random::Float(0, 10)};
        while (!Grid().IsWalkable(point));
        return point;
    };
    const Box wall{{0, 5}, {8, 5.5f}}, table{{3, 1}, {5, 3}};
    for (int walk = 0; walk < 200; ++walk) {
        Vec2 at = anywhere();
        const Vec2 goal = anywhere();
        for (const Vec2 corner : Grid().FindPath(at, goal)) {
            for (float t = 0; t < 1; t += 0.01f) {
                ASSERT_FALSE(wall.Contains(Lerp(at, corner, t)) || table.Contains(Lerp(at, corner, t)));
            }
            at = corner;
        }
        ASSERT_EQ(at, goal);
    }
}

TEST_F(NavigationTest, PathsAreSmoothed) {
    EXPECT_EQ(Grid().FindPath({1, 7}, {9, 9}).size(), 1u);
    EXPECT_LE(Grid().FindPath({1, 4}, {1, 7}).size(), 4u);
}

TEST_F(NavigationTest, ASeatInsideFurnitureIsReachedFromItsNearestSide) {
    const auto path = Grid().FindPath({4, 4}, {4, 1.2f});
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.back(), Vec2(4, 1.2f));
    EXPECT_LT(path[path.size() - 2].y, 1);

    Scene().Require("Table").SetActive(false);
    EXPECT_EQ(Grid().FindPath({4, 4}, {4, 1.2f}).size(), 1u);
}

/// Where a way from one side of a wall with two doors to the other crosses the wall, whose middle lies at `wall`.
float DoorTaken(NavGrid& grid, Vec2 start, Vec2 goal, std::span<const Box> keepOff = {}, float wall = 5.25f) {
    Vec2 at = start;
    for (const Vec2 corner : grid.FindPath(start, goal, keepOff)) {
        if ((at.y < wall) != (corner.y < wall)) return Lerp(at.x, corner.x, (wall - at.y) / (corner.y - at.y));
        at = corner;
    }
    return -1;
}

TEST(NavGridTest, TheWayGoesThroughTheNearerDoorThatIsFree) {
    const Box floor{{0, 0}, {12, 10}};
    const Box wall[] = {{{0, 5}, {2, 5.5f}}, {{3, 5}, {9, 5.5f}}, {{10, 5}, {12, 5.5f}}};
    NavGrid grid({&floor, 1}, wall);
    const Box leftDoor = Box::Around({2.5f, 5.25f}, {1, 1}), rightDoor = Box::Around({9.5f, 5.25f}, {1, 1});
    const Box bothDoors[] = {leftDoor, rightDoor};
    struct Case {
        Vec2 start, goal;
        std::vector<Box> keepOff;
        float door;
    };
    const Case cases[] = {
        {{1, 1}, {1, 9}, {}, 2.5f},
        {{5, 1}, {5, 9}, {}, 2.5f},
        {{7, 1}, {7, 9}, {}, 9.5f},
        {{11, 9}, {11, 1}, {}, 9.5f},
        {{5, 1}, {5, 9}, {leftDoor}, 9.5f},
        {{7, 1}, {7, 9}, {rightDoor}, 2.5f},
        // Where both are kept off, the way goes through one all the same, never through the wall.
        {{5, 1}, {5, 9}, {bothDoors, bothDoors + 2}, 2.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DoorTaken(grid, c.start, c.goal, c.keepOff), c.door, 0.5f) << c.start.x << " " << c.goal.x;
    }
}

// However far the search must go before it comes to the door that is free, it goes through that one.
TEST(NavGridTest, TheFreeDoorAtTheEndOfALongWayIsFound) {
    const Box floor{{0, 0}, {12, 10}};
    // A corridor that winds up the floor to a wall with two doors.
    const Box walls[] = {{{0, 2}, {11, 2.5f}}, {{1, 4}, {12, 4.5f}}, {{0, 6}, {11, 6.5f}},
                         {{0, 8}, {2, 8.5f}},  {{3, 8}, {9, 8.5f}},  {{10, 8}, {12, 8.5f}}};
    NavGrid grid({&floor, 1}, walls);
    const Box leftDoor = Box::Around({2.5f, 8.25f}, {1, 1}), rightDoor = Box::Around({9.5f, 8.25f}, {1, 1});
    EXPECT_NEAR(DoorTaken(grid, {1, 1}, {6, 9.5f}, {&leftDoor, 1}, 8.25f), 9.5f, 0.5f);
    EXPECT_NEAR(DoorTaken(grid, {1, 1}, {6, 9.5f}, {&rightDoor, 1}, 8.25f), 2.5f, 0.5f);
}

// A cell is open by its middle, so the edge of an obstacle may cut an open cell: feet there would stand in it.
TEST(NavGridTest, ClearFloorEndsAtTheVeryEdgeOfAnObstacle) {
    const Box floor{{0, 0}, {4, 4}}, chest{{1.15f, 1}, {2, 2}};
    const NavGrid grid({&floor, 1}, {&chest, 1});
    EXPECT_TRUE(grid.IsWalkable({1.2f, 1.5f}));
    EXPECT_FALSE(grid.IsClear({1.2f, 1.5f}));
    EXPECT_TRUE(grid.IsClear({1.1f, 1.5f}));

    struct Case {
        Vec2 from;
        Box within;
        std::optional<Vec2> nearest;
    };
    const Case cases[] = {
        {{1.3f, 1.4f}, {{0, 0}, {4, 4}}, Vec2{1.125f, 1.375f}},
        {{1.3f, 1.4f}, {{1.5f, 1}, {3, 2}}, Vec2{2.125f, 1.375f}},
        {{1.3f, 1.4f}, {{1.2f, 1}, {2, 2}}, std::nullopt},
        {{3, 3}, {{0, 0}, {4, 4}}, Vec2{3, 3}},
        {{3, 3}, {{0, 0}, {2, 2}}, Vec2{1.125f, 1.875f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.NearestClear(c.from, c.within), c.nearest) << c.from.x << " " << c.from.y;
    // Where something else rules a point out, as someone standing there may; of equally near ones, the lowest.
    const auto apart = [](Vec2 at) { return Distance(at, {3, 3}) > 0.5f; };
    EXPECT_EQ(grid.NearestClear({3, 3}, floor, apart), Vec2(2.625f, 2.625f));
}

// A bench whose edges fall inside cells, as most furniture's do: the cells along them are open by their middles, yet
// no way, nor any look along the floor, takes feet over the bench's edge.
TEST(NavGridTest, NoWayCutsAcrossTheEdgeOfFurnitureThatEndsInsideACell) {
    const Box floor{{0, 0}, {8, 4}}, bench{{2.05f, 1.1f}, {5.95f, 2.6f}};
    NavGrid grid({&floor, 1}, {&bench, 1});
    ASSERT_TRUE(grid.IsWalkable({3, 2.55f}));
    struct Case {
        Vec2 from, to;
    };
    // Along the bench's back, over its corners and past its ends.
    const Case cases[] = {{{1, 2.7f}, {7, 2.7f}}, {{1.5f, 0.5f}, {6.5f, 3.5f}}, {{1.9f, 0.5f}, {6.1f, 2.9f}},
                          {{7, 0.9f}, {1, 3}},    {{1, 1.6f}, {7, 2.8f}},       {{2.5f, 3.9f}, {5.5f, 0.2f}}};
    for (const Case& c : cases) {
        Vec2 at = c.from;
        for (const Vec2 corner : grid.FindPath(c.from, c.to)) {
            for (float t = 0; t <= 1; t += 0.005f) {
                ASSERT_FALSE(bench.Contains(Lerp(at, corner, t)))
                    << c.from.x << " " << c.from.y << " to " << c.to.x << " " << c.to.y << " by " << corner.x << " "
                    << corner.y;
            }
            at = corner;
        }
    }
    EXPECT_FALSE(grid.Sees({2, 2.65f}, {6, 2.55f}));
    // A way from a seat inside the bench still leaves it, and one along its back that keeps clear is seen.
    EXPECT_TRUE(grid.Sees({3, 2.55f}, {3, 3.5f}));
    EXPECT_TRUE(grid.Sees({1, 2.7f}, {7, 2.7f}));
}

TEST_F(NavigationTest, AnswersComeInTheNextFrameInTheOrderAsked) {
    std::vector<float> goals;
    const Callback<const Navigation::Path&> note{&Scene(), [&](const auto& path) { goals.push_back(path.back().x); }};
    Navigation::Get().RequestPath({1, 1}, {1, 9}, note);
    Navigation::Get().RequestPath({1, 1}, {50, 1}, note);
    EXPECT_TRUE(goals.empty());
    Frames(1);
    EXPECT_THAT(goals, testing::ElementsAre(1, 50));
}

/// A hall with an aisle across its middle, kept for those who come to it or leave it, and a shut aisle in the wall.
struct AisleTest : testing::EngineTest {
    AisleTest() {
        Load(R"(<Node name="Hall"><Walkable box="0 0 10 10"/><Aisle box="2 4 8 6"/><Aisle box="10 0 12 10"/></Node>)");
    }

    /// The way asked of the floor, as a walker gets it in the next frame.
    Navigation::Path Way(Vec2 start, Vec2 goal) {
        Navigation::Path way;
        Navigation::Get().RequestPath(start, goal, {&Scene(), [&](const Navigation::Path& path) { way = path; }});
        Frames(1);
        return way;
    }

    /// Whether the way from `start` passes through the aisle, rather than round it.
    static bool CrossesTheAisle(Vec2 start, const Navigation::Path& way) {
        return Crosses({{2.1f, 4.1f}, {7.9f, 5.9f}}, start, way);
    }

    static bool Crosses(const Box& inside, Vec2 start, const Navigation::Path& way) {
        Vec2 at = start;
        for (const Vec2 corner : way) {
            for (float t = 0; t <= 1; t += 0.01f) {
                if (inside.Contains(Lerp(at, corner, t))) return true;
            }
            at = corner;
        }
        return false;
    }
};

TEST_F(AisleTest, OnlyWaysThatBeginOrEndInAnAisleCrossIt) {
    struct Case {
        Vec2 start, goal;
        bool crosses;
    };
    const Case cases[] = {
        {{1, 5}, {9, 5}, false},  // past it, round one end
        {{5, 1}, {5, 9}, false},  // over it, round one end
        {{1, 5}, {5, 5}, true},   // to it
        {{5, 5}, {9, 5}, true},   // from it
        {{3, 4.5f}, {7, 5.5f}, true},
    };
    for (const Case& c : cases) {
        const Navigation::Path way = Way(c.start, c.goal);
        ASSERT_FALSE(way.empty());
        EXPECT_EQ(way.back(), c.goal);
        EXPECT_EQ(CrossesTheAisle(c.start, way), c.crosses) << c.start.x << " " << c.start.y << " to " << c.goal.x;
    }
}

// An aisle may reach round a corner as two that overlap: a way that begins or ends in either crosses both.
TEST_F(AisleTest, AislesThatOverlapAreOne) {
    Load(R"(<Node name="Hall"><Walkable box="0 0 10 10"/><Aisle box="2 4 8 6"/><Aisle box="7.9 4 9 9"/></Node>)");
    const Box wing{{8.1f, 6.1f}, {8.9f, 8.9f}};
    struct Case {
        Vec2 start, goal;
        bool crosses;
    };
    const Case cases[] = {
        {{7.5f, 5}, {8.5f, 9.5f}, true},  // from the one, on through the other
        {{8.5f, 9.5f}, {7.5f, 5}, true},  // to the one, through the other
        {{1, 7}, {9.5f, 7}, false},       // past both
        {{8.5f, 1}, {8.5f, 9.5f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crosses(wing, c.start, Way(c.start, c.goal)), c.crosses) << c.start.x << " " << c.start.y;
    }
}

TEST_F(AisleTest, AnAisleMakesNoFloorAndLeavesAWayThroughWhereThereIsNoOther) {
    EXPECT_TRUE(Navigation::Get().Grid().IsWalkable({5, 5}));
    EXPECT_FALSE(Navigation::Get().Grid().IsWalkable({11, 5}));
    Load(R"(<Node name="Hall"><Walkable box="0 0 10 10"/><Aisle box="0 4 10 6"/></Node>)");
    EXPECT_TRUE(CrossesTheAisle({5, 1}, Way({5, 1}, {5, 9})));
}

}  // namespace
}  // namespace engine
