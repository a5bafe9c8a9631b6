/*
 * Plays the shop and checks what a player sees of its interface: windows, speech bubbles, flying
 * rewards, badges, dialogs and music. A test changes the game through its managers or taps through
 * the hand, lets frames run so that layout and fading catch up, and then finds nodes by their path
 * and compares their boxes, alpha or state. Most checks of place are made in canvas units, with
 * floor positions converted through the main camera. The last tests repeat the bubble checks in
 * windows of several shapes, with the view panned and zoomed.
 */
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/floor/Camera.h"
#include "engine/floor/Collider.h"
#include "engine/gfx/Screen.h"
#include "engine/rig/Rig.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/CanvasM.h"
#include "shell/SoundManager.h"
#include "shell/badges/RedDotNode.h"
#include "shell/guide/GuideManager.h"
#include "shell/speech/BulletBubblePanel.h"
#include "shell/speech/DialogBox.h"
#include "shell/speech/DialogManager.h"
#include "shell/widgets/Multilingual.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/Tourist.h"
#include "shop/markers/GameObjectFollower.h"
#include "shop/markers/HpBar.h"
#include "shop/people/Faces.h"
#include "shop/stations/HaircutServer.h"

using namespace Varnik;
using playtest::BoxOf;
using playtest::FindTargets;
using playtest::RequireTarget;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Adds to the shop fixture a hand that taps, and short ways to reach the windows and to make a
// customer speak. Tests act on the live singletons of the game that the fixture runs.
class ShellTest : public ShopTest {
protected:
    static UIManagers& Manager() { return *UIManagers::Instance; }

    /// The windows that are on the screen once their animations are over.
    std::vector<std::string> Settled() {
        game.Wait(0.4);
        std::vector<std::string> names;
        // Tests compare this list in order, with the window that lies below expected before the
        // one on top of it.
        for (const Windows* window : CanvasM::Instance->node().GetAll<Windows>()) names.push_back(window->Name());
        return names;
    }

    /// A customer who stands where the point `onScreen` of the screen shows the floor and asks what it'll be.
    static Tourist& SpeaksAt(engine::Vec2 onScreen) {
        auto& guest = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
        // The guest is placed by floor position, so the canvas point has to go through the camera
        // first. The point marks where the guest stands, and the bubble hangs apart from it.
        guest.node().SetPosition(engine::Camera::Main->ToFloor(onScreen));
        DialogManager::Instance->Create(guest.node(), "What'll it be today?", 4);
        return guest;
    }

    // Refers to the driver of the base class, which is constructed before this member.
    playtest::Hand hand{game};
};

// What lies under the HUD, found afresh: each picture that is on, in the order of the tree, where its rectangle lies.
std::vector<engine::Box> PicturesOfTheHud() {
    // Built without the list that CanvasM keeps, so that the two can be held against each other.
    // Hidden branches are passed over, as are images without a picture, since neither covers
    // anything.
    std::vector<engine::Box> boxes;
    for (const auto& bar : CanvasM::Instance->hud) {
        bar->ForEachActive([&](const engine::Node& node) {
            const auto* image = node.Get<engine::Image>();
            if (image && image->picture) boxes.push_back(image->rect().CanvasBox());
        });
    }
    return boxes;
}

MATCHER(LiesAtAbout, "") {
    // Pointwise hands over a pair of the found box and the expected one. The small tolerance
    // allows for rounding when positions are added up along different paths of the tree.
    const auto& [box, expected] = arg;
    return glm::distance(box.min, expected.min) < 0.01f && glm::distance(box.max, expected.max) < 0.01f;
}

TEST_F(ShellTest, TheHudsPicturesFollowEveryChangeOfTheBars) {
    game.Wait(3);
    engine::Node& bottom = RequireTarget("MenuPanel/BottomMenu");
    engine::Node& icon = RequireTarget("BottomMenu/HairIcon");
    const auto* picture = icon.Require<engine::Image>().picture;
    engine::Node* added = nullptr;
    // The changes build on each other and must stay in this order: the icon hidden by one is shown
    // by the next, and the picture added halfway is the one later taken, resized, moved and
    // destroyed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"an icon hidden", [&] { icon.SetActive(false); }},
        {"shown again", [&] { icon.SetActive(true); }},
        {"moved",
         [&] {
             icon.SetPosition(icon.Position() + engine::Vec2{30, 40});
         }},
        {"a bar moved",
         [&] {
             bottom.SetLocalPosition(bottom.LocalPosition() + engine::Vec2{0, -20});
         }},
        {"the bars moved together",
         [&] {
             bottom.Parent()->SetLocalPosition({15, 25});
         }},
        {"a picture added",
         [&] {
             added = &icon.AddChild("Added");
             added->Add<engine::Image>().picture = picture;
             engine::Rect::Of(*added).SetSize({20, 10});
         }},
        {"its picture taken", [&] { added->Require<engine::Image>().picture = nullptr; }},
        {"given back", [&] { added->Require<engine::Image>().picture = picture; }},
        {"resized",
         [&] {
             engine::Rect::Of(*added).SetSize({50, 60});
         }},
        {"put first", [&] { icon.SetAsFirstSibling(); }},
        {"hidden and its picture taken",
         [&] {
             icon.SetActive(false);
             // Has the boxes worked out while the icon is hidden, so that the pictures are taken
             // from a list already brought up to date. Without this call both changes would be
             // seen as one.
             CanvasM::Instance->HudBoxes();
             icon.Require<engine::Image>().picture = added->Require<engine::Image>().picture = nullptr;
         }},
        {"shown again without it", [&] { icon.SetActive(true); }},
        {"moved to another bar", [&] { added->SetParent(RequireTarget("MenuPanel/TopMenu")); }},
        {"destroyed", [&] { added->Destroy(); }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        // The span only views the canvas's own list, so it is asked for anew after each change and
        // copied for the comparison. Number and order of the boxes must match, not just their
        // places.
        const std::span<const engine::Box> boxes = CanvasM::Instance->HudBoxes();
        EXPECT_THAT(std::vector(boxes.begin(), boxes.end()), testing::Pointwise(LiesAtAbout(), PicturesOfTheHud()));
    }
}

// A key set before a text's first frame is shown at once, and its first frame shows it anew only where that would show
// something else: in a language chosen since, or for a key stored with white space about it, which is translated as
// it is stored.
TEST_F(ShellTest, AKeySetBeforeTheFirstFrameShowsInTheLanguageOfThatFrame) {
    // One key with what it shows right after it is set and what it shows after a frame, with a
    // change of language between the two if one is given.
    struct Case {
        const char* key;
        std::optional<SystemLanguage> chosenBetween;
        const char* atOnce;
        const char* afterTheFrame;
    };
    // The second case starts in English as "Settings" and becomes "Einstellungen" with the frame.
    // In the third, the spaces are ignored at first, but the frame looks up the key with its
    // spaces, finds no translation and shows the key itself.
    for (const Case& c : {Case{"key_setting", std::nullopt, "Settings", "Settings"},
                          Case{"key_setting", SystemLanguage::German, "Settings", "Einstellungen"},
                          Case{" key_setting ", std::nullopt, "Settings", " key_setting "}}) {
        // The case before may have left the game in German.
        BeanManager::SetLanguage(SystemLanguage::English);
        auto& label = engine::Prefab("Prefabs/Kit/Label").Instantiate<Multilingual>(CanvasM::Instance->node());
        label.SetKey(c.key);
        EXPECT_EQ(label.GetText().GetText(), c.atOnce) << c.key;
        if (c.chosenBetween) BeanManager::SetLanguage(*c.chosenBetween);
        game.Frames(1);
        EXPECT_EQ(label.GetText().GetText(), c.afterTheFrame) << c.key;
        label.node().Destroy();
    }
}

