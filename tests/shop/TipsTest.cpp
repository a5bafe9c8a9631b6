/*
 * Checks how fast tips grow, how the counter fills and announces itself, and how its panel behaves
 * under the screen's buttons. The rate is derived from the levels of seats and staff, while the
 * balance is shared static state that tests set, fill and empty directly. A full counter has to be
 * emptied before it can announce itself again.
 */
#include <climits>

#include "data/GameEvents.h"
#include "engine/floor/Camera.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Hand.h"
#include "shell/CanvasM.h"
#include "shop/ShopTest.h"
#include "shop/UnderTheHud.h"
#include "shop/tips/XiaoFeiPanelController.h"

namespace {

using TipsTest = ShopTest;
using Tips = XiaoFeiPanelController;

TEST_F(TipsTest, TheRateIsWhatTheSeatsAndTheWaiterAdd) {
    EXPECT_EQ(Tips::GetTipEaringRate(), 0);
    Beans().SetAdornLv(800, 1);
    Beans().SetAdornLv(1000, 3);
    Beans().SetEmployeeLv(300, 2);
    EXPECT_EQ(Tips::GetTipEaringRate(), Tables().GetAdorn(800, 1)->TipAdditionAllVal +
                                            Tables().GetAdorn(1000, 3)->TipAdditionAllVal +
                                            static_cast<int>(Tables().GetEmployee(300, 2)->SkillVal1));
}

TEST_F(TipsTest, TheRateDoesNotWrapAt32Bits) {
    for (const int group : {900, 1000}) {
        // Two seats at INT_MAX add up to 4294967294, which as a signed 32-bit number would be -2.
        // The table row itself is changed, before the level that makes it count is set.
        const_cast<Adorn*>(Tables().GetAdorn(group, 1))->TipAdditionAllVal = INT_MAX;
        Beans().SetAdornLv(group, 1);
    }
    EXPECT_EQ(Tips::GetTipEaringRate(), int64_t{INT_MAX} * 2);
}

TEST_F(TipsTest, AFullCounterIsAnnouncedOnceEachTimeItFills) {
    int announced = 0;
    // Subscribed under the scene as its key, by which it is removed at the end; the handler refers
    // to a local counter and must not outlive it.
    GameEvents::Get().NotifyHandle +=
        {&Scene(), [&](Notify kind, const Varnik::NotifyBody&) { announced += kind == Notify::FullTips; }};

    EXPECT_EQ(Tips::RefreshTipIncome(INT_MAX), 0);
    EXPECT_EQ(announced, 0) << "there is no desk yet";

    Beans().SetAdornLv(800, 1);
    // The income is cut off at the maximum. The extra 1 after it finds the counter already full,
    // so no second announcement follows.
    EXPECT_EQ(Tips::RefreshTipIncome(INT_MAX), Tips::GetMaxTip());
    Tips::RefreshTipIncome(1);
    EXPECT_EQ(announced, 1);

    Tips::CleanTipBalance();
    Tips::RefreshTipIncome(INT_MAX);
    EXPECT_EQ(announced, 2);
    GameEvents::Get().NotifyHandle -= &Scene();
}

TEST_F(TipsTest, TheCounterSinksOrHidesUnderTheButtonsDownTheLeftAndTakesNoPressesThere) {
    Beans().SetAdornLv(800, 1);
    BeanManager::SetTipBalance(1000);
    // It shows at the first count of a minute.
    game.Wait(61);
    engine::Node& panel = Scene().Require("SceneUI/XiaoFeiPanel");
    const engine::Node& pill = panel.Require("Collect/Pill");
    ASSERT_TRUE(pill.IsActive());
    const auto shows = [&] { return engine::WidgetGroup::Of(panel).Alpha() > 0; };
    const auto tap = [&] {
        playtest::Hand(game).TapAt(pill.Require<engine::Rect>().CanvasBox().Center());
        game.Frames(2);
    };

    // The floor scrolls down under the buttons, which the counter meets at the left edge of the view.
    engine::Camera& camera = *engine::Camera::Main;
    const engine::Vec2 firstView = camera.node().Position();
    // The check runs at the first hidden position only. A tap that got through would empty the
    // balance, so a balance above 0 shows that it did not.
    const ViewPastTheHud way{.from = firstView, .downTo = firstView.y - 12, .whileHidden = [&](float y, bool first) {
                                 if (!first) return;
                                 tap();
                                 EXPECT_GT(BeanManager::TipBalance(), 0) << "a hidden counter was collected at " << y;
                             }};
    EXPECT_TRUE(SinksOrHidesUnderTheHud(game, panel, pill, shows, 0.4f, way));

    // Back in the open it is collected at a tap.
    camera.node().SetPosition(firstView);
    game.Frames(2);
    ASSERT_TRUE(shows());
    tap();
    EXPECT_EQ(BeanManager::TipBalance(), 0);
}

}  // namespace
