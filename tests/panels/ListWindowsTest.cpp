/*
 * Drives the list windows and the cards of their entries by taps, and reads back texts, boxes on
 * screen and saved balances. One fixture opens single cards on table rows or altered copies, to
 * check needs, prices, rewards and changes of language. The other starts a game for each window
 * size, to check how far a list window grows with a tall screen and shrinks with a short list.
 * Windows are shown through UIManagers and found again by target path, mostly after a short wait
 * that lets them settle before they are measured.
 */
#include "data/config/TaskRecords.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "panels/decor/AdornItem.h"
#include "panels/hair/HairItem.h"
#include "panels/reservations/ReservationItem.h"
#include "panels/tasks/TasksItem.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"
#include "support/Languages.h"

using namespace Varnik;

namespace {

/// The hair, decoration and customer windows. A window takes any row, so a test may hand it an altered copy.
class ListWindowsTest : public ShopTest {
protected:
    // The row is passed by address, so a caller keeps its copy alive for as long as the window may
    // read it.
    template <class Row>
    void Open(std::string_view window, const Row& row) {
        UIManagers::Instance->ShowWindow(window, window, &row);
        game.Wait(0.3);
    }

    // The point is worked out once, before the first tap, so the second tap lands on the same spot
    // even if the first has changed or closed the window. That is how the tests find a price
    // charged or a reward paid twice. A target without a reachable point ends the test through
    // value().
    void DoubleTap(std::string_view target) {
        const engine::Vec2 point = hand.Reach(playtest::RequireTarget(target)).value();
        for (int tap = 0; tap < 2; ++tap) hand.TapAt(point);
        game.Wait(0.4);
    }

    static bool Shows(std::string_view target) { return !playtest::FindTargets(target).empty(); }
    static std::string TextOf(std::string_view target) {
        return playtest::RequireTarget(target).Require<engine::Text>().GetText();
    }

