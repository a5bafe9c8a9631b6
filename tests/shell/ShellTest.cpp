#include <glm/geometric.hpp>

#include "engine/floor/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"

using namespace Varnik;
using playtest::BoxOf;
using playtest::FindTargets;
using playtest::RequireTarget;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ShellTest : public ShopTest {
protected:
    static UIManagers& Manager() { return *UIManagers::Instance; }

    /// The windows that are on the screen once their animations are over.
    std::vector<std::string> Settled() {
        game.Wait(0.4);
        std::vector<std::string> names;
        for (const Windows* window : CanvasM::Instance->node().GetAll<Windows>()) names.push_back(window->Name());
        return names;
    }

    playtest::Hand hand{game};
};

TEST_F(ShellTest, ClosingAWindowBringsBackItsCallerWithItsOldArgument) {
    Manager().ShowWindow("", "DialogPanel", "first,message");
    Manager().ShowWindow("DialogPanel", "HairPanel");
    EXPECT_THAT(Settled(), ElementsAre("HairPanel"));

    hand.Tap(RequireTarget("HairPanel/Close"));
    EXPECT_THAT(Settled(), ElementsAre("DialogPanel"));
    EXPECT_EQ(RequireTarget("TitleBG/Title").Require<Multilingual>().Key(), Phrase("first"));
    EXPECT_LT(RequireTarget("Canvas/ShieldPanel").SiblingIndex(), RequireTarget("DialogPanel").SiblingIndex());

    hand.Tap(RequireTarget("DialogPanel/Confirm"));
    EXPECT_THAT(Settled(), IsEmpty());
    EXPECT_THAT(FindTargets("Canvas/ShieldPanel"), IsEmpty());
}

TEST_F(ShellTest, ADoubleTapOnCloseGoesBackOneStep) {
    Manager().ShowWindow("", "HairPanel");
    Manager().ShowWindow("HairPanel", "CustomPanel");
    Manager().ShowWindow("CustomPanel", "DialogPanel");
    Settled();
    const engine::Vec2 close = BoxOf(RequireTarget("DialogPanel/Close")).Center();
    hand.TapAt(close);
    hand.TapAt(close);
    EXPECT_THAT(Settled(), ElementsAre("CustomPanel"));
    EXPECT_EQ(Manager().StackCount(), 1);
}

TEST_F(ShellTest, AWindowOpenedWhileItClosesStaysAndWorks) {
    Windows& window = *Manager().ShowWindow("", "DialogPanel");
    Settled();
    window.Close();
    game.Frames(4);
    Manager().ShowWindow("", "DialogPanel");
    EXPECT_THAT(Settled(), ElementsAre("DialogPanel"));
    EXPECT_FLOAT_EQ(RequireTarget("Canvas/ShieldPanel").Require<engine::Image>().Alpha(), 0.2f);
    hand.Tap(RequireTarget("DialogPanel/Confirm"));
    EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(ShellTest, AWindowSwitchedOffBehindTheManagersBackLeavesNoShield) {
    Manager().ShowWindow("", "HairPanel");
    Windows& window = *Manager().ShowWindow("HairPanel", "DialogPanel");
    Settled();
    window.node().SetActive(false);
    game.Frames(1);
    EXPECT_THAT(FindTargets("Canvas/ShieldPanel"), IsEmpty());
    EXPECT_FALSE(window.IsShow);
    EXPECT_EQ(Manager().StackCount(), 0);
}

TEST_F(ShellTest, ARewardFliesToItsCounterAndLeavesNothingBehind) {
    CanvasM& canvas = *CanvasM::Instance;
    canvas.FlyReward(CurrencyCode::Gold, canvas.node(), 7, 15);
    ASSERT_EQ(FindTargets("@IconFlyControl").size(), 15);
    EXPECT_EQ(RequireTarget("Canvas/incomeText").Require<Multilingual>().Key().Translate(), "Gold +7");

    game.Wait(0.62);
    const engine::Vec2 counter = canvas.Currency.at(CurrencyCode::Gold)->Position();
    EXPECT_LT(glm::distance(RequireTarget("@IconFlyControl").Position(), counter), 20);
    game.Wait(2);
    EXPECT_THAT(FindTargets("@IconFlyControl"), IsEmpty());
    EXPECT_THAT(FindTargets("Canvas/incomeText"), IsEmpty());
}

TEST_F(ShellTest, ASpeakerHasOneBubbleWhichFollowsAndOutlivesThemHarmlessly) {
    engine::Node& speaker = Scene().AddChild("Speaker");
    DialogManager::Instance->Create(speaker, "first", 1);
    DialogManager::Instance->Create(speaker, "second", 2);
    ASSERT_EQ(FindTargets("@DialogBox").size(), 1);
    const engine::Ref<engine::Node> bubble = RequireTarget("@DialogBox");

    speaker.SetPosition({3, 0});
    game.Wait(1.5);
    EXPECT_FLOAT_EQ(bubble->Position().x, 3);
    speaker.Destroy();
    game.Wait(0.6);
    EXPECT_FALSE(bubble);
}

TEST_F(ShellTest, TheViewGoesAfterAMarkedVisitorAndTheDialogEndsWithThem) {
    GuideManager& guide = *GuideManager::Instance;
    engine::Node& visitor = Scene().AddChild("Visitor");
    visitor.SetPosition(engine::Camera::Main->Center() + engine::Vec2{7, 0});
    guide.ShowDialog({.target = guide.GuidePanel->MarkOn(visitor, {92, 152}), .position = DialogPos::Upper});
    game.Wait(1.5);
    EXPECT_LT(std::abs(engine::Canvas::PlaceOf(visitor).x), 300);
    EXPECT_LT(glm::distance(RequireTarget("GuidePanel/Mask").Position(), engine::Canvas::PlaceOf(visitor)), 1);

    visitor.Destroy();
    game.Frames(1);
    EXPECT_FALSE(guide.RunWeakGuide);
    EXPECT_THAT(FindTargets("GuidePanel"), IsEmpty());
}

}  // namespace