TEST_F(ShellTest, ClosingAWindowBringsBackItsCallerWithItsOldArgument) {
    // The first argument names the window that asks, and is empty when none does. Opening
    // HairPanel from DialogPanel hides DialogPanel and remembers it as the one to go back to.
    Manager().ShowWindow("", "DialogPanel", DialogPanel::Texts::Keys("first,message"));
    Manager().ShowWindow("DialogPanel", "HairPanel");
    EXPECT_THAT(Settled(), ElementsAre("HairPanel"));

    hand.Tap(RequireTarget("HairPanel/Close"));
    EXPECT_THAT(Settled(), ElementsAre("DialogPanel"));
    // The title can only show "first" if the texts given at the first opening were kept while the
    // window was hidden, as the return passes none.
    EXPECT_EQ(RequireTarget("TitleBG/Title").Require<Multilingual>().Key(), Phrase("first"));
    // A lower sibling index is drawn earlier, so the shield lies behind the window and in front of
    // what the window covers.
    EXPECT_LT(RequireTarget("Canvas/ShieldPanel").SiblingIndex(), RequireTarget("DialogPanel").SiblingIndex());

    hand.Tap(RequireTarget("DialogPanel/Confirm"));
    EXPECT_THAT(Settled(), IsEmpty());
    EXPECT_THAT(FindTargets("Canvas/ShieldPanel"), IsEmpty());
}

TEST_F(ShellTest, AHintInAWindowStepsAsideForAWindowOverIt) {
    Manager().ShowWindow("", "DialogPanel", DialogPanel::Texts::Keys("first,message"));
    Settled();
    // The finger points at a button of the window that is about to be covered.
    GuideManager::Instance->ShowFinger(RequireTarget("DialogPanel/Confirm"));
    EXPECT_EQ(FindTargets("Canvas/Finger").size(), 1);

    // The window on top was made after the one with the hint, and is found after it.
    Manager().GetWindow("HairPanel")->ShowWindow("DialogPanel", "HairPanel", {}, false);
    // Both are listed because the false given above leaves the calling window on the screen,
    // unlike the usual way of opening one from another.
    EXPECT_THAT(Settled(), ElementsAre("DialogPanel", "HairPanel"));
    // Has the finger judge its target again at once, now that another window lies over it.
    GuideManager::Instance->SetFignerPos();
    EXPECT_THAT(FindTargets("Canvas/Finger"), IsEmpty());
}

TEST_F(ShellTest, TheQuitQuestionStandsOverTheWindowsAndLeavesTheBackStackAlone) {
    Manager().ShowWindow("", "HairPanel");
    Manager().ShowWindow("HairPanel", "CustomPanel");
    Manager().ShowWindow("CustomPanel", "ExitGamePanel");
    // HairPanel has made way for CustomPanel, but CustomPanel stays in sight under the question.
    EXPECT_THAT(Settled(), ElementsAre("CustomPanel", "ExitGamePanel"));

    hand.Tap(RequireTarget("ExitGamePanel/Image/Btn_No"));
    EXPECT_THAT(Settled(), ElementsAre("CustomPanel"));
    // The one entry left is HairPanel, waiting behind CustomPanel. Had the question added or taken
    // an entry, the count would be off by one.
    EXPECT_EQ(Manager().StackCount(), 1);
    EXPECT_FALSE(engine::App::Get().WantsToQuit());
}

TEST_F(ShellTest, ADoubleTapOnCloseGoesBackOneStep) {
    Manager().ShowWindow("", "HairPanel");
    Manager().ShowWindow("HairPanel", "CustomPanel");
    Manager().ShowWindow("CustomPanel", "DialogPanel");
    Settled();
    // Taken once before the first tap, so that the second lands on the same spot even though the
    // window is closing by then.
    const engine::Vec2 close = BoxOf(RequireTarget("DialogPanel/Close")).Center();
    hand.TapAt(close);
    hand.TapAt(close);
    // Two steps back would show HairPanel and leave the stack empty. One step shows CustomPanel
    // and leaves HairPanel as the single entry.
    EXPECT_THAT(Settled(), ElementsAre("CustomPanel"));
    EXPECT_EQ(Manager().StackCount(), 1);
}

TEST_F(ShellTest, AWindowOpenedWhileItClosesStaysAndWorks) {
    Windows& window = *Manager().ShowWindow("", "DialogPanel");
    Settled();
    window.Close();
    // Few enough frames that the closing animation is still running when the window is asked for
    // again.
    game.Frames(4);
    Manager().ShowWindow("", "DialogPanel");
    EXPECT_THAT(Settled(), ElementsAre("DialogPanel"));
    // The shield must be back at its full strength, not stuck at a value from the fade that was
    // cut short.
    EXPECT_FLOAT_EQ(RequireTarget("Canvas/ShieldPanel").Require<engine::Image>().Alpha(), 0.2f);
    hand.Tap(RequireTarget("DialogPanel/Confirm"));
    EXPECT_THAT(Settled(), IsEmpty());
}

TEST_F(ShellTest, AWindowSwitchedOffBehindTheManagersBackLeavesNoShield) {
    Manager().ShowWindow("", "HairPanel");
    Windows& window = *Manager().ShowWindow("HairPanel", "DialogPanel");
    Settled();
    // Goes round the manager: no Close is called, so the manager has to notice by itself that the
    // window is gone.
    window.node().SetActive(false);
    game.Frames(1);
    EXPECT_THAT(FindTargets("Canvas/ShieldPanel"), IsEmpty());
    EXPECT_FALSE(window.IsShow);
    // The entry for HairPanel, which opened this window, is dropped as well, so nothing waits for
    // a return that will not come.
    EXPECT_EQ(Manager().StackCount(), 0);
}

TEST_F(ShellTest, ARewardFliesToItsCounterAndLeavesNothingBehind) {
    CanvasM& canvas = *CanvasM::Instance;
    // Here 7 is the amount that is written and 15 the number of icons that fly, so the two are
    // checked apart.
    canvas.FlyReward(CurrencyCode::Gold, canvas.node(), 7, 15);
    ASSERT_EQ(FindTargets("@IconFlyControl").size(), 15);
    EXPECT_EQ(RequireTarget("Canvas/incomeText").Require<Multilingual>().Key().Translate(), "Gold +7");

    game.Wait(0.62);
    const engine::Vec2 counter = canvas.Currency.at(CurrencyCode::Gold)->Position();
    // Near the end of the flight an icon must be close to the counter of its own currency. The
    // wait is short enough that icons are still there to be found.
    EXPECT_LT(glm::distance(RequireTarget("@IconFlyControl").Position(), counter), 20);
    game.Wait(2);
    EXPECT_THAT(FindTargets("@IconFlyControl"), IsEmpty());
    EXPECT_THAT(FindTargets("Canvas/incomeText"), IsEmpty());
}

TEST_F(ShellTest, ASpeakerHasOneBubbleWhichFollowsAndOutlivesThemHarmlessly) {
    engine::Node& speaker = Scene().AddChild("Speaker");
    DialogManager::Instance->Create(speaker, "first", 1);
    // The new words take over the speaker's bubble instead of adding another, and bring their own
    // time of 2 s.
    DialogManager::Instance->Create(speaker, "second", 2);
    ASSERT_EQ(FindTargets("@DialogBox").size(), 1);
    // A Ref turns empty when its node is destroyed, so it can still be asked after the bubble has
    // gone. A plain reference could not.
    const engine::Ref<engine::Node> bubble = RequireTarget("@DialogBox");

    speaker.SetPosition({3, 0});
    // Longer than the 1 s of the first words, so the bubble is still here only because the second
    // words count.
    game.Wait(1.5);
    EXPECT_FLOAT_EQ(bubble->Position().x, 3);
    speaker.Destroy();
    // Together 2.1 s have passed, just over the 2 s of the second words. The bubble ends by its
    // own time although its speaker was destroyed before.
    game.Wait(0.6);
    EXPECT_FALSE(bubble);
}

