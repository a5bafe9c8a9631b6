/*
 * Checks which collider a tap finds and when a trigger reports what it overlaps. Taps are asked of
 * Colliders directly, while overlaps are found as frames run and arrive in a component that notes
 * the names it met.
 */
#include "engine/floor/Collider.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using ColliderTest = testing::EngineTest;

struct Sensor : Component {
    void OnTriggerEnter(Collider& other) override {
        met.push_back(other.node().Name());
        // Switches the trigger off from within its own report, while other overlaps may still be
        // due.
        if (stopsAtFirst) node().Require<Collider>().SetEnabled(false);
    }

    std::vector<std::string> met;
    bool stopsAtFirst = false;
};

TEST_F(ColliderTest, TheLowestZThenTheFrontMostIsTapped) {
    Load(R"(<Node name="Front" pos="0 -0.2"><Collider/></Node>
            <Node name="Back"><Collider/></Node>
            <Node name="Coin" pos="0.6 0.1" z="-2"><Collider/></Node>
            <Node name="Reach" z="-9"><Collider size="9" trigger="true"/></Node>)");
    const auto tapped = [](Vec2 point) {
        const Collider* collider = Colliders::Get().TappedAt(point);
        return collider ? collider->node().Name() : "";
    };
    // Reach covers this point too and has the lowest z, but a trigger is not tapped.
    EXPECT_EQ(tapped({0, 0}), "Front");
    EXPECT_EQ(tapped({0, 0.4f}), "Back");
    EXPECT_EQ(tapped({0.3f, 0}), "Coin");
    EXPECT_EQ(tapped({3, 0}), "");
}

TEST_F(ColliderTest, ATriggerReportsEachOverlapOnceAndAgainWhenSwitchedOn) {
    Load(R"(<Node name="Hand"><Collider trigger="true" enabled="false"/></Node>
            <Node name="Near"><Collider/></Node>
            <Node name="Far" pos="5 0"><Collider/></Node>)");
    auto& sensor = Scene().Require("Hand").Add<Sensor>();
    auto& hand = Scene().Require<Collider>("Hand");
    Frames(2);
    EXPECT_TRUE(sensor.met.empty());

    hand.SetEnabled(true);
    Frames(3);
    Scene().Require("Far").SetPosition({0.5f, 0});
    Frames(3);
    EXPECT_THAT(sensor.met, ElementsAre("Near", "Far"));

    sensor.stopsAtFirst = true;
    hand.SetEnabled(false);
    // Off and on again without a frame between is enough to forget earlier overlaps. Near is then
    // reported anew, and Far is not, as the sensor switches the trigger off at the first.
    hand.SetEnabled(true);
    Frames(3);
    EXPECT_THAT(sensor.met, ElementsAre("Near", "Far", "Near"));
}

}  // namespace
}  // namespace engine
