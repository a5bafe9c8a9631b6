#include <gtest/gtest.h>

#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"

namespace {

using playtest::BoxOf;
using playtest::FindTargets;

/// A newcomer on a phone, who does whatever the guide shows.
class TutorialTest : public testing::Test {
protected:
    ~TutorialTest() override { EXPECT_EQ(game.Log().ErrorCount(), 0); }

    static GuideManager& Guide() { return *GuideManager::Instance; }

    /// The dialog if it waits for a tap, or else the mark; null while the guide is silent.
    static const engine::Node* Prompt() {
        if (!FindTargets("Dialog/Image").empty()) return &playtest::RequireTarget("Dialog/DialogBg");
        const auto marks = FindTargets("GuidePanel/Mask");
        return marks.empty() ? nullptr : marks.front();
    }

    /// Taps each prompt in turn, calling `meddle` before every look at the screen.
    template <class F>
    testing::AssertionResult Finishes(F&& meddle) {
        for (int turn = 0; turn < 200 && Guide().RunGuide; ++turn) {
            meddle();
            game.Wait(0.3);
            if (Varnik::UIManagers::Instance->GetWindow("ExitGamePanel")->IsShow) hand.Press(engine::Key::Escape);
            game.Wait(0.3);
            if (const engine::Node* prompt = Prompt()) hand.TapAt(BoxOf(*prompt).Center());
        }
        if (!Guide().RunGuide) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "stuck at step " << Guide().GuideStep();
    }

    playtest::Driver game{playtest::DriverOptions::Parse({"--platform", "android"})};
    playtest::Hand hand{game};
};

TEST_F(TutorialTest, TheDialogNeverCoversTheMark) {
    EXPECT_TRUE(Finishes([&] {
        game.Wait(0.6);
        const auto mark = FindTargets("GuidePanel/Mask"), dialog = FindTargets("GuidePanel/Dialog");
        if (mark.empty() || dialog.empty()) return;
        EXPECT_FALSE(BoxOf(*mark[0]).Overlaps(BoxOf(*dialog[0]))) << "step " << Guide().GuideStep();
    }));
}

/// The parameter is the number of frames between a tap and the meddling: in the button's bounce, in the window's
/// opening, or when all is at rest.
class MeddledTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(FramesLater, MeddledTutorialTest, testing::Values(0, 5, 9, 13, 30));

TEST_P(MeddledTutorialTest, SurvivesTheBackKeyAtEveryStep) {
    EXPECT_TRUE(Finishes([&] {
        game.Frames(GetParam());
        hand.Press(engine::Key::Escape);
    }));
}

TEST_P(MeddledTutorialTest, SurvivesTapsOnTheWrongEntryAndOnClose) {
    EXPECT_TRUE(Finishes([&] {
        game.Frames(GetParam());
        for (const char* stray : {"@AdornItem:3", "@HairItem:4", "AdornInfoPanel/Close", "HairInfoPanel/Close"}) {
            for (const engine::Node* node : FindTargets(stray)) hand.TapAt(BoxOf(*node).Center());
        }
    }));
}

}  // namespace