TEST_F(ShellTest, ABubbleLiesOverTheDropsMarkersAndRisingAmountsOfTheFloorWhileTheyStillTakeTaps) {
    auto& guest = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
    guest.node().SetPosition({0, 4});
    DialogManager::Instance->Create(guest.node(), "What'll it be today?", 4);
    // All made after the bubble, as they come in play.
    guest.ShowFingerTip(FingerStyle::Bang);
    engine::Node& mail = Scene().Require("YardHints/MailboxBubble");
    mail.SetActive(true);
    const auto& coin = engine::Prefab("Prefabs/Drops/Coin").Instantiate<engine::Node>();
    CoinThrower::Instance->CollectDirectFromObject(9'100, guest.node());
    // One frame places the new markers and the amount before their boxes and layers are compared.
    game.Frames(1);

    const engine::Node& bubble = RequireTarget("@DialogBox/Body");
    const engine::Node& bang = RequireTarget("Finger/Bang");
    // The amount rises from where the guest is seen, under what the guest says.
    const engine::Node& amount = RequireTarget("IncomeTexts/incomeText");
    EXPECT_NEAR(BoxOf(amount).Center().x, engine::Canvas::PlaceOf(guest.node()).x, 1);
    const engine::Interface& layers = engine::Interface::Get();
    // The order is asked both ways round, so that an answer that is true for any pair would not
    // pass.
    for (const engine::Node* marker : std::initializer_list<const engine::Node*>{&bang, &mail, &coin, &amount}) {
        EXPECT_TRUE(layers.IsDrawnBefore(*marker, bubble)) << marker->Path();
        EXPECT_FALSE(layers.IsDrawnBefore(bubble, *marker)) << marker->Path();
    }
    // The "!" hangs behind the words, and a tap on it still reaches it.
    const engine::Box words = BoxOf(bubble), mark = BoxOf(bang);
    ASSERT_TRUE(words.Overlaps(mark));
    // The middle of the part the two boxes share, from the larger of the lower corners to the
    // smaller of the upper ones. Where the words span 0 to 100 and the mark 80 to 140, they share
    // 80 to 100 and the tap goes to 90.
    const engine::Vec2 both = (glm::max(words.min, mark.min) + glm::min(words.max, mark.max)) * 0.5f;
    const engine::Node* tapped = layers.WidgetAt(both);
    ASSERT_TRUE(tapped);
    // The widget hit may be the mark itself or a neighbour under the same parent; either way the
    // tap goes to the marker and not to the bubble.
    EXPECT_TRUE(IsPartOf(*tapped, bang.Parent())) << tapped->Path();
}

// The coins fly over the HUD to their counter, but a bubble is read: on their way they pass behind its words.
TEST_F(ShellTest, CoinsFlyingToTheirCounterPassBehindABubble) {
    const engine::Box screen = engine::Screen::Canvas();
    // High on the screen, so that the bubble lies on the way from the guest up to the counter.
    Tourist& guest = SpeaksAt({screen.Center().x, screen.min.y + screen.Size().y * 0.7f});
    game.Wait(0.5);
    CoinThrower::Instance->CollectDirectFromObject(9'100, guest.node());

    const engine::Node& bubble = RequireTarget("@DialogBox/Body");
    int behind = 0, seen = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.Frames(1);
        const engine::Box words = bubble.Require<engine::Rect>().CanvasBox();
        for (const engine::Node* coin : FindTargets("@IconFlyControl")) {
            const auto& icon = coin->Require<engine::Image>();
            // A coin that touches the words at all counts as behind them, even if most of it lies
            // outside.
            const bool onWords = icon.rect().CanvasBox().Overlaps(words);
            (onWords ? behind : seen) += 1;
            // There is no fading in between: an icon is hidden in the very frame in which it
            // touches the words, and whole again in the frame in which it leaves them.
            EXPECT_EQ(icon.Alpha(), onWords ? 0 : 1) << "frame " << frame;
        }
    }
    // Without this the test would also pass if no coin ever crossed the bubble. The next check
    // wants the coins to be seen for the greater part of their flight.
    ASSERT_GT(behind, 0);
    EXPECT_GT(seen, behind);
}

// Whatever flies from the floor to the HUD, a coin or a product for the bag, is not drawn while it lies on the words.
TEST_F(ShellTest, WhatFliesToTheHudPassesBehindABubble) {
    const engine::Box screen = engine::Screen::Canvas();
    SpeaksAt(screen.Center());
    game.Wait(0.5);
    const engine::Vec2 words = BoxOf(RequireTarget("@DialogBox/Body")).Center();
    // In the same column as the words but near the top of the screen, well above the bubble.
    const engine::Vec2 clear{words.x, screen.min.y + screen.Size().y * 0.9f};
    for (const char* flyer : {"Prefabs/UI/IconFlyControl", "Prefabs/UI/ItemImage"}) {
        engine::Node& flying = engine::Prefab(flyer).Instantiate<engine::Node>(CanvasM::Instance->node());
        // First on the words, then off them, so that the flyer is also seen to come back after it
        // was hidden.
        for (const auto& [at, alpha] : {std::pair{words, 0.f}, std::pair{clear, 1.f}}) {
            flying.SetPosition(at);
            game.Frames(1);
            // A flyer may be built of several images, and a single one left drawn would show on
            // the words.
            flying.ForEachActive([&](const engine::Node& part) {
                if (const auto* image = part.Get<engine::Image>()) {
                    EXPECT_EQ(image->Alpha(), alpha) << part.Path();
                }
            });
        }
        flying.Destroy();
    }
}

// A finished booking that pays in silver and prestige, claimed in its window just below where a customer is talking:
// both amounts can be read all the way up, and neither lies on the words or on the other.
TEST_F(ShellTest, TheAmountsOfARewardRiseClearOfABubblesWordsAndOfEachOther) {
    const AppointmentTask& task = *DataManager::Instance->GetAppointmentTask(1);
    // The booking must pay prestige besides silver, or there would be only one amount and nothing
    // to keep apart.
    ASSERT_GT(task.AwardPrestige, 0);
    AppointmentTaskBean& booking = BeanManager::Instance->GetAppointmentTaskBean(task.ID);
    booking.TaskGeted = booking.AwardShow = true;
    booking.BeginTime = engine::Clock::Now() - std::chrono::minutes(1);
    Manager().ShowWindow("", "ReservationGetPanel", HaircutServer::AppointmentTaskContext{&task, {}});
    game.Wait(0.4);
    engine::Node& claim = RequireTarget("ReservationGetPanel/Confirm");

    // The customer's words lie where the amounts would start, over the claim button.
    Tourist& guest = SpeaksAt(BoxOf(claim).Center());
    const engine::Camera& camera = *engine::Camera::Main;
    game.Wait(0.2);
    const engine::Node& bubble = RequireTarget("@DialogBox/Body");
    // The bubble hangs at a distance from its guest that is only known once it is laid out, so the
    // guest is moved by what is missing. With the button at height -300 and the bubble at -180,
    // the guest goes down by 120 and takes the words onto the button.
    const engine::Vec2 above = BoxOf(claim).Center() - BoxOf(bubble).Center();
    guest.node().SetPosition(camera.ToFloor(camera.ToCanvas(guest.node().Position()) + above));
    game.Wait(0.2);
    // Makes sure that the words really lie in the way; otherwise amounts that took no notice of
    // them would pass.
    ASSERT_TRUE(BoxOf(bubble).Contains(BoxOf(claim).Center()));
    hand.Tap(claim);
    game.Wait(0.1);
    ASSERT_EQ(FindTargets("Canvas/incomeText").size(), 2);

    // Another may yet speak, over an amount on its way, which then passes behind those words.
    int frames = 0, hidden = 0;
    // Follows the amounts frame by frame until the last has gone, and counts the frames to tell
    // how long they could be read.
    for (; !FindTargets("Canvas/incomeText").empty(); ++frames) {
        std::vector<engine::Box> words;
        for (const engine::Node* body : FindTargets("@DialogBox/Body")) words.push_back(BoxOf(*body));
        std::vector<engine::Box> amounts;
        for (const engine::Node* amount : FindTargets("Canvas/incomeText")) {
            const engine::Box box = BoxOf(*amount);
            // The words that were there from the start must be kept clear of altogether. Hiding
            // behind them is allowed only for other bubbles that turn up later.
            EXPECT_FALSE(box.Overlaps(BoxOf(bubble))) << "frame " << frames;
            const bool behind =
                std::ranges::any_of(words, [&](const engine::Box& other) { return other.Overlaps(box); });
            EXPECT_EQ(amount->Require<engine::Text>().Alpha(), behind ? 0 : 1) << "frame " << frames;
            // Counts each hidden amount in each frame, so two amounts hidden in one frame add 2.
            hidden += behind;
            // They may touch, a line apart.
            for (const engine::Box& other : amounts)
                EXPECT_FALSE(other.Overlaps({box.min + 0.5f, box.max - 0.5f})) << "frame " << frames;
            // Added only after the comparison, so that a box is never held against itself and each
            // pair is looked at once.
            amounts.push_back(box);
        }
        game.Frames(1);
    }
    // An amount that vanished at once would also overlap nothing, so a least time in view is asked
    // for, and the next line limits how much of it may be hidden.
    EXPECT_GT(frames, 120);
    EXPECT_LT(hidden, frames / 5);
}

// Behind a window the floor is dimmed, bubbles and all, and a reward claimed there flies in front of it whole.
TEST_F(ShellTest, ARewardClaimedInAWindowFliesInFrontOfTheBubblesBehindIt) {
    const engine::Box screen = engine::Screen::Canvas();
    SpeaksAt(screen.Center());
    game.Wait(0.5);
    Manager().ShowWindow("", "TaskPanel");
    game.Wait(0.4);
    const engine::Node& bubble = RequireTarget("@DialogBox/Body");
    // The reward starts from the bubble itself, so its icons are sure to cross the words.
    CanvasM::Instance->FlyReward(CurrencyCode::Silver, bubble, 6'600);

    int onWords = 0;
    for (int frame = 0; frame < 30; ++frame) {
        game.Frames(1);
        for (const engine::Node* coin : FindTargets("@IconFlyControl")) {
            const auto& icon = coin->Require<engine::Image>();
            onWords += icon.rect().CanvasBox().Overlaps(BoxOf(bubble));
            // The opposite of the flight without a window: here the icons stay whole even on the
            // words.
            EXPECT_EQ(icon.Alpha(), 1) << "frame " << frame;
        }
    }
    // At least one icon must have lain on the words, or the check above has shown nothing.
    EXPECT_GT(onWords, 0);
}

/// The boxes of the matches that have faded in, none of which may lie over another by more than `rim`.
static std::vector<engine::Box> ExpectSeenApart(const std::string& target, float rim) {
    // Collects the boxes one by one and compares each match with those before it. Failures are
    // only noted, so the full list still comes back for the caller to count.
    std::vector<engine::Box> seen;
    for (engine::Node* match : FindTargets(target)) {
        // The alpha is that of the nearest group above the match. One that is still fading in or
        // already fading out is left out of both the check and the list.
        if (match->GetInParents<engine::WidgetGroup>()->Alpha() < 1) continue;
        const engine::Box box = match->Require<engine::Rect>().CanvasBox();
        // Shrinking one of the two boxes by the rim allows that much overlap. With a rim of 10, a
        // box from 0 to 100 and one from 92 are fine, as 102 lies past 100; one from 88 shrinks to
        // 98 and fails.
        for (const engine::Box& other : seen) EXPECT_FALSE(other.Overlaps({box.min + rim, box.max - rim}));
        seen.push_back(box);
    }
    return seen;
}

TEST_F(ShellTest, ACrowdsBubblesKeepOffEachOtherAndOnTheScreen) {
    const engine::Box screen = engine::Screen::Canvas();
    // Speakers stand 70 apart, much closer than their bubbles are wide. A view 720 wide gets ten
    // of them, the first 40 inside the right edge.
    for (float x = screen.max.x - 40; x > screen.min.x; x -= 70) {
        engine::Node& speaker = Scene().AddChild("Speaker");
        speaker.SetPosition(engine::Camera::Main->ToFloor({x, 0}));
        DialogManager::Instance->Create(speaker, "Is it my turn yet?", 4);
    }
    game.Wait(0.5);

    const std::vector<engine::Box> seen = ExpectSeenApart("@DialogBox/Body", 10);
    // Not all of the crowd can be heard at once, but keeping apart must not come down to showing
    // only one or two.
    ASSERT_GE(seen.size(), 3);
    for (const engine::Box& box : seen) EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max));
}

