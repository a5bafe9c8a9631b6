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
    // A line may graze a corner by a fraction of a cell.
    const Box wall{{0, 5.06f}, {7.94f, 5.44f}}, table{{3.06f, 1.06f}, {4.94f, 2.94f}};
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

TEST_F(NavigationTest, AnswersComeInTheNextFrameInTheOrderAsked) {
    std::vector<float> goals;
    const Callback<const Navigation::Path&> note{&Scene(), [&](const auto& path) { goals.push_back(path.back().x); }};
    Navigation::Get().RequestPath({1, 1}, {1, 9}, note);
    Navigation::Get().RequestPath({1, 1}, {50, 1}, note);
    EXPECT_TRUE(goals.empty());
    Frames(1);
    EXPECT_THAT(goals, testing::ElementsAre(1, 50));
}

}  // namespace
}  // namespace engine
