/*
 * Plays with the bag in the places that show it: the picker, the postman's overlay and the big
 * window. BagTest starts with two units of one product and follows their number as they move into
 * the postman's slots or load and back, also across a restart. BagShapesTest starts a game for
 * each window size with a well-filled bag and measures boxes on the canvas, after a wait that lets
 * the panels come to rest.
 */
#include "engine/floor/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"
#include "panels/bag/BagItem.h"
#include "panels/bag/BagMiniPanel.h"
#include "panels/yard/Prizes.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
#include "shell/startup/ScenesManager.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"

namespace {

using Varnik::UIManagers;

class BagTest : public ShopTest {
protected:
    // The tests count from these two units; the origin given here is what the picker must hand
    // back with the pick.
    BagTest() { Beans().AddBagBeanNum(100, 1, 2, Varnik::BagBean::kFromWell); }

    void TapFirstEntry() { playtest::Hand(game).Tap(playtest::RequireTarget("@BagItem")); }
};

TEST_F(BagTest, ThePickerRisesToOnePlaceAndServesOnlyItsLatestCaller) {
    // The same node is measured for all three callers, so a picker that rose a little further on
    // each call would miss the height on the second or third.
    const auto& picker = Varnik::CanvasM::Instance->BagMiniPanel->node().Require<engine::Rect>();
    std::vector<int> served;
    for (const int caller : {1, 2, 3}) {
        // `caller` is captured by value, so each callback knows its own number. Were an older
        // callback still called, its number would turn up in `served` a second time.
        const auto decline = [&served, caller](const BagItemContext& pick) {
            served.push_back(caller);
            EXPECT_EQ(pick.ProducingArea, Varnik::BagBean::kFromWell);
            // Turns the unit down, which is why the bag still holds two at the end.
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
    // Moves one unit from the bag into a slot: two become one.
    TapFirstEntry();
    ASSERT_EQ(Beans().GetBagBeanNum(100, 1), 1);

    Varnik::ScenesManager::Instance->LoadScene("Main");
    game.Wait(1);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), 2);
    // The number is asked for again after a restart, so the unit must have come back in the save
    // as well.
    game.Restart(0, true);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), 2);
}

TEST_F(BagTest, AUnitGivenBackByThePostmanFitsInABagThatFilledMeanwhile) {
    constexpr int kFull = Varnik::BagBean::kMaxNum;
    // Asks for a full bag on top of what is there and relies on the limit to cut it off. With one
    // unit out, the same call must stop at `kFull - 1`.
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
    // If he carried nothing, the checks that follow would prove nothing, so the test stops here.
    ASSERT_EQ(Beans().GetPostManLoad().size(), 1u);
    game.Wait(0.5);
    fill();
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull - 1);
    EXPECT_TRUE(Beans().ReturnPostManPocket());
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull);
    // After a restart the unit must be neither lost nor given back a second time.
    game.Restart(0);
    EXPECT_EQ(Beans().GetBagBeanNum(100, 1), kFull);
}

/// The picker over the back yard's shelf and the bag in the postman's overlay, at a shape of the window.
TEST_F(BagTest, TheBagFillsTheRowsThatItShowsWithEmptyCellsAfterItsEntries) {
    UIManagers::Instance->ShowWindow("", "BagBigPanel");
    game.Wait(0.5);
    const engine::Node& content = playtest::RequireTarget("BagBigPanel/Scroll View/Viewport/Content");
    const float view = content.Parent()->Require<engine::Rect>().Size().y;
    const auto& grid = content.Require<engine::Grid>();
    // The step from one row to the next: a cell and the gap after it.
    const float row = grid.Cell().y + grid.Spacing().y;
    // Entries must come first and empty cells after them, without a mix, and the children must
    // fill rows of four.
    const auto expectEntriesThenCells = [&](size_t entries) {
        for (size_t i = 0; i < content.ChildCount(); ++i) {
            EXPECT_EQ(content.Child(i).Get<BagItem>() != nullptr, i < entries) << "cell " << i;
        }
        EXPECT_EQ(content.ChildCount() % 4, 0u) << "the last row is whole";
    };

    // One entry: the view is full of cells, and nothing scrolls.
    expectEntriesThenCells(1);
    const float filled = content.Require<engine::Rect>().Size().y;
    EXPECT_LE(filled, view);
    // Together with the check above, this pins the height to the last whole row. With a view of
    // 900 and a step of 200, a height of 800 passes, 600 leaves a row bare and 1000 would scroll.
    EXPECT_GT(filled + row, view) << "a row of the view is left bare";

    // A bag of every kind fills the rows that it shows, and only its last row is completed.
    for (const Product& row : Tables().GetAllProducts()) {
        if (!Prizes::IsMoney(row)) Beans().AddBagBeanNum(row.Group, row.Level, 1, 0);
    }
    // The window is still open and needs a moment to take in the new entries.
    game.Frames(2);
    const size_t entries = content.GetAll<BagItem>().size();
    ASSERT_GT(entries, 12u);
    expectEntriesThenCells(entries);
    // Fewer than four empty cells: 18 entries get two to make 20, and 16 get none.
    EXPECT_LT(content.ChildCount() - entries, 4u);
}