TEST_F(ShellTest, TwoBubblesSaidOneAboveTheOtherLeaveEachOthersTailsClear) {
    const engine::Box screen = engine::Screen::Canvas();
    // Runs twice, at the middle and 58 above it, since 116 is past the limit of 100. The upper
    // speaker also stands about 7 further right, so the two are not exactly in line.
    for (float y = screen.Center().y; y < screen.Center().y + 100; y += 58) {
        engine::Node& speaker = Scene().AddChild("Speaker");
        speaker.SetPosition(engine::Camera::Main->ToFloor({screen.Center().x + y / 8, y}));
        DialogManager::Instance->Create(speaker, "Smells of soap and good luck.", 4);
    }
    game.Wait(0.5);

    // Their rims may tuck under each other, as in a crowd.
    constexpr float kRim = 10;
    const std::vector<engine::Box> bodies = ExpectSeenApart("@DialogBox/Body", kRim);
    ASSERT_EQ(bodies.size(), 2);
    for (const engine::Node* tail : FindTargets("@DialogBox/Body/Tail")) {
        // A tail belongs to a bubble that may not be showing, and one that has not faded in covers
        // nothing.
        if (tail->GetInParents<engine::WidgetGroup>()->Alpha() < 1) continue;
        const engine::Box own = tail->Parent()->Require<engine::Rect>().CanvasBox(),
                          box = tail->Require<engine::Rect>().CanvasBox();
        for (const engine::Box& body : bodies) {
            // The bubble's own body is known by its box, and the tail may of course touch that
            // one.
            if (body == own) continue;
            EXPECT_FALSE(body.Overlaps(box)) << "a bubble over the tail of the one at " << own.min.y;
        }
    }
}

TEST_F(ShellTest, ABubbleBesideTheButtonsLeansClearOfThem) {
    const engine::Node& buttons = Scene().Require("Canvas/MenuPanel/LeftMenu");
    // Stands for the column of buttons: its right side and lower edge tell where to put the
    // speaker.
    const engine::Box column = buttons.Require<engine::Rect>("AdvertiseIcon").CanvasBox();
    engine::Node& speaker = Scene().AddChild("Speaker");
    // Just right of the button and below it, so that a bubble straight over the speaker's head
    // would reach into the column.
    speaker.SetPosition(engine::Camera::Main->ToFloor({column.max.x + 20, column.min.y - 140}));
    DialogManager::Instance->Create(speaker, "Is it my turn yet?", 4);
    game.Wait(0.5);

    // With a single bubble the rim does not matter; the helper serves to make sure that it has
    // fully faded in.
    const std::vector<engine::Box> seen = ExpectSeenApart("@DialogBox/Body", 0);
    ASSERT_EQ(seen.size(), 1);
    // Its rim may tuck under by as much as the bubbles allow each other.
    constexpr float kRim = 10;
    const engine::Box words{seen[0].min + kRim, seen[0].max - kRim};
    for (const auto* picture : buttons.GetAll<engine::Image>()) {
        // An image without a picture draws nothing, so a bubble may lie over it.
        if (picture->picture) {
            EXPECT_FALSE(words.Overlaps(picture->rect().CanvasBox())) << picture->node().Path();
        }
    }
}

