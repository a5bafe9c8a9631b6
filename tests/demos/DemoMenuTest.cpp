/*
 * Plays the demo scene as a user would: a hand taps tabs and presses keys, game time runs on, and
 * the log lines or node positions that result are compared. Enter() loads the scene and has to
 * come before Begin(), which opens one demo and drops older log lines. LoggedIn() then lets time
 * pass and takes what was logged since.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "demos/features/MySpinetests.h"
#include "demos/stage/Vector3.h"
#include "demos/tasks/Workers.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/badges/RedDotSystem.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/ScenesManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/ShopTest.h"

namespace {

using namespace testing;
using engine::Key;
using playtest::RequireTarget;
using Texts = std::vector<std::string>;

class DemoScene : public ShopTest {
protected:
    DemoScene() { Workers::sleepScale = 0.1; }
    // The scale is shared by the whole program, so it is put back for the tests that follow.
    ~DemoScene() override { Workers::sleepScale = 1; }

    void Enter() {
        Varnik::ScenesManager::Instance->LoadScene("Test");
        // The scene is not there as soon as LoadScene returns, hence the wait. A failed ASSERT
        // leaves only this function; the test that called it goes on.
        ASSERT_TRUE(game.Until(30, [] { return engine::World::Get().SceneName() == "Test"; }));
    }

    /// Taps the demo's tab and plays its first frame.
    void Begin(const std::string& tab) {
        hand.Tap(RequireTarget("Tabs/" + tab));
        // Emptied after the tap but before the demo's first frame, so lines of the previous demo
        // are not counted as this one's.
        game.Log().Take();
        ASSERT_TRUE(game.Until(1, [] { return RequireTarget("Stage").ChildCount() > 0; }));
        game.Frames(1);
    }

    // Taking the lines also empties the log, so a second call returns only newer ones. With 0
    // seconds it returns what is already there.
    Texts LoggedIn(double seconds) {
        game.Wait(seconds);
        Texts texts;
        for (const engine::log::Line& line : game.Log().Take()) texts.push_back(line.text);
        return texts;
    }

    playtest::Hand hand{game};
};

TEST_F(DemoScene, TheShellLetsGoOfTheShop) {
    auto& windows = *Varnik::UIManagers::Instance;
    windows.ShowWindow("", "HairPanel");
    game.Wait(1);
    windows.ShowWindow("HairPanel", "AdornPanel");
    game.Wait(1);
    GuideManager::Instance->ShowDialog({.text = "key_title"});
    // Without dots at this point, the check for none at the end would prove nothing.
    ASSERT_THAT(RedDotSystem::Instance->GetRedDots(), Not(IsEmpty()));
    Enter();

    EXPECT_EQ(windows.GetWindow("HairPanel"), nullptr);
    EXPECT_EQ(windows.StackCount(), 0u);
    EXPECT_FALSE(GuideManager::Instance->RunWeakGuide);
    EXPECT_THAT(RedDotSystem::Instance->GetRedDots(), IsEmpty());
}

TEST_F(DemoScene, EachDemoLogsItsLinesInOrder) {
    // A plain list must match exactly, in order and with no line to spare. The lines from Threads
    // are only looked for, wherever they come. The seconds say how long each demo is given before
    // its log is read.
    const std::tuple<std::string, double, Matcher<Texts>> cases[] = {
        {"Queries", 1, Texts{"1:Cola",   "1:Tea",   "2:Mustard", "2:Pickles", "3:Carrots", "3:Bok Choy", "5:Peaches",
                             "5:Melons", "1",       "Cola",      "Tea",       "2",         "Mustard",    "Pickles",
                             "3",        "Carrots", "Bok Choy",  "4",         "5",         "Peaches",    "Melons"}},
        {"Await", 12, Texts{"move complete", "scale complete", "move complete"}},
        {"Threads", 0, AllOf(Contains("The first answer is 126, the second is 84 "), Contains("start end here"))},
        {"Regex", 4.1,
         Texts{"source:A {1}  C {3} B {2} end {0}", "source:A a  C c B b end END", "step1Cube", "start call finished",
               "step2Cube", "step3Cube", "step4Cube", "step5Cube", "自定义异步完成"}},
        {"Json", 1,
         ElementsAre("(1.0, 1.1, 1.5)", HasSubstr(R"json("v3Field":"(1.0, 1.1, 1.5)")json"), "intField 100",
                     "stringField Hello World", "boolField True", "floatField 0.35", "doubleField 1.25",
                     "longField 1999", StartsWith("dateTimeField 01/05/2026 10:0"), "v3Field (1.0, 1.1, 1.5)")},
        {"Scheduler", 4.5,
         Texts{"loop...", "one shot...", "Frame Delay one shot...", "Frame Delay loop...", "loop..."}},
        {"TimedCalls", 17.1, Texts(5, "invoke1")},
        {"WhenAll", 10, IsEmpty()},
        {"Stubs", 1, IsEmpty()},
    };
    Enter();
    for (const auto& [tab, seconds, expected] : cases) {
        Begin(tab);
        EXPECT_THAT(LoggedIn(seconds), expected) << tab;
    }
}

TEST_F(DemoScene, KeysReachTheRunningDemo) {
    Enter();
    Begin("OnlyOnce");
    // S is pressed twice but may log only once.
    for (const Key key : {Key::U, Key::S, Key::S}) hand.Press(key);
    EXPECT_EQ(LoggedIn(0), Texts{"You pressed key S, this should only run once"});

    Begin("Regex");
    // Lets the demo's own lines finish and throws them away, so that only the answer to the keys
    // is left.
    LoggedIn(5);
    for (const Key key : {Key::S, Key::U}) hand.Press(key);
    EXPECT_EQ(LoggedIn(0), Texts{"main thread is not blocking"});
    // Only the distance from the origin is checked, not the direction.
    EXPECT_NEAR(glm::length(PositionOf(RequireTarget("Cube"))), 1, 1e-5);

    // Held before the demo begins, so it counts from the first frame. The plain "loop..." lines
    // that EachDemoLogsItsLinesInOrder expects are then absent.
    engine::Input::Get().SetKeyHeld(Key::C, true);
    Begin("Scheduler");
    EXPECT_EQ(LoggedIn(19),
              (Texts{"one shot...", "Frame Delay one shot...", "Frame Delay loop...", "DateTime one shot...",
                     "DateTime loop...", "DateTime loop...", "DateTime loop...", "Frame Delay loop..."}));
}

TEST_F(DemoScene, TheLogKeptAtItsEndShowsNoEntryCutInHalf) {
    Enter();
    Begin("Scheduler");
    // Lines come in at uneven times; by the second look there are more than fit.
    for (const double seconds : {4.0, 9.0, 1.5, 3.0}) {
        game.Wait(seconds);
        const engine::Box view = playtest::BoxOf(RequireTarget("Console/Log/Viewport"));
        int hidden = 0;
        for (const engine::Node* entry : RequireTarget("Console/Log/Viewport/Content").Children()) {
            const engine::Box box = playtest::BoxOf(*entry);
            // An entry must lie wholly inside the view or wholly outside, give or take half a unit
            // for rounding. In a view from 0 to 100, an entry from 95 to 110 is neither and fails.
            const bool isInView = box.min.y >= view.min.y - 0.5f && box.max.y <= view.max.y + 0.5f;
            const bool isOutOfView = box.max.y <= view.min.y + 0.5f || box.min.y >= view.max.y - 0.5f;
            EXPECT_TRUE(isInView || isOutOfView) << entry->Require<engine::Text>().GetText() << " after " << seconds;
            hidden += isOutOfView;
        }
        // True only in the 9-second round. If nothing were hidden by then, the test would pass
        // without the log ever having scrolled.
        if (seconds > 4) {
            EXPECT_GT(hidden, 0) << "so far, every line fits";
        }
    }
}

TEST_F(DemoScene, TheRigSplitsAndReportsItsClips) {
    Enter();
    Begin("Tracks");
    auto& demo = RequireTarget("Figure").Require<MySpinetests>();
    auto& rig = demo.node().Require<engine::Rig>();
    EXPECT_EQ(rig.CurrentClip(2), "lifazhong");
    EXPECT_EQ(rig.CurrentClip(3), "zoulu");
    hand.Press(Key::O);
    // Kept to compare with later; SIZE_MAX means that the rig is not split.
    const size_t head = rig.splitAt;
    EXPECT_NE(head, SIZE_MAX);
    hand.Press(Key::C);
    EXPECT_EQ(rig.splitAt, SIZE_MAX);
    demo.ManualSet();
    // ManualSet has to split at the same place as the O key did.
    EXPECT_EQ(rig.splitAt, head);

    demo.StartRoutine(demo.spineYieldInstructionTest());
    EXPECT_EQ(LoggedIn(4), (Texts{"zoulu", "zuoxia", "saodi"}));
    rig.Stop(2);
    rig.Stop(3);
    demo.OnTrackCompleted();
    EXPECT_EQ(LoggedIn(1.3), Texts(2, "track completed"));
}

TEST_F(DemoScene, ThePointsGoHalfRoundTheCubeIn180Frames) {
    Enter();
    Begin("Rotation");
    for (const char* name : {"Point", "Point2"}) {
        const Vector3 from = PositionOf(RequireTarget(name));
        game.Frames(180);
        // Half a turn about the origin takes a position to its opposite, so the two add up to
        // nearly zero. A point that stood still would give twice its distance.
        EXPECT_LT(glm::length(PositionOf(RequireTarget(name)) + from), 1e-3) << name;
    }
}

}  // namespace
