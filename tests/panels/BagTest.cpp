#include "engine/ui/Rect.h"
#include "panels/bag/BagMiniPanel.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
#include "shell/startup/ScenesManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/ShopTest.h"

namespace {

using Varnik::UIManagers;

class BagTest : public ShopTest {
protected:
    BagTest() { Beans().AddBagBeanNum(100, 1, 2, Varnik::BagBean::kFromWell); }

    void TapFirstEntry() { playtest::Hand(game).Tap(playtest::RequireTarget("@BagItem")); }
};

TEST_F(BagTest, ThePickerRisesToOnePlaceAndServesOnlyItsLatestCaller) {
    const auto& picker = Varnik::CanvasM::Instance->BagMiniPanel->node().Require<engine::Rect>();
    std::vector<int> served;
    for (const int caller : {1, 2, 3}) {
        const auto decline = [&served, caller](const BagItemContext& pick) {
            served.push_back(caller);
            EXPECT_EQ(pick.ProducingArea, Varnik::BagBean::kFromWell);
            pick.Used(false);
        };
        UIManagers::Instance->ShowMiniBig({&Scene(), decline});
        game.Wait(0.5);
        EXPECT_FLOAT_EQ(picker.CanvasBox().min.y, -640);
        TapFirstEntry();
    }
    EXPECT_THAT(served, testing::ElementsAre(1, 2, 3));
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), 2);
}

TEST_F(BagTest, LeavingTheSceneEmptiesThePostmansSlotsIntoTheBag) {
    UIManagers::Instance->ShowPostManPanel();
    game.Wait(0.5);
    TapFirstEntry();
    ASSERT_EQ(Beans().GetBagBeanNum(100, 1), 1);

    Varnik::ScenesManager::Instance->LoadScene("Main");
    game.Wait(1);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), 2);
    game.Restart(0, true);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), 2);
}

TEST_F(BagTest, AUnitGivenBackByThePostmanFitsInABagThatFilledMeanwhile) {
    constexpr int kFull = Varnik::BagBean::kMaxNum;
    const auto fill = [] { Beans().AddBagBeanNumByProduct(100, 1, kFull); };
    fill();
    ASSERT_EQ(Beans().GetBagBeanNum(100, 1), kFull);

    // A unit in his slots keeps its room: the bag fills to one short, and the unit goes back into it.
    UIManagers::Instance->ShowPostManPanel();
    game.Wait(0.5);
    TapFirstEntry();
    fill();
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull - 1);
    playtest::Hand(game).Tap(playtest::RequireTarget("ItemSlot_1/ItemIcon"));
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull);

    // So does one that he carries and brings back for want of a letter.
    TapFirstEntry();
    playtest::Hand(game).Tap(playtest::RequireTarget("ItemSlots/Confirm"));
    game.Wait(0.5);
    ASSERT_EQ(Beans().GetPostManLoad().size(), 1u);
    game.Wait(0.5);
    fill();
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull - 1);
    EXPECT_TRUE(Beans().ReturnPostManPocket());
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull);
    game.Restart(0);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull);
}

}  // namespace