    playtest::Hand hand{game};
};

TEST_F(ListWindowsTest, AStyleIsResearchedOnceEveryNeedIsMetAndPaidForOnce) {
    // A copy of the row for level 0, given one need of each kind: prestige 3, letter 1, and
    // decoration 900 at level 2.
    Hair row = *Tables().GetHair(300, 0);
    row.UnlockCost = 200;
    row.UnlockCostType = CurrencyCode::Silver;
    row.PrestigeClaim = 3;
    row.LetterClaim = 1;
    row.AdornClaim = "900,2";
    const std::function<void()> needs[] = {[] { Beans().AddPlayerPrestige(3); }, [] { Beans().SetHadLetter(1); },
                                           [] { Beans().SetAdornLv(900, 2); }};
    for (const auto& meet : needs) {
        Open("HairInfoPanel", row);
        EXPECT_FALSE(Shows("HairInfoPanel/Button/Enable"));
        EXPECT_EQ(TextOf("Button/MultilingualTxtFull"), "???");
        meet();
    }
    Open("HairInfoPanel", row);
    EXPECT_THAT(TextOf("FacaiTxt"), testing::EndsWith("at level 2"));

    Beans().AddPlayerSilver(200);
    DoubleTap("HairInfoPanel/Button/Enable");
    // The shop starts with 200 silver: 200 + 200 - 200 leaves 200, where a second charge would
    // leave 0.
    EXPECT_EQ(Beans().GetPlayerSilver(), 200);
    EXPECT_EQ(Beans().GetHairLv(300), 1);
}

TEST_F(ListWindowsTest, TheLastLevelOffersNothing) {
    // The last row of the group serves as the final level. The style also needs its saved level
    // raised to it, while the decoration below is opened on its last row alone.
    const Hair& style = Tables().GetHairs(100)->back();
    Beans().SetHairLv(100, style.Level);
    Open("HairInfoPanel", style);
    EXPECT_FALSE(Shows("HairInfoPanel/Button") || Shows("Infotmation/Next") || Shows("Infotmation/Facai"));
    Open("AdornInfoPanel", Tables().GetAdorns(900)->back());
    EXPECT_FALSE(Shows("AdornInfoPanel/Button") || Shows("Infotmation/Unlock"));
}

TEST_F(ListWindowsTest, ADecorationWithTwoPricesShowsBothNeedsBothAndChargesEachOnce) {
    // The copy costs 50 silver and 4 gold. The first opening finds 200 silver but no gold, so the
    // button must be disabled although one of the prices is covered.
    Adorn row = *Tables().GetAdorn(900, 0);
    row.NormalUnlockCost = 50;
    row.UnlockCost = 4;
    row.PrestigeClaim = 0;
    Open("AdornInfoPanel", row);
    EXPECT_TRUE(Shows("AdornInfoPanel/Button/Disable"));
    EXPECT_EQ(TextOf("AdornInfoPanel/Button/ImgTxt/MultilingualTxt"), "4");
    EXPECT_EQ(TextOf("AdornInfoPanel/Button/SecondPrice/MultilingualTxt"), "50");
    // The unaltered row opens in the window that has just shown two prices, so the second price
    // has to be taken away again.
    Open("AdornInfoPanel", *Tables().GetAdorn(900, 0));
    EXPECT_FALSE(Shows("AdornInfoPanel/Button/SecondPrice"));

    Beans().AddPlayerGold(9);
    // The card is now opened over its list, because the end of the test expects the purchase to
    // leave no window open, neither card nor list.
    UIManagers::Instance->HideAllWindow();
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    // std::as_const gives the pointer the type that Open passes, a pointer to const. An argument
    // carried in std::any is only found again under its exact type.
    UIManagers::Instance->ShowWindow("AdornPanel", "AdornInfoPanel", &std::as_const(row));
    DoubleTap("AdornInfoPanel/Button/Enable");
    // One charge takes 200 to 150 silver and 9 to 5 gold. A second would show in either balance,
    // and in the level below.
    EXPECT_EQ(Beans().GetPlayerSilver(), 150);
    EXPECT_EQ(Beans().GetPlayerGold(), 5);
    EXPECT_EQ(Beans().GetPlayerPrestige(), Tables().GetAdorn(900, 1)->PrestigeAllVal);
    EXPECT_EQ(Beans().GetAdornLv(900), 1);
    EXPECT_EQ(UIManagers::Instance->GetShowedWindow(), nullptr);
}

TEST_F(ListWindowsTest, ATwoPricedStepFitsItsVerbAndBothPricesOnTheButton) {
    // Two prices of six digits take up much of the button's width, and with 200 silver in hand the
    // step cannot be paid, so it is the disabled button that is measured.
    Adorn row = *Tables().GetAdorn(900, 0);
    row.UnlockCost = 999'999;
    row.NormalUnlockCost = 999'999;
    for (const SystemLanguage language : testing::kLanguages) {
        BeanManager::SetLanguage(language);
        Open("AdornInfoPanel", row);
        const engine::Box button = playtest::BoxOf(playtest::RequireTarget("AdornInfoPanel/Button/Disable"));
        for (const char* part : {"Button/Text", "Button/ImgTxt", "Button/SecondPrice"}) {
            const engine::Box box = playtest::BoxOf(playtest::RequireTarget(part));
            // Only the left and right edges are compared; the height of the parts is not checked
            // here.
            EXPECT_TRUE(box.min.x >= button.min.x && box.max.x <= button.max.x)
                << part << " in language " << static_cast<int>(language);
        }
    }
}

TEST_F(ListWindowsTest, BackYardDecorationsWaitForTheYard) {
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    DoubleTap("@AdornItem:33");
    EXPECT_TRUE(Shows("DialogPanel"));

    // The yard is unlocked while the dialog is still open. Once that is closed, the same taps on
    // the same entry must bring the card instead of the dialog.
    Beans().SetUnlockTherapeuticCentre(true);
    DoubleTap("DialogPanel/Close");
    DoubleTap("@AdornItem:33");
    EXPECT_TRUE(Shows("AdornInfoPanel"));
}

TEST_F(ListWindowsTest, ComposedTextsFollowTheLanguage) {
    Beans().SetAdornLv(100, 1);
    UIManagers::Instance->ShowWindow("", "AdornPanel");
    game.Frames(1);
    // The window is already open when the language changes, and no frame runs before the readings,
    // so the texts have to be right at once.
    BeanManager::SetLanguage(SystemLanguage::ChineseSimplified);
    const Adorn& row = *Tables().GetAdorn(100, 1);
    EXPECT_EQ(TextOf("Lv_Name"),
              "<color=#679ACA>" + row.Name + "</Color><color=#F2877C>1</color><color=#679ACA>级</color>");
    EXPECT_EQ(TextOf("Attribute_1"), fmt::format("增加小费收入+ {}\n", row.TipAdditionAllVal));
}

// The promotion that brings a customer is a line like the other needs: what is needed on the left, and the promotion
// alone on the right; and none shows for a customer whom any promotion brings.
TEST_F(ListWindowsTest, APromotionThatACustomerNeedsReadsLikeTheOtherNeeds) {
    const Customer& row = Tables().GetCustomer(500);
    Open("CustomInfoPanel", row);
    EXPECT_EQ(TextOf("Infotmation/Need/Caption"), "Promotion needed");
    EXPECT_EQ(TextOf("Infotmation/Need"), "Signboard");
    BeanManager::SetLanguage(SystemLanguage::ChineseSimplified);
    game.Frames(1);
    EXPECT_EQ(TextOf("Infotmation/Need/Caption"), "需要宣传方式");
    // In Chinese the promotion reads as the table names it, so the expected text comes straight
    // from the row.
    EXPECT_EQ(TextOf("Infotmation/Need"), Tables().GetAdvertise(row.UnlockAdvertise).Name);

    Open("CustomInfoPanel", Tables().GetCustomer(100));
    EXPECT_FALSE(Shows("Infotmation/Need/Caption"));
}

TEST_F(ListWindowsTest, ACustomersRewardIsPaidOnceOnEitherCard) {
    // The reward is altered to 7 gold, which the shop does not have otherwise: a balance of 14
    // would mean that both taps were paid. The same row then opens on the other card, which must
    // no longer offer it.
    Customer row = Tables().GetCustomer(200);
    row.type = CurrencyCode::Gold;
    row.reward = 7;
    Open("CustomShowPanel", row);
    DoubleTap("GetReward/Enable");
    EXPECT_EQ(Beans().GetPlayerGold(), 7);
    Open("CustomInfoPanel", row);
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));

    // The second customer is claimed on the other card and paid in silver, on top of the 200 at
    // the start.
    Open("CustomInfoPanel", Tables().GetCustomer(100));
    DoubleTap("GetReward/Enable");
    EXPECT_EQ(Beans().GetPlayerSilver(), 200 + Tables().GetCustomer(100).reward);
}