TEST_F(ShellTest, ABubbleSpokenBesideASideEdgeLiesInsideTheWindow) {
    const engine::Box screen = engine::Screen::Canvas();
    const engine::Box column =
        Scene().Require("Canvas/MenuPanel/LeftMenu").Require<engine::Rect>("AdvertiseIcon").CanvasBox();
    engine::Node& speaker = Scene().AddChild("Speaker");
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // Low enough that the bubble clears the buttons down the left side.
        const float speakerX = side < 0 ? screen.min.x + 10 : screen.max.x - 10;
        // Only 10 from the edge, so a bubble centred over the speaker would stick out of the
        // window and has to be pushed inwards.
        speaker.SetPosition(engine::Camera::Main->ToFloor({speakerX, column.min.y - 400}));
        // The same speaker talks on both sides. As a speaker has only one bubble, the one from the
        // left is reused or replaced, and one is expected each time.
        DialogManager::Instance->Create(speaker, "Is the litter queueing too?", 4);
        game.Wait(0.5);

        const std::vector<engine::Box> seen = ExpectSeenApart("@DialogBox/Body", 0);
        ASSERT_EQ(seen.size(), 1);
        EXPECT_TRUE(screen.Contains(seen[0].min) && screen.Contains(seen[0].max));
        // Its tail stays on the body, at the end nearest the speaker.
        const engine::Box tail = FindTargets("@DialogBox/Body/Tail").at(0)->Require<engine::Rect>().CanvasBox();
        EXPECT_GE(tail.min.x, seen[0].min.x);
        EXPECT_LE(tail.max.x, seen[0].max.x);
        // Multiplying by the side lets one check serve both: on the left the tail lies left of the
        // middle, say by -50, and -50 times -1 is above zero.
        EXPECT_GT((tail.Center().x - seen[0].Center().x) * side, 0);
    }
}

TEST_F(ShellTest, ABubbleLeavesTheFacesBehindItsSpeakerClear) {
    auto& listener = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
    listener.node().SetPosition(engine::Camera::Main->ToFloor(engine::Screen::Canvas().Center()));
    // Just in front, so that a bubble over the speaker's head would lie on the listener's face.
    engine::Node& speaker = Scene().AddChild("Speaker");
    // Lower on the floor is nearer to the viewer, so the listener stands behind the speaker with
    // the face about where the bubble would go.
    speaker.SetPosition(listener.node().Position() - engine::Vec2{0, 1.3f});
    const engine::Rig& rig = *listener.character->avatar->skAnim;
    // Speaking too does not give up the listener's face to the bubbles of others.
    for (const bool listenerSpeaks : {false, true}) {
        SCOPED_TRACE(listenerSpeaks);
        if (listenerSpeaks) DialogManager::Instance->Create(listener.node(), "Me too.", 4);
        // Said again in each round, so the bubble has to find its place anew, the second time with
        // the listener's own bubble about.
        DialogManager::Instance->Create(speaker, "Is it my turn yet?", 4);
        game.Wait(0.5);

        // Their rims may tuck under by as much as the bubbles allow each other.
        constexpr float kRim = 10;
        ExpectSeenApart("@DialogBox/Body", kRim);
        const auto bubbles = FindTargets("@DialogBox");
        ASSERT_EQ(bubbles.size(), listenerSpeaks ? 2 : 1);
        // With two bubbles on the screen, the speaker's is the one whose follow points at the
        // speaker; the order of the matches tells nothing.
        const auto said = std::ranges::find(
            bubbles, &speaker, [](const engine::Node* bubble) { return bubble->Require<DialogBox>().follow.Get(); });
        ASSERT_NE(said, bubbles.end());
        const engine::Node& body = (*said)->Require("Body");
        // The helper above passes over bubbles that are not fully shown, so this one is asked for
        // by itself. Hiding it would be no way to spare the face.
        EXPECT_EQ(body.GetInParents<engine::WidgetGroup>()->Alpha(), 1);
        const engine::Box seen = body.Require<engine::Rect>().CanvasBox();
        // The box of the face on the canvas, worked out from the pose the rig has now. It is empty
        // if the rig shows no such slot, hence the check that follows.
        const auto face =
            rig.SlotBox(DialogManager::Instance->FaceSlot(), rig.ToCanvas(engine::Camera::Main->FloorToCanvas()));
        ASSERT_TRUE(face);
        EXPECT_FALSE(face->Overlaps({seen.min + kRim, seen.max - kRim}));
    }
}

TEST_F(ShellTest, ABubbleThatSlidesInFromAnEdgeStillLeavesTheFacesBehindItsSpeakerClear) {
    const engine::Box screen = engine::Screen::Canvas();
    const engine::Box column =
        Scene().Require("Canvas/MenuPanel/LeftMenu").Require<engine::Rect>("AdvertiseIcon").CanvasBox();
    auto& listener = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
    engine::Node& speaker = Scene().AddChild("Speaker");
    const engine::Rig& rig = *listener.character->avatar->skAnim;
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        const float x = side < 0 ? screen.min.x + 10 : screen.max.x - 10;
        listener.node().SetPosition(engine::Camera::Main->ToFloor({x, column.min.y - 400}));
        // Speaker and listener stand together by the edge, so two demands meet: the edge pushes
        // the bubble sideways, and from there it must still miss the face behind.
        speaker.SetPosition(listener.node().Position() - engine::Vec2{0, 1.3f});
        DialogManager::Instance->Create(speaker, "Is it my turn yet?", 4);
        game.Wait(0.5);

        constexpr float kRim = 10;
        const std::vector<engine::Box> seen = ExpectSeenApart("@DialogBox/Body", kRim);
        ASSERT_EQ(seen.size(), 1);
        // Held to the whole body without the rim, while the face below allows the rim to tuck
        // under.
        EXPECT_TRUE(screen.Contains(seen[0].min) && screen.Contains(seen[0].max));
        const auto face =
            rig.SlotBox(DialogManager::Instance->FaceSlot(), rig.ToCanvas(engine::Camera::Main->FloorToCanvas()));
        ASSERT_TRUE(face);
        EXPECT_FALSE(face->Overlaps({seen[0].min + kRim, seen[0].max - kRim}));
    }
}

TEST_F(ShellTest, ABubbleInACrowdIsStillSaidOverAFaceOrTwo) {
    const engine::Vec2 middle = engine::Screen::Canvas().Center();
    engine::Node& speaker = Scene().AddChild("Speaker");
    speaker.SetPosition(engine::Camera::Main->ToFloor(middle));
    // Faces wherever the bubble might go: over the speaker's head, to either side, and higher up.
    for (float x = -320; x <= 320; x += 64) {
        // Eleven columns by seven rows make 77 faces, so no place near the speaker is free of
        // them.
        for (float y = 60; y <= 420; y += 60) {
            auto& listener = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
            listener.node().SetPosition(engine::Camera::Main->ToFloor(middle + engine::Vec2{x, y}));
        }
    }
    DialogManager::Instance->Create(speaker, "Is it my turn yet?", 4);
    game.Wait(0.5);
    // When no clear place is left the bubble is shown over faces all the same, rather than not at
    // all.
    EXPECT_EQ(ExpectSeenApart("@DialogBox/Body", 0).size(), 1);
}

TEST_F(ShellTest, AVisitorsBarFadesWhileItLiesOnSomeoneElsesFace) {
    auto& listener = engine::Prefab("Prefabs/Customers/Student").Instantiate<Tourist>();
    const engine::Camera& camera = *engine::Camera::Main;
    listener.node().SetPosition(camera.ToFloor(engine::Screen::Canvas().Center()));
    engine::Node& visitor = Scene().AddChild("Visitor");
    auto& bar = engine::Prefab("Prefabs/Markers/HpBar").Instantiate<HpBar>();
    bar.InitHpBar(visitor);
    // The bar takes its place beside the visitor only in a frame, and the boxes below are read
    // from there.
    game.Frames(1);
    const engine::Rig& rig = *listener.character->avatar->skAnim;
    // Read from the live pose; value() throws if the rig has no face to show, which ends the test
    // at once.
    const auto faceBox = [&] {
        return rig.SlotBox(DialogManager::Instance->FaceSlot(), rig.ToCanvas(camera.FloorToCanvas())).value();
    };
    const engine::Box face = faceBox();
    const auto barBox = [&] { return RequireTarget("@HpBar/Bar").Require<engine::Rect>().CanvasBox(); };
    const auto alpha = [&] { return engine::WidgetGroup::Of(bar.node()).Alpha(); };
    // Where the bar's middle is on the face, then where it is well above it.
    const auto moveBarTo = [&](engine::Vec2 canvasPoint) {
        // The bar follows its visitor, so the visitor is moved by the floor distance between the
        // bar's middle and the wanted point. The bar's own distance from the visitor need not be
        // known for this.
        visitor.SetPosition(visitor.Position() + camera.ToFloor(canvasPoint) - camera.ToFloor(barBox().Center()));
        // Long enough for the bar to catch up and its fading to finish.
        game.Wait(0.5);
    };
    moveBarTo(face.Center());
    ASSERT_TRUE(barBox().Overlaps(face));
    // The bar is dimmed to less than half but never hidden, so the player can still find it.
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 0.5f);
    // Three heights of the face further up, clear of it whatever the size of the bar, as the next
    // check confirms.
    moveBarTo(face.Center() + engine::Vec2{0, 3 * face.Size().y});
    ASSERT_FALSE(barBox().Overlaps(face));
    EXPECT_EQ(alpha(), 1);
    // Nor does its own visitor's face make it fade.
    bar.node().Destroy();
    visitor.Destroy();
    auto& own = engine::Prefab("Prefabs/Markers/HpBar").Instantiate<HpBar>();
    own.InitHpBar(listener.node());
    game.Frames(1);
    // Here the offset is moved instead of the visitor: the face belongs to the visitor and would
    // move along with it.
    own.offset += camera.ToFloor(face.Center()) - camera.ToFloor(barBox().Center());
    game.Wait(0.5);
    ASSERT_TRUE(barBox().Overlaps(face));
    // It lies on a face just as before, yet stays whole, because the face is that of the visitor
    // it belongs to.
    EXPECT_EQ(engine::WidgetGroup::Of(own.node()).Alpha(), 1);
}

