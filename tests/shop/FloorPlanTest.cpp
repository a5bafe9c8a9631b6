#include <glm/geometric.hpp>

#include "engine/floor/Navigation.h"
#include "shop/ShopTest.h"
#include "shop/people/WatchArea.h"
#include "shop/stations/Service.h"

namespace {

using engine::Vec2;

struct FloorPlanTest : ShopTest {
    /// How much of the way from the street to `goal` leads through walls or furniture. Where a doorway is blocked the
    /// path finder answers a straight line without a word, so nothing else would notice.
    static float BlockedLength(Vec2 goal) {
        constexpr float kStep = 0.05f;
        engine::NavGrid& grid = engine::Navigation::Get().Grid();
        Vec2 from = Scene().Require("Areas/Street").Position();
        float blocked = 0;
        for (const Vec2 to : grid.FindPath(from, goal)) {
            const float length = glm::distance(from, to);
            for (float walked = 0; walked < length; walked += kStep) {
                if (!grid.IsWalkable(from + (to - from) * (walked / length))) blocked += kStep;
            }
            from = to;
        }
        return blocked;
    }
};

TEST_F(FloorPlanTest, EveryStationAndAreaCanBeWalkedToFromTheStreet) {
    constexpr float kStepIntoSeat = 0.6f;
    const auto seats = Scene().GetAll<Service>();
    const auto areas = Scene().GetAll<WatchArea>();
    ASSERT_FALSE(seats.empty() || areas.empty());

    for (const Service* seat : seats) {
        if (!seat->guestPsotion) continue;  // A furnishing that nobody goes to.
        const engine::Node& goal = *seat->guestPsotion;
        EXPECT_LT(BlockedLength(goal.Position()), kStepIntoSeat) << goal.Path();
    }
    for (const WatchArea* area : areas) {
        EXPECT_LT(BlockedLength(area->CenterPos()), kStepIntoSeat) << area->node().Path();
    }
}

}  // namespace