TEST_F(ListWindowsTest, AStrangerShowsNothingAndATypeWithoutRewardIsSettledByALook) {
    Open("CustomInfoPanel", Tables().GetCustomer(2100));
    EXPECT_EQ(TextOf("CustomInfoPanel/ItemName"), "???");
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));

    Customer row = Tables().GetCustomer(200);
    // With a reward of -1 there is nothing to claim, so opening the card is enough to mark the
    // customer as rewarded.
    row.reward = -1;
    Open("CustomInfoPanel", row);
    EXPECT_FALSE(Shows("CustomInfoPanel/GetReward"));
    EXPECT_TRUE(Beans().GetCustomerGetedReward(200));
}

// A claimed row keeps its place while its amount rises from the claim button, so the amount never lies on the words
// of another row, such as the figures of the row below that moves up once the amount is gone, or of the fixed row.
TEST_F(ListWindowsTest, TheAmountOfAClaimedTaskRisesClearOfTheOtherRowsWords) {
    Beans().AddPlayerPrestige(100);
    // Gives each of the day's tasks its full target, so that its row can be claimed. Tasks that
    // count claims are left out here.
    for (const auto& [id, bean] : Beans().GetTodayTaskBean()) {
        const DailyTasks& task = Tables().GetDailyTasks(id);
        if (task.TargetType != DailyTarget::TaskClaimed)
            Beans().AddDailyTaskFinishValue(task.TargetType, task.Target, task.Npc);
    }
    UIManagers::Instance->ShowWindow("", "TaskPanel");
    game.Wait(0.5);
    hand.Tap(playtest::RequireTarget("TaskPanel/ToggleGroup/Daily"));
    game.Wait(0.5);
    const engine::Node& list = playtest::RequireTarget("DailyTask/DailyScrollView/Viewport/Content");
    // One row is claimed, and at least two more must be left to close up over it, or the test
    // would show little.
    ASSERT_GE(playtest::FindTargets("@TasksItem/GetReward").size(), 3u) << "rows to move up";
    // The reference follows the node and not the place, so it still means the claimed row after
    // the list is reordered.
    const engine::Node& claimed = list.Child(0);
    hand.Tap(claimed.Require("GetReward"));

    // Collects the boxes afresh at each call, since rows may move between frames. The claimed
    // row's own words, texts out of view and empty texts do not count.
    const auto wordsOfTheOthers = [&] {
        std::vector<engine::Box> words;
        for (const TasksItem* row : playtest::RequireTarget("TaskPanel").GetAll<TasksItem>()) {
            if (&row->node() == &claimed) continue;
            for (const engine::Text* text : row->node().GetAll<engine::Text>()) {
                if (const auto shown = playtest::VisibleBoxOf(text->node()); shown && !text->GetText().empty())
                    words.push_back(*shown);
            }
        }
        return words;
    };
    int frames = 0;
    size_t claimedPlace = claimed.SiblingIndex();
    for (; !playtest::FindTargets("Canvas/incomeText").empty(); ++frames) {
        const engine::Box amount = playtest::BoxOf(playtest::RequireTarget("Canvas/incomeText"));
        // ASSERT ends the test at the first overlap, which would otherwise be reported again for
        // frame after frame.
        for (const engine::Box& words : wordsOfTheOthers()) ASSERT_FALSE(words.Overlaps(amount)) << "frame " << frames;
        EXPECT_EQ(claimed.SiblingIndex(), claimedPlace) << "frame " << frames;
        game.Frames(1);
    }
    // At 60 frames a second this is more than two seconds. It also fails when the amount never
    // showed, as the loop would then end at 0 frames and have checked nothing.
    EXPECT_GT(frames, 120);
    // Then the rows that can still be claimed close up above it.
    game.Wait(0.2);
    EXPECT_FALSE(claimed.Require("GetReward").IsActive());
    EXPECT_GT(claimed.SiblingIndex(), claimedPlace);
    // Each row above the claimed one must still have its claim button, so no settled row may stand
    // among them.
    for (size_t place = 0; place < claimed.SiblingIndex(); ++place)
        EXPECT_TRUE(list.Child(place).Require("GetReward").IsActive()) << place;
}