TEST_F(ShellTest, OfAFloodOfCommentsOnlyAFewAreSeen) {
    for (int i = 0; i < 30; ++i)
        UIManagers::Instance->BulletBubblePanel->SpawnBubble("Stop, thief " + std::to_string(i) + "!");
    // They come in from beyond the right edge.
    size_t most = 0;
    // Looks twice a second for 20 s and keeps the highest number seen at once. The helper also
    // checks at each look that no two overlap by more than 2.
    for (int step = 0; step < 40; ++step) {
        game.Wait(0.5);
        most = std::max(most, ExpectSeenApart("@BulletBubbleItem", 2).size());
    }
    // Exactly three: more would crowd the view, and fewer would mean that comments wait although
    // there is room.
    EXPECT_EQ(most, 3);
}

TEST_F(ShellTest, ALineSaidTwiceIsSeenOnceAtATime) {
    BulletBubblePanel& panel = *UIManagers::Instance->BulletBubblePanel;
    // The same line is asked for twice in a row, before the first has had a chance to show, with a
    // different one behind it.
    for (int i = 0; i < 2; ++i) panel.SpawnBubble("Stop, thief!");
    panel.SpawnBubble("What a queue!");
    int timesSeen = 0;
    // 110 looks half a second apart cover 55 s, time for the comments to cross one after another.
    for (int step = 0; step < 110; ++step) {
        game.Wait(0.5);
        std::vector<std::string> seen;
        for (const engine::Node* match : FindTargets("@BulletBubbleItem")) {
            if (match->GetInParents<engine::WidgetGroup>()->Alpha() >= 1)
                seen.push_back(match->Get<BulletBubbleItem>()->Info());
        }
        // Only comments that have fully faded in were gathered, so the same line may wait or fade
        // unseen while the other is shown.
        const auto thieves = std::ranges::count(seen, "Stop, thief!");
        ASSERT_LE(thieves, 1) << "after " << (step + 1) * 0.5 << " s";
        timesSeen += static_cast<int>(thieves);
    }
    // Never showing the line at all would satisfy the limit too.
    EXPECT_GT(timesSeen, 0);
}

TEST_F(ShellTest, TheViewGoesAfterAMarkedVisitorAndTheDialogEndsWithThem) {
    GuideManager& guide = *GuideManager::Instance;
    engine::Node& visitor = Scene().AddChild("Visitor");
    // Well to the right of the middle of the view, so that the view has to travel before the
    // visitor is near the centre.
    visitor.SetPosition(engine::Camera::Main->Center() + engine::Vec2{7, 0});
    // The mark is laid on the visitor's node rather than on a fixed point, so it can move along
    // and end with the visitor.
    guide.ShowDialog({.target = guide.GuidePanel->MarkOn(visitor, {92, 152}), .position = DialogPos::Upper});
    game.Wait(1.5);
    EXPECT_LT(std::abs(engine::Canvas::PlaceOf(visitor).x), 300);
    // The mask must sit on the visitor after the view has moved, not where the visitor was when
    // the dialog opened.
    EXPECT_LT(glm::distance(RequireTarget("GuidePanel/Mask").Position(), engine::Canvas::PlaceOf(visitor)), 1);

    visitor.Destroy();
    game.Frames(1);
    // One frame after its target is gone the guide is over and its panel away, so the player is
    // not left with a dialog about nobody.
    EXPECT_FALSE(guide.RunWeakGuide);
    EXPECT_THAT(FindTargets("GuidePanel"), IsEmpty());
}

TEST_F(ShellTest, AnUpperDialogOverADownFingerKeepsOffWhatItTellsAbout) {
    GuideManager& guide = *GuideManager::Instance;
    engine::Node& subject = Scene().AddChild("Subject");
    // The collider tells how much room the subject takes up; the node alone is only a point.
    auto& reach = subject.Add<engine::Collider>();
    reach.size = {1, 2};
    reach.offset = {0, 1};
    const engine::Box screen = engine::Screen::Canvas();
    // Such a dialog hangs from its bottom edge.
    for (float y = screen.min.y + 100; y < screen.max.y - 100; y += 60) {
        SCOPED_TRACE(y);
        subject.SetPosition(engine::Camera::Main->ToFloor({screen.Center().x, y}));
        // Shown again at each height over the dialog before it, with the finger pointing down and
        // the subject named as what it is about.
        guide.ShowDialog({.position = DialogPos::Upper, .finger = GuideFinger::Down, .about = &subject});
        game.Wait(0.5);
        // Carries the collider's box from the subject to the floor and on to the canvas, so that
        // it can be compared with the dialog's. It is worked out at each height, since the view
        // may have moved meanwhile.
        const engine::Box spot = engine::Camera::Main->FloorToCanvas() * engine::Affine::From(subject.Position()) *
                                 engine::Box::Around(reach.offset, reach.size);
        EXPECT_FALSE(RequireTarget("GuidePanel/Dialog").Require<engine::Rect>().CanvasBox().Overlaps(spot));
    }
}

TEST_F(ShellTest, AGreetingCutShortByGarbageStillBringsOutTheMainTasks) {
    Beans().SetAdornLv(AdornGroups::SecondChair, 1);
    // Makes sure that the tasks are not out already, or their showing at the end would prove
    // nothing.
    ASSERT_THAT(FindTargets("LeftMenu/MainTask"), IsEmpty());
    Beans().AddPlayerPrestige(1000);
    // Lets the shop run second by second until the garbage guide is done, for ten minutes at most.
    // The check after the loop tells a finished guide from a wait that ran out.
    for (int second = 0; second < 600 && !Beans().GetFinishJunkGuide(); ++second) game.Wait(1);
    ASSERT_TRUE(Beans().GetFinishJunkGuide());
    EXPECT_EQ(FindTargets("LeftMenu/MainTask").size(), 1);
}

TEST_F(ShellTest, ADecorationBadgeWantsTheWholeOfBothPrices) {
    // Cut to 32 bits this price would be 5, and a purse one silver short would seem to be plenty.
    constexpr int64_t kBeyond32Bits = (int64_t{1} << 32) + 5;
    // Writes into the loaded table itself, as no other way in is used here, so the changed price
    // holds for whatever reads this row in this game.
    auto& row = const_cast<Adorn&>(*Tables().GetAdorn(AdornGroups::SecondChair, 0));
    // The group is read from the old row before the new one replaces it. Members not named here go
    // back to their defaults.
    row = {.Group = row.Group, .NormalUnlockCost = kBeyond32Bits, .UnlockCost = 3, .LetterClaim = -1};
    auto& badge = RequireTarget("AdornIcon/RedDotNode").Require<RedDotNode>();
    badge.Group = row.Group;
    const auto showsWith = [&](int64_t silver, int64_t gold) {
        // Balances can only be added to, so the difference is added: from 200 to 50 means adding
        // -150.
        Beans().AddPlayerSilver(silver - Beans().GetPlayerSilver());
        Beans().AddPlayerGold(gold - Beans().GetPlayerGold());
        // Judges the badge at once, so no frame has to pass between setting the purse and reading
        // the answer.
        RedDotSystem::ShowAdron(badge, row.Group);
        return badge.isShow;
    };
    // One silver short, then one gold short, then both just met: neither currency makes up for the
    // other, and the exact price is enough.
    EXPECT_FALSE(showsWith(kBeyond32Bits - 1, 3));
    EXPECT_FALSE(showsWith(kBeyond32Bits, 2));
    EXPECT_TRUE(showsWith(kBeyond32Bits, 3));
}