// Starts its own game because the window size comes from the parameter and must be known as `game`
// is built. The member is ready before the constructor's body runs, so the body can use the tables
// and the bag.
class BagShapesTest : public testing::TestWithParam<std::string> {
protected:
    BagShapesTest() {
        // The tests expect up to 16 entries in view, so the bag needs at least that many kinds;
        // otherwise the bag and not the screen would set the number.
        for (const Product& row : Varnik::DataManager::Instance->GetAllProducts()) {
            if (!Prizes::IsMoney(row)) Varnik::BeanManager::Instance->AddBagBeanNum(row.Group, row.Level, 20, 0);
        }
    }
    ~BagShapesTest() override { EXPECT_EQ(game.Log().ErrorCount(), 0); }

    /// How many entries of the list the list shows; it fails for one that shows in part.
    static int WholeEntriesShown(std::string_view list) {
        int shown = 0;
        for (const BagItem* entry : playtest::RequireTarget(list).GetAll<BagItem>()) {
            const auto box = playtest::VisibleBoxOf(entry->node());
            if (!box) continue;
            const float height = entry->node().Require<engine::Rect>().Size().y;
            // Only the height is compared. An entry that is cut fails the test here but is still
            // counted, and the loop goes on.
            EXPECT_FLOAT_EQ(box->max.y - box->min.y, height) << entry->node().Path() << " shows in part";
            ++shown;
        }
        return shown;
    }

    playtest::Driver game{[] {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam()});
        options.prefs = {{"GUIDE", 18},
                         {"Customer", R"({"100":{"Group":100,"attended":true,"Unlocked":true}})"},
                         {"TherapeuticCentre", "True"},
                         {"Adorn", R"({"2600":{"AdornGroup":2600,"AdornLevel":1}})"}};
        return options;
    }()};
};

TEST_P(BagShapesTest, ThePickerOverTheShelfShowsWholeRowsAndMoreOnATallScreenBelowTheShelfAndItsHint) {
    engine::Node& shelf = playtest::RequireTarget("@ZhanJiaServer");
    // Low in the view, so that the camera brings it up as the picker rises.
    engine::Camera::Main->node().SetPosition(shelf.Position() + engine::Vec2{0, 6});
    game.Wait(0.2);
    playtest::Hand(game).Tap(shelf);
    game.Wait(1.5);
    // Width decides the columns and height the rows: 720x1280 shows 4 by 2, 720x1680 shows 4 by 3,
    // and 960x1280 shows 6 by 2.
    const int columns = GetParam() == "960x1280" ? 6 : 4;
    const int rows = GetParam() == "720x1680" ? 3 : 2;
    EXPECT_EQ(WholeEntriesShown("BagMiniPanel"), columns * rows);

    const float top = playtest::RequireTarget("BagMiniPanel").Require<engine::Rect>().CanvasBox().max.y;
    for (const char* above : {"@ZhanJiaServer", "ShelfHint"}) {
        // Canvas y grows upwards, so the top of the picker must lie under the lower edge of both.
        EXPECT_LT(top, playtest::BoxOf(playtest::RequireTarget(above)).min.y) << above;
    }
}

TEST_P(BagShapesTest, ThePostmansBagShowsWholeRowsInTheHeightThatHisHalfLeavesAndCoversTheBottomBar) {
    UIManagers::Instance->ShowPostManPanel();
    game.Wait(0.5);
    const int columns = GetParam() == "960x1280" ? 6 : 4;
    // The tall window has room for one row more here than in the picker: 4 by 4, against 4 by 2
    // and 6 by 2 in the others.
    const int rows = GetParam() == "720x1680" ? 4 : 2;
    EXPECT_EQ(WholeEntriesShown("PostManBagPanel"), columns * rows);

    const engine::Box bag = playtest::RequireTarget("PostManBagPanel/MiniBigBg").Require<engine::Rect>().CanvasBox();
    for (const char* button : {"BottomMenu/HairIcon", "BottomMenu/AdvertiseClick"}) {
        const engine::Box covered = playtest::BoxOf(playtest::RequireTarget(button));
        EXPECT_LE(bag.min.x, covered.min.x) << button;
        EXPECT_GE(bag.max.x, covered.max.x) << button;
        // Left, right and top are compared; the lower edge is not.
        EXPECT_GE(bag.max.y, covered.max.y) << button;
    }
}

TEST_P(BagShapesTest, ThePostmansOverlaySendsTheSideAndBottomBarsAwayAsAWindowDoesUntilItCloses) {
    const auto barsInSight = [] {
        int seen = 0;
        for (const char* button :
             {"LeftMenu/TaskIcon", "LeftMenu/BigIcon", "BottomMenu/HairIcon", "BottomMenu/AdvertiseClick"}) {
            // Adds one for a button with a visible box and nothing for one that is out of sight.
            seen += playtest::VisibleBoxOf(playtest::RequireTarget(button)).has_value();
        }
        return seen;
    };
    game.Wait(0.5);
    // The bars must be there to begin with, or their absence later would prove nothing.
    ASSERT_EQ(barsInSight(), 4);
    UIManagers::Instance->ShowPostManPanel();
    game.Wait(0.5);
    EXPECT_EQ(barsInSight(), 0);

    // A window that comes up over it, as a finished booking may, leaves them away as it closes.
    UIManagers::Instance->ShowOverCurrent("SettingPanel")->Close();
    game.Wait(0.5);
    EXPECT_EQ(barsInSight(), 0);

    playtest::Hand(game).Tap(playtest::RequireTarget("PostManBagPanel/Close"));
    game.Wait(0.5);
    EXPECT_EQ(barsInSight(), 4);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BagShapesTest, testing::Values("720x1280", "720x1680", "960x1280"),
                         [](const auto& info) { return "Window" + info.param; });

}  // namespace