/// The list windows at a shape of the window, in a shop whose lists are long.
struct Shape {
    // Width by height, in the form that --size takes; the name of each test is made from it too.
    const char* size;
    /// Whether the screen is taller than the windows were drawn for.
    bool isTall;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.size; }
};

class ListWindowShapesTest : public testing::TestWithParam<Shape> {
protected:
    // The height of a list window on a screen that is not tall; the tests measure growing and
    // shrinking against it.
    static constexpr float kDrawnHeight = 1040;
    // Saved bookings, keyed by group. The test of short lists counts on exactly two, so another
    // entry here would change its result.
    static constexpr const char* kTwoBookings =
        R"({"100":[{"Group":100,"ID":1,"TaskGeted":true,"AwardShow":true,"BeginTime":"2026-01-05T10:10:30"}],)"
        R"("300":[{"Group":300,"ID":3,"TaskGeted":true,"AwardShow":true,"BeginTime":"2026-01-05T12:00:00"}]})";

    // The body of a destructor runs before the members are destroyed, so the game's log can still
    // be read, after each test of the fixture.
    ~ListWindowShapesTest() override { EXPECT_EQ(game.Log().ErrorCount(), 0); }

    /// Opens the window alone, and lets it settle.
    engine::Rect& Open(std::string_view window) {
        // Windows left from an earlier call are hidden first, so that one window at a time is
        // measured.
        UIManagers::Instance->HideAllWindow();
        UIManagers::Instance->ShowWindow("", window);
        game.Wait(0.5);
        return playtest::RequireTarget(window).Require<engine::Rect>();
    }

