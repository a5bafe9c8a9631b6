#include <gtest/gtest.h>

#include <fmt/format.h>

#include "data/BeanManager.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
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

/// A dialog of the guide, in each of its places and at shapes of window from the narrowest to a tablet's, leaves the
/// bottom bar whole, and lies over the width of each other button of the HUD wholly or not at all: no sliver of a
/// button peeps out past its side.
class GuideDialogTest : public testing::TestWithParam<std::tuple<const char*, DialogPos>> {};

INSTANTIATE_TEST_SUITE_P(Shapes, GuideDialogTest,
                         testing::Combine(testing::Values("720x1280", "720x1680", "800x1280", "960x1280"),
                                          testing::Values(DialogPos::Upper, DialogPos::Center, DialogPos::Lower)));

TEST_P(GuideDialogTest, LeavesTheBottomBarWholeAndNoSliverOfAButton) {
    const auto [size, position] = GetParam();
    auto options = playtest::DriverOptions::Parse({"--size", size});
    options.prefs = {{"GUIDE", Varnik::BeanManager::kFinishedGuideStep},
                     {"Customer", R"({"100":{"Group":100,"attended":true,"Unlocked":true}})"}};
    playtest::Driver game{options};
    game.Wait(1);
    GuideManager::Instance->ShowDialog({.text = "今后可以在治疗中心生产美发产品了", .position = position});
    // Till the buttons have slid in.
    game.Wait(3);
    const engine::Box dialog = BoxOf(playtest::RequireTarget("GuidePanel/Dialog"));
    const auto describe = [](const engine::Box& box) {
        return fmt::format("({:.0f} {:.0f})-({:.0f} {:.0f})", box.min.x, box.min.y, box.max.x, box.max.y);
    };
    const std::span<const engine::Box> hud = Varnik::CanvasM::Instance->HudBoxes();
    ASSERT_TRUE(std::ranges::any_of(hud, [](const engine::Box& button) { return button.max.y < 0; }));
    for (const engine::Box& button : hud) {
        if (!dialog.Overlaps(button)) continue;
        const std::string what = fmt::format("the dialog at {} over {}", describe(dialog), describe(button));
        EXPECT_TRUE(button.min.x >= dialog.min.x && button.max.x <= dialog.max.x) << what;
        EXPECT_GT(button.Center().y, dialog.min.y) << what;
    }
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