TEST_F(ShellTest, ABadgeIsListedOnceHoweverOftenItIsGivenAndAgainAfterItIsLetGo) {
    RedDotSystem& badges = *RedDotSystem::Instance;
    auto& badge = RequireTarget("AdornIcon/RedDotNode").Require<RedDotNode>();
    // Among all badges, and among those of its kind, and of no other kind.
    const auto listed = [&] {
        const auto count = [&](const auto& list) {
            // The lists hold Refs, so each is turned into its plain pointer before it is compared
            // with the badge.
            return std::ranges::count(list, &badge, &engine::Ref<RedDotNode>::Get);
        };
        // Some kind that is not the badge's own, whichever that is.
        const auto otherKind =
            badge.RedDotType == RedDotSystem::RedDot::Hair ? RedDotSystem::RedDot::Adorn : RedDotSystem::RedDot::Hair;
        EXPECT_EQ(count(badges.GetRedDots(otherKind)), 0);
        // The number of times the badge stands in the full list and in the list of its kind. They
        // are looked up separately, so one may be right while the other is not.
        return std::pair{count(badges.GetRedDots()), count(badges.GetRedDots(badge.RedDotType))};
    };
    badges.AddRedDot(badge);
    badges.AddRedDot(badge);
    EXPECT_EQ(listed(), std::pair(1L, 1L));
    badges.Forget(badge);
    EXPECT_EQ(listed(), std::pair(0L, 0L));
    badges.AddRedDot(badge);
    EXPECT_EQ(listed(), std::pair(1L, 1L));
    // Let go of and given again before the lists are next looked at.
    badges.Forget(badge);
    // Nobody has read the lists since the badge was let go, so a removal still pending must
    // neither swallow the new entry nor leave two.
    badges.AddRedDot(badge);
    EXPECT_EQ(listed(), std::pair(1L, 1L));
}

TEST_F(ShellTest, TheDecorationIconAnswersInTheFrameAfterAnyChangeThatTurnsAnEntry) {
    game.Wait(1);
    RedDotSystem& badges = *RedDotSystem::Instance;
    // Two entries of the shop whose next levels are for sale; the first is made to cost one silver and a letter.
    std::vector<RedDotNode*> entries;
    for (const auto& badge : badges.GetRedDots()) {
        const int group = badge->Group;
        // Leaves only the decorations inside the shop: other kinds of badges are passed over, and
        // so are groups from the yard onwards.
        if (badge->RedDotType != RedDotSystem::RedDot::Adorn || group >= AdornGroups::FirstInYard) continue;
        // There must be a row after the present level. With 4 rows the levels are 0 to 3, so level
        // 2 passes and level 3 has nothing left to buy.
        if (Beans().GetAdornLv(group) + 1 < std::ssize(*Tables().GetAdorns(group))) entries.push_back(badge.Get());
    }
    ASSERT_GE(entries.size(), 2);
    RedDotNode& entry = *entries[0];
    const int group = entry.Group, level = Beans().GetAdornLv(group);
    const int top = static_cast<int>(std::ssize(*Tables().GetAdorns(group))) - 1;
    // The last letter of the table, which must not have been received yet, so that it alone holds
    // back the entry at first.
    const int letter = Tables().GetAllLetter().back().ID;
    ASSERT_FALSE(Beans().GetHadLetter(letter));
    auto& row = const_cast<Adorn&>(*Tables().GetAdorn(group, level));
    // Group and level are kept from the old row, the rest is replaced: the entry now costs one
    // silver and asks for the letter.
    row = {.Group = row.Group, .Level = row.Level, .NormalUnlockCost = 1, .LetterClaim = letter};
    // Gold and prestige go to nothing and silver to exactly 1, so the purse covers the entry made
    // cheap above and its icon hangs on that entry.
    Beans().AddPlayerGold(-Beans().GetPlayerGold());
    Beans().AddPlayerPrestige(-Beans().GetPlayerPrestige());
    Beans().AddPlayerSilver(1 - Beans().GetPlayerSilver());

    const auto& icon = RequireTarget("AdornIcon/RedDotNode").Require<RedDotNode>();
    // Each step starts from the state the one before has left, so the order matters. The flag
    // tells whether the icon is to show after it: the letter turns it on, and spending the only
    // silver turns it off again.
    const std::tuple<const char*, std::function<void()>, bool> changes[] = {
        {"nothing yet", [] {}, false},
        {"the letter had", [&] { Beans().SetHadLetter(letter); }, true},
        {"the silver spent", [&] { Beans().AddPlayerSilver(-1); }, false},
        {"silver again", [&] { Beans().AddPlayerSilver(1); }, true},
        {"the entry let go", [&] { badges.Forget(entry); }, false},
        {"given again", [&] { badges.AddRedDot(entry); }, true},
        {"bought to the top", [&] { Beans().SetAdornLv(group, top); }, false},
        {"back down", [&] { Beans().SetAdornLv(group, level); }, true},
        {"given for another group",
         [&] {
             // The entry now stands for the second group, whose price was left as it is and is
             // beyond a purse of one silver.
             entry.Group = entries[1]->Group;
             badges.AddRedDot(entry);
         },
         false},
    };
    for (const auto& [change, make, shows] : changes) {
        SCOPED_TRACE(change);
        make();
        // A single frame is all the icon gets; an answer that came later would fail.
        game.Frames(1);
        EXPECT_EQ(icon.isShow, shows);
    }
}

TEST_F(ShellTest, MusicThatIsStartedWhileMutedWaitsAndThenFadesIn) {
    SoundManager& sound = *SoundManager::Instance;
    // Silences the music of the start, so that any playing seen below comes from this test.
    sound.MusicSource->Stop();
    BeanManager::IsMute = true;
    sound.PlayMusic("BGM");
    sound.PlaySound("Gold");
    // A sound asked for while muted does not play.
    EXPECT_FALSE(sound.SoundSource->IsPlaying());
    game.Wait(1);
    EXPECT_FALSE(sound.MusicSource->IsPlaying());

    BeanManager::IsMute = false;
    sound.StopPlay();  // Its fade must not pull against the one that follows.
    // Started again from the clip the manager has kept from the muted request, not by its name.
    sound.PlayMusic(sound.MusicClip);
    game.Wait(0.25);
    // Halfway through the fade the volume must lie strictly between silence and full.
    EXPECT_THAT(sound.MusicSource->volume, testing::AllOf(testing::Gt(0), testing::Lt(1)));
    game.Wait(0.3);
    EXPECT_TRUE(sound.MusicSource->IsPlaying());
    // After 0.55 s in all the fade is over and the volume is exactly 1. A fade out still running
    // from StopPlay would keep it lower.
    EXPECT_EQ(sound.MusicSource->volume, 1);
}

/// Speech bubbles at a shape of the window, with the view panned and zoomed as a player may leave it.
class BubbleShapesTest : public testing::TestWithParam<std::string> {
protected:
    // An error logged at any time during the game fails the test, even if its own checks passed.
    ~BubbleShapesTest() override { EXPECT_EQ(game.Log().ErrorCount(), 0); }