    // The driver takes its options when it is constructed, so the lambda fills in the saved state
    // beforehand.
    playtest::Driver game{[] {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam().size});
        // Enough prestige for the daily tasks, two bookings under way, and no letters nor anything in the bag.
        options.prefs = {{"GUIDE", 18},
                         {"Customer", EveryCustomerMet()},
                         {"PlayerPrestige", "100000"},
                         {"AppointmentTask", kTwoBookings}};
        return options;
    }()};
};

TEST_P(ListWindowShapesTest, AListWindowHangsUnderTheTopBarAndGrowsByWholeRowsIntoTheRoomOfATallScreen) {
    const engine::Box topBar = playtest::RequireTarget("TopMenu").Require<engine::Rect>().CanvasBox();
    for (const char* window : {"AdornPanel", "HairPanel", "TaskPanel"}) {
        Open(window);
        // Heights grow upwards, so max.y is the top of the sign. With the bar's lower edge at
        // 1500, the sign's top may lie from 1470 to 1500: never over the bar, and close beneath
        // it.
        const float sign = playtest::BoxOf(playtest::RequireTarget(fmt::format("{}/Title", window))).max.y;
        EXPECT_THAT(sign, testing::AllOf(testing::Le(topBar.min.y), testing::Ge(topBar.min.y - 30))) << window;
    }

    // The decorations are many more than a window shows.
    const engine::Rect& decor = Open("AdornPanel");
    const engine::Box safe = engine::Screen::SafeArea();
    if (!GetParam().isTall) {
        EXPECT_EQ(decor.Size().y, kDrawnHeight);
    } else {
        EXPECT_GT(decor.Size().y, kDrawnHeight);
        EXPECT_GT(decor.CanvasBox().min.y, safe.min.y);
        int shown = 0;
        for (const AdornItem* entry : playtest::RequireTarget("AdornPanel").GetAll<AdornItem>()) {
            // Entries scrolled out of view have no visible box and are passed over. For the others
            // the visible height must equal the full height, which is what growing by whole rows
            // means.
            const auto box = playtest::VisibleBoxOf(entry->node());
            if (!box) continue;
            EXPECT_FLOAT_EQ(box->max.y - box->min.y, entry->node().Require<engine::Rect>().Size().y)
                << entry->node().Path() << " shows in part";
            ++shown;
        }
        // More than five entries must be in view, so the loop cannot pass by finding none.
        EXPECT_GT(shown, 5);
    }

    // The styles fit in the window as it was drawn, which takes in every one of them whole and no more.
    const engine::Rect& hair = Open("HairPanel");
    EXPECT_LE(hair.Size().y, kDrawnHeight);
    const auto styles = playtest::RequireTarget("HairPanel").GetAll<HairItem>();
    ASSERT_FALSE(styles.empty());
    const auto lastStyle = playtest::VisibleBoxOf(styles.back()->node());
    ASSERT_TRUE(lastStyle);
    EXPECT_FLOAT_EQ(lastStyle->max.y - lastStyle->min.y, styles.back()->node().Require<engine::Rect>().Size().y);
    // Less than one entry's height may be left under the last style, or the window would have room
    // for another row.
    EXPECT_LT(lastStyle->min.y - hair.CanvasBox().min.y, styles.back()->node().Require<engine::Rect>().Size().y);

    // Its top stays put as the tabs change lists, and the day's few tasks leave no empty rows below them, however
    // tall the achievements made it.
    const engine::Rect& tasks = Open("TaskPanel");
    const engine::Box achievements = tasks.CanvasBox();
    // Compares two truths, so it fails both when a tall screen leaves the window at 1040 or less
    // and when another shape makes it higher.
    EXPECT_EQ(achievements.max.y - achievements.min.y > kDrawnHeight, GetParam().isTall);
    // The achievements come last, so that after the loop the foot can be compared with where it
    // stood at first.
    for (const char* tab :
         {"TaskPanel/ToggleGroup/Daily", "TaskPanel/ToggleGroup/Reservation", "TaskPanel/ToggleGroup/Achieve"}) {
        playtest::Hand(game).Tap(playtest::RequireTarget(tab));
        game.Wait(0.5);
        EXPECT_EQ(tasks.CanvasBox().max.y, achievements.max.y) << tab;
    }
    EXPECT_EQ(tasks.CanvasBox().min.y, achievements.min.y) << "back on the achievements";

    playtest::Hand(game).Tap(playtest::RequireTarget("TaskPanel/ToggleGroup/Daily"));
    game.Wait(0.5);
    const auto rows = playtest::RequireTarget("DailyTask/DailyScrollView").GetAll<TasksItem>();
    ASSERT_EQ(rows.size(), 5u);
    const auto lastRow = playtest::VisibleBoxOf(rows.back()->node());
    ASSERT_TRUE(lastRow) << "the last of the day's tasks shows";
    const float below = lastRow->min.y - tasks.CanvasBox().min.y;
    // Empty room is judged only on the tall screen, where the achievements had made the window
    // higher than drawn.
    if (GetParam().isTall) {
        EXPECT_LT(below, rows.back()->node().Require<engine::Rect>().Size().y) << "empty rows";
    }
}

TEST_P(ListWindowShapesTest, AShortOrEmptyListDrawsItsWindowsFootUpUnderTheSameTopAndKeepsItsNoteWhole) {
    // The top of the styles window is the measure for each window below, whatever its list holds.
    const float top = Open("HairPanel").CanvasBox().max.y;
    const auto inside = [](const engine::Box& inner, const engine::Box& outer) {
        return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
               inner.max.y <= outer.max.y;
    };
    // A null `tab` means that the window is measured as it opens; a null `note` means that the
    // list has bookings to check instead of a note.
    struct Case {
        const char* window;
        const char* tab;
        const char* note;
    };
    for (const Case& each : {Case{"MailBoxPanel", nullptr, "MailBoxPanel/Scroll View/Viewport/NoItem"},
                             Case{"BagBigPanel", nullptr, "BagBigPanel/Scroll View/Viewport/NoItem"},
                             Case{"TaskPanel", "TaskPanel/ToggleGroup/Reservation", nullptr}}) {
        SCOPED_TRACE(each.window);
        const engine::Rect& window = Open(each.window);
        if (each.tab) {
            playtest::Hand(game).Tap(playtest::RequireTarget(each.tab));
            game.Wait(0.5);
        }
        const engine::Box frame = window.CanvasBox();
        EXPECT_EQ(frame.max.y, top);
        // 0.7 of 1040 is 728, so a window with little in it must give up at least three tenths of
        // its drawn height.
        EXPECT_LT(frame.max.y - frame.min.y, 0.7f * kDrawnHeight) << "mostly empty";
        if (each.note) {
            // The empty string stands for the note itself, the other for its child node; both must
            // lie wholly inside the frame.
            for (const char* part : {"", "/Disc"}) {
                const auto shown =
                    playtest::VisibleBoxOf(playtest::RequireTarget(fmt::format("{}{}", each.note, part)));
                ASSERT_TRUE(shown) << part;
                EXPECT_TRUE(inside(*shown, frame)) << part;
            }
        } else {
            // The two bookings show whole, with less than a booking's height of the window below the last.
            const auto bookings = playtest::RequireTarget("TaskPanel").GetAll<ReservationItem>();
            ASSERT_EQ(bookings.size(), 2u);
            const engine::Rect& last = bookings.back()->node().Require<engine::Rect>();
            const auto shown = playtest::VisibleBoxOf(last.node());
            ASSERT_TRUE(shown);
            EXPECT_FLOAT_EQ(shown->max.y - shown->min.y, last.Size().y) << "shows in part";
            EXPECT_LT(shown->min.y - frame.min.y, last.Size().y);
        }
    }
}

// By height over width the shapes are about 1.78, 2.33 and 1.33, and only the second counts as
// tall.
INSTANTIATE_TEST_SUITE_P(Shapes, ListWindowShapesTest,
                         testing::Values(Shape{"720x1280", false}, Shape{"720x1680", true}, Shape{"960x1280", false}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             std::string name = info.param.size;
                             // Makes "720x1280" into "720By1280". A size without an x would make
                             // replace throw, as find then gives npos.
                             name.replace(name.find('x'), 1, "By");
                             return name;
                         });

}  // namespace