    /// What is wrong with a bubble that shows at all, unless it is fading out: any of it outside the window, or its
    /// words on the HUD.
    std::optional<std::string> Fault() {
        // Read anew at each call, as the bubbles are judged against the window as it is in this
        // frame.
        const engine::Box screen = engine::Screen::Canvas();
        // Its rim may tuck under the buttons by as much as the bubbles allow each other.
        constexpr float kRim = 10;
        for (const engine::Node* body : FindTargets("@DialogBox/Body")) {
            const float alpha = body->GetInParents<engine::WidgetGroup>()->Alpha();
            // The exchange stores the new alpha and gives back the last one, which is 0 for a
            // bubble not met before. Going from 0.4 to 0.7 the bubble is checked; from 0.7 to 0.5
            // it is on its way out and passed over.
            if (alpha == 0 || alpha < std::exchange(alphas[body], alpha)) continue;
            const engine::Box box = body->Require<engine::Rect>().CanvasBox();
            const auto at = [&] {
                return std::to_string(box.min.x) + " " + std::to_string(box.min.y) + " to " +
                       std::to_string(box.max.x) + " " + std::to_string(box.max.y);
            };
            // The window must hold the whole body, rim included, while the HUD below is compared
            // with the words alone.
            if (!screen.Contains(box.min) || !screen.Contains(box.max))
                return "a bubble from " + at() + " in a window from " + std::to_string(screen.min.x) + " to " +
                       std::to_string(screen.max.x);
            const engine::Box words{box.min + kRim, box.max - kRim};
            for (const engine::Box& picture : PicturesOfTheHud()) {
                if (words.Overlaps(picture)) return "a bubble from " + at() + " on the HUD";
            }
        }
        return std::nullopt;
    }

    // True only for exactly one bubble that has fully faded in; one still fading counts as not
    // seen.
    static bool Seen() {
        const auto bodies = FindTargets("@DialogBox/Body");
        return bodies.size() == 1 && bodies[0]->GetInParents<engine::WidgetGroup>()->Alpha() == 1;
    }

    /// How much each bubble showed when last looked at.
    std::map<const engine::Node*, float> alphas;
    // The window's size comes from the test's parameter and has to be known before the game
    // starts. The tutorial is past and all customers have been met, so neither brings up dialogs
    // of its own.
    playtest::Driver game{[] {
        auto options = playtest::DriverOptions::Parse({"--size", GetParam()});
        options.prefs = {{"GUIDE", 18}, {"Customer", EveryCustomerMet()}};
        return options;
    }()};
};

/// A speaker walks out to each side of the view while it talks, in views panned and zoomed; its bubble is looked at on
/// every frame, as the player sees it, and once it stands by the edge it must show.
TEST_P(BubbleShapesTest, ABubbleShowsWholeInsideTheWindowAndOffTheHudWhereverItsSpeakerWalksInView) {
    engine::Camera& camera = *engine::Camera::Main;
    // Each view is set from this first one, so pans and zooms do not add up from round to round.
    const engine::Vec2 firstView = camera.node().Position();
    const float firstSize = camera.viewSize;
    engine::Node& speaker = engine::World::Get().Scene().AddChild("Speaker");
    const engine::Box column = RequireTarget("MenuPanel/LeftMenu").Require<engine::Rect>("AdvertiseIcon").CanvasBox();
    // At each side, how often it showed once its speaker stood by the edge, and how often not: beside the buttons down
    // the left side there may be no room clear of them, nor clear of the markers of the shop that goes on meanwhile.
    int seen[2]{}, unseen[2]{};
    // About 0.73, 1 and 1.32 of the first size. With four pans, three heights and two sides this
    // makes 72 walks, 36 to each side.
    for (const float zoom : {8 / 11.0f, 1.0f, 14.5f / 11}) {
        for (const engine::Vec2 pan : {engine::Vec2{0, 0}, {-4, 0}, {4, 0}, {0, 6}}) {
            camera.viewSize = firstSize * zoom;
            camera.node().SetPosition(firstView + pan);
            game.Frames(1);
            const engine::Box screen = engine::Screen::Canvas();
            // Below the buttons down the sides, halfway down the view and just over the bottom bar.
            for (const float y : {column.min.y - 300, screen.Center().y - 100, screen.min.y + 380}) {
                for (const float side : {-1.0f, 1.0f}) {
                    const std::string where = GetParam() + " at " + std::to_string(zoom) + " of the first size, " +
                                              std::to_string(pan.x) + " " + std::to_string(pan.y) + " panned, " +
                                              (side < 0 ? "left" : "right") + " at " + std::to_string(y);
                    SCOPED_TRACE(where);
                    // From the middle of the view to 4 inside its edge, at the same height. Both
                    // ends are converted with the camera as it is now set.
                    const engine::Vec2 from = camera.ToFloor({screen.Center().x, y}),
                                       to = camera.ToFloor({side < 0 ? screen.min.x + 4 : screen.max.x - 4, y});
                    speaker.SetPosition(from);
                    // What earlier bubbles showed must not make a new one look as if it were
                    // fading out.
                    alphas.clear();
                    DialogManager::Instance->Create(speaker, "Is the litter queueing too?", 8);
                    // At a brisk walk.
                    const auto frames = static_cast<int>(glm::distance(from, to) / 3 * engine::kFramesPerSecond);
                    for (int frame = 1; frame <= frames; ++frame) {
                        // The share of the way is worked out from the start each time, so the last
                        // frame ends exactly at the edge with no rounding piled up.
                        speaker.SetPosition(from + (to - from) * (static_cast<float>(frame) / frames));
                        game.Frames(1);
                        if (const auto fault = Fault()) {
                            // One failure is enough for a walk; without the break the same fault
                            // would be reported on each frame that follows.
                            ADD_FAILURE() << "walking, on frame " << frame << " of " << frames << ": " << *fault;
                            break;
                        }
                    }
                    game.Wait(0.5);
                    EXPECT_EQ(Fault(), std::nullopt) << "standing";
                    // Picks one of the two arrays and counts in it for this side, 0 for left and 1
                    // for right.
                    ++(Seen() ? seen : unseen)[side > 0];
                }
            }
        }
    }
    // Each side has 36 walks, so the bubble must show at the end of at least 19 of them. Staying
    // hidden is allowed, but not as the usual way to avoid a fault.
    for (const int side : {0, 1}) EXPECT_GT(seen[side], unseen[side]) << (side ? "right" : "left");
}

/// Comments drift in from beyond the right edge and out past the buttons down the left; while any of one is seen, all
/// of it is.
TEST_P(BubbleShapesTest, ACommentShowsOnlyWhileItIsWholeInTheWindow) {
    BulletBubblePanel& panel = *UIManagers::Instance->BulletBubblePanel;
    for (const char* line : {"Is the litter queueing too?", "What a queue!", "Such a cut, I would wait all day."})
        panel.SpawnBubble(line);
    const engine::Box screen = engine::Screen::Canvas();
    int framesSeen = 0;
    // 50 s of frames, looked at one by one, so that a comment sticking out for a single frame is
    // caught too.
    for (int frame = 0; frame < engine::FramesIn(50); ++frame) {
        game.Frames(1);
        for (const engine::Node* comment : FindTargets("@BulletBubbleItem")) {
            const float alpha = comment->GetInParents<engine::WidgetGroup>()->Alpha();
            // As with the speech bubbles, a comment whose alpha has dropped since the last frame
            // is leaving and is not checked.
            if (alpha == 0 || alpha < std::exchange(alphas[comment], alpha)) continue;
            ++framesSeen;
            const engine::Box box = comment->Require<engine::Rect>().CanvasBox();
            ASSERT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
                << comment->Get<BulletBubbleItem>()->Info() << " from " << box.min.x << " to " << box.max.x
                << " on frame " << frame;
        }
    }
    // Counts each comment in each frame, so two seen together count twice. It must come to more
    // than 5 s of frames, or the check above has hardly been put to use.
    EXPECT_GT(framesSeen, engine::FramesIn(5));
}

// The value goes to the game as its --size and into the name of the test, as in Window720x1280.
// Such names may hold only letters, digits and underscores, so a size added here must keep to
// that.
INSTANTIATE_TEST_SUITE_P(Shapes, BubbleShapesTest, testing::Values("720x1280", "720x1680", "960x1280"),
                         [](const auto& info) { return "Window" + info.param; });

}  // namespace
