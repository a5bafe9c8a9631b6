/*
 * Runs the simulated shop through the visits of the thief, the gangster, the billionaire, the hair
 * master and the investor, and checks what each leaves behind in coins, notifications, dialogs,
 * fingers and overlap on the canvas. A test usually marks the visitors as already known, so that
 * no introduction gets in the way, then brings one in through a creation method of the tourists'
 * manager and acts on him with presses, hit points or an early exit. The visitor is held by a
 * reference that turns false once he is gone, so waiting on it waits for the end of his visit.
 * Notifications are counted in one map shared by the whole test body, and the layout tests compare
 * boxes in canvas space.
 */
#include <glm/geometric.hpp>

#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/Navigation.h"
#include "engine/rig/Rig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/garbage/GarbageManager.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/markers/HpBar.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/stations/Server.h"
#include "shop/stations/Service.h"
#include "shop/tips/XiaoFeiPanelController.h"
#include "shop/visitors/CharacterBillionaire.h"
#include "shop/visitors/CharacterEntrepreneur.h"
#include "shop/visitors/CharacterGangster.h"
#include "shop/visitors/CharacterHairstylistMaster.h"
#include "shop/visitors/CharacterThief.h"

namespace {

using engine::Ref;
using Create = void (TouristsManager::*)();

// Group numbers by which the saved state keeps its records of these visitors and of the sofa. The
// visitors' lie a hundred apart, which the loop in KnowEveryVisitor builds on.
constexpr int kThief = 2100, kGangster = 2200, kBillionaire = 2300, kSofa = 900;

// Counts notifications from construction on, so a test that wants those of a single case has to
// clear `raised` before it.
struct VisitorTest : ShopTest {
    VisitorTest() {
        Varnik::GameManager::Instance->NotifyHandle +=
            {&listener, [this](Notify notify, const auto&) { ++raised[notify]; }};
    }

    static TouristsManager& Tourists() { return *TouristsManager::Instance; }
    static bool IsDialogUp() { return GuideManager::Instance->RunWeakGuide; }

    // Walks the groups 2100, 2200, 2300, 2400 and 2500 and settles both records of each: that he
    // has been here, and that his guide is no longer due. Both matter, as a guide still due brings
    // up the introduction even for one who has attended.
    static void KnowEveryVisitor() {
        for (int group = 2100; group <= 2500; group += 100) {
            AbstractGuest::MarkAttended(group);
            Beans().SetCustomerGuideFirst(group, false);
        }
    }

    /// Brings one in and waits until he has reached his first spot.
    template <class Kind = Visitor>
    Ref<Kind> Meet(Create create) {
        (Tourists().*create)();
        // The creation methods return nothing, so the newcomer is looked up as the last of his
        // kind in the scene. One from before may still be there on his way out.
        const Ref<Kind> visitor = Scene().GetAll<Kind>().back();
        // Twenty seconds without his arriving are recorded as a failure, but the visitor is
        // returned all the same and the test goes on.
        EXPECT_TRUE(game.Until(20, [&] { return visitor->IsExposed(); }));
        return visitor;
    }

    // Calls the handler directly: no game time passes between the presses, and it does not matter
    // what covers the visitor on the screen. Tests that need a real touch use playtest::Hand
    // instead.
    static void Press(engine::Component& visitor, int times = 1) {
        for (int i = 0; i < times; ++i) visitor.OnPointerDown();
    }

    engine::Owner listener;
    // A kind that was not raised yet reads as 0, since the map makes the entry on the first look.
    std::map<Notify, int> raised;
};

// Ends each visit many times over, then watches the arrivals that follow for signs that more than
// one successor was scheduled.
TEST_F(VisitorTest, AVisitHasOneSuccessorHoweverOftenItIsEnded) {
    KnowEveryVisitor();
    for (const Create create : {&TouristsManager::CreatThief, &TouristsManager::CreateBillionaire,
                                &TouristsManager::CreateHairMaster, &TouristsManager::CreateZorbel}) {
        // Exit is called again every half second until the reference turns false, so it also hits
        // a visitor who is already walking out.
        for (const Ref<Visitor> visitor = Meet(create); visitor; game.Wait(0.5)) visitor->Exit();
    }

    // A second chain would bring two bad guys at once sooner or later, and masters out of step.
    std::vector<double> masterArrivals;
    // Looks at the scene once a second for 2000 seconds of game time. The bad guys are left alone
    // here, so a second chain of them would show as two in the scene at once.
    for (int second = 0; second < 2000; ++second, game.Wait(1)) {
        ASSERT_LE(Scene().GetAll<BadGuy>().size(), 1u);
        for (auto* master : Scene().GetAll<CharacterHairstylistMaster>()) {
            // A master needs more than a second to walk out. Without this he would be noted again
            // at each look.
            if (master->character->IsLeaving) continue;
            masterArrivals.push_back(second);
            master->Exit();
        }
    }
    // Six arrivals 315 seconds apart span 5 * 315 = 1575 seconds, and a seventh would come 1890
    // after the first. The count therefore holds for a first arrival between about 110 and 425
    // seconds. The tolerance of 1 below is the step of the loop.
    ASSERT_EQ(masterArrivals.size(), 6u);
    for (size_t i = 1; i < masterArrivals.size(); ++i) EXPECT_NEAR(masterArrivals[i] - masterArrivals[i - 1], 315, 1);
}

// Raises the prestige in three steps and checks who turns up after each. What is added comes to
// 24, then 74, then 75, so the last single point is what lets the billionaire in.
TEST_F(VisitorTest, EachKindWaitsForItsPrestige) {
    KnowEveryVisitor();
    // The kind cannot be deduced from the seconds, hence the explicit operator() at the calls.
    // Until gives an empty optional when the time runs out, so has_value tells whether one came.
    const auto anyComes = [&]<class Kind>(double seconds) {
        return game.Until(seconds, [] { return !Scene().GetAll<Kind>().empty(); }).has_value();
    };
    Beans().AddPlayerPrestige(24);
    EXPECT_FALSE(anyComes.operator()<Visitor>(300));
    Beans().AddPlayerPrestige(50);
    EXPECT_FALSE(anyComes.operator()<CharacterBillionaire>(700));
    // Investor and master have each been announced exactly once by now, while the bad guys may
    // have come more than once and as either kind.
    EXPECT_EQ(raised[Notify::Invest], 1);
    EXPECT_EQ(raised[Notify::Promoter], 1);
    EXPECT_GT(raised[Notify::Thief] + raised[Notify::Bully], 0);
    Beans().AddPlayerPrestige(1);
    EXPECT_TRUE(anyComes.operator()<CharacterBillionaire>(2000));
}

// Each case gives the taps, then a blow taken straight off the hit points, then whether the visit
// counts as a bad guy driven out and whether he runs. Seven taps and a blow of 3 finish either of
// them, but this counts for the thief and not for the gangster, who has to be finished by taps.
// Nine taps finish neither, so he leaves in his own time, uncounted and walking.
TEST_F(VisitorTest, WhoEndsABadGuysVisitDecidesWhatCountsAndWhetherHeRuns) {
    KnowEveryVisitor();
    const struct {
        Create create;
        int taps, blow, counted;
        bool runs;
    } cases[] = {
        {&TouristsManager::CreatThief, 12, 0, 1, true},    {&TouristsManager::CreatThief, 7, 3, 1, true},
        {&TouristsManager::CreatThief, 9, 0, 0, false},    {&TouristsManager::CreateGangster, 12, 3, 1, false},
        {&TouristsManager::CreateGangster, 7, 3, 0, true}, {&TouristsManager::CreateGangster, 9, 0, 0, false},
    };
    for (const auto& [create, taps, blow, counted, runs] : cases) {
        SCOPED_TRACE(fmt::format("{} taps and a blow of {}", taps, blow));
        raised.clear();
        const Ref<BadGuy> badGuy = Meet<BadGuy>(create);
        // Shows that the lookup finds him while he is at large, so that the same lookup failing
        // further down means something.
        EXPECT_TRUE(Tourists().FindThief() || Tourists().FindGangster());
        Press(*badGuy, taps);
        // A blow of 0 writes back the points he has. The gangster's 12 taps have already finished
        // him, so his blow of 3 checks that a late one changes nothing.
        badGuy->SetCurrentHp(badGuy->CurrentHp() - static_cast<float>(blow));
        // The minute leaves room for the cases with nine taps, in which nothing but the end of his
        // stay sends him off.
        ASSERT_TRUE(game.Until(60, [&] { return badGuy->character->IsLeaving; }));
        // Emptying the bar of one who is already leaving must neither add to the count nor make
        // him run, which the checks below would show.
        badGuy->SetCurrentHp(0);

        EXPECT_EQ(raised[Notify::GetOutThief] + raised[Notify::GetOutBully], counted);
        // A speed of 2 is what a running bad guy has here; the comparison is exact, so a change of
        // that speed has to be made here too.
        EXPECT_EQ(badGuy->character->navAgent->speed == 2, runs);
        // He is still walking out at this point, yet the lookups must no longer offer him.
        EXPECT_FALSE(Tourists().FindThief() || Tourists().FindGangster());
        Tourists().CancelInvoke();  // The next case brings its own.
        EXPECT_TRUE(game.Until(40, [&] { return !badGuy; }));
    }
}

// Has the thief steal twice. The first time he is tapped in the act and still gets both coins of
// the group, the second time the player collects the group while he is bending down.
TEST_F(VisitorTest, TheThiefTakesAWholeGroupUnlessThePlayerIsQuicker) {
    KnowEveryVisitor();
    CoinThrower& floor = *CoinThrower::Instance;
    const int64_t purse = Beans().GetPlayerSilver();
    const auto thief = Meet<CharacterThief>(&TouristsManager::CreatThief);
    const auto isStealing = [&] { return thief->character->avatar->skAnim->CurrentClip() == "touqian"; };

    // Two coins lie well apart under the one name "100", so the check that the group is gone also
    // covers the coin he did not go to.
    floor.ThrowCoin(30, "100", {-3, 8}, true);
    floor.ThrowCoin(40, "100", {2, 8}, true);
    ASSERT_TRUE(game.Until(20, isStealing));
    Press(*thief);
    // The clip has only just begun when he is tapped, so the theft needs this time to finish
    // before the floor and the purse are looked at.
    game.Wait(2);
    EXPECT_FALSE(floor.IsCoinGroupExist("100"));
    EXPECT_EQ(Beans().GetPlayerSilver(), purse);

    floor.ThrowCoin(50, "200", {0, 8}, true);
    ASSERT_TRUE(game.Until(20, isStealing));
    // Collected in the middle of the theft, the coin belongs to the player: the purse grows by the
    // full 50 once, and the thief gets no share.
    floor.CollectCoinGroup("200");
    game.Wait(2);
    EXPECT_EQ(Beans().GetPlayerSilver(), purse + 50);
    EXPECT_TRUE(game.Until(60, [&] { return !thief; }));
}

// A coin thrown from someone on a bench lands on the floor beside it, where the bench does not hide it.
TEST_F(VisitorTest, TheThiefTakesACoinFromABenchFromTheFloorBesideIt) {
    KnowEveryVisitor();
    const engine::Box box = WaitingRoomBench();
    const auto thief = Meet<CharacterThief>(&TouristsManager::CreatThief);
    // Thrown from 0.2 inside the bench's left edge at half its height, so a coin that dropped
    // straight down would end up in the furniture.
    CoinThrower::Instance->ThrowCoin(30, "100", {box.min.x + 0.2f, box.Center().y}, true);
    game.Frames(1);
    const engine::Vec2 landing = CoinThrower::Instance->FindRandomCoin()->LandingPoint();
    EXPECT_FALSE(InFurniture(landing)) << landing.x << " " << landing.y;
    game.Wait(1);

    const PathAgent& legs = thief->node().Require<PathAgent>();
    // A destination above 15 is taken as the sign that he has set out for the coin; before that,
    // his legs may still be bound elsewhere.
    ASSERT_TRUE(game.Until(5, [&] { return legs.destination.y > 15; }));
    EXPECT_FALSE(InFurniture(legs.destination)) << legs.destination.x << " " << legs.destination.y;
    EXPECT_TRUE(game.Until(60, [] { return !CoinThrower::Instance->IsCoinGroupExist("100"); }));
}

// Puts one guest in each of the four treatment queues and adds ten bonus guests, then lets the
// gangster make his whole round undisturbed.
TEST_F(VisitorTest, TheGangstersRoundEmptiesEveryQueueButTheBarbers) {
    KnowEveryVisitor();
    std::vector<GuestQueue*> treatmentQueues;
    for (const char* station : {"Beauty", "Bath", "Nails", "Feet"}) {
        // The guest is made at the queue's own place, so there is no long walk during which he
        // would be missed by the round.
        GuestQueue& queue = *treatmentQueues.emplace_back(Scene().Require<Server>(station).GetQueue());
        queue.Enqueue(Tourists().CreateGuest(engine::Prefab("Prefabs/Customers/Chef"), queue.node().Position()));
    }
    Tourists().AddBonusGuest(10);
    const auto gangster = Meet(&TouristsManager::CreateGangster);
    ASSERT_TRUE(game.Until(90, [&] { return !gangster; }));

    for (const GuestQueue* queue : treatmentQueues) EXPECT_EQ(queue->QueueCount(), 0) << queue->node().Path();
    // Counts the guests left in the whole shop. If this equals the barber's queue, nobody is left
    // over who was chased out of a queue but not out of the shop.
    EXPECT_EQ(std::distance(Tourists().begin(), Tourists().end()), GameContext::ctx->barberServer->queue->QueueCount());
}

// The finger is due 10 seconds after the visitor is exposed, which is when Meet returns.
TEST_F(VisitorTest, AnIgnoredBadGuyGetsTheFingerUntilHeIsTapped) {
    KnowEveryVisitor();
    const auto hasFinger = [] { return !Scene().Require("SceneUI").GetAll<GameObjectFollower>().empty(); };
    for (const Create create : {&TouristsManager::CreatThief, &TouristsManager::CreateGangster}) {
        const auto badGuy = Meet(create);
        // Until gives the seconds it took. A finger that does not come counts as 0 and so fails
        // the comparison with 10.
        EXPECT_NEAR(game.Until(20, hasFinger).value_or(0), 10, 0.1);
        Press(*badGuy);
        // Twelve seconds are longer than the ten the finger took before, so one whose timer had
        // merely started again at the tap would be caught.
        EXPECT_FALSE(game.Until(12, hasFinger));
    }
}

// Leaves out KnowEveryVisitor on purpose, since the introductions are what is tested. A dialog
// that is up has to close with its visitor, and one that is still to come must not open after him.
TEST_F(VisitorTest, AnIntroductionDoesNotOutlastItsVisitor) {
    const auto thief = Meet<BadGuy>(&TouristsManager::CreatThief);
    ASSERT_TRUE(game.Until(2, IsDialogUp));
    thief->SetCurrentHp(0);
    EXPECT_FALSE(IsDialogUp());

    // He is finished as soon as he is exposed, before his dialog has had time to open. The ten
    // seconds then show that it was called off.
    Meet<BadGuy>(&TouristsManager::CreateGangster)->SetCurrentHp(0);
    EXPECT_FALSE(game.Until(10, IsDialogUp));
    Press(*Meet(&TouristsManager::CreateHairMaster), 10);
    EXPECT_FALSE(game.Until(10, IsDialogUp));
}

// Sets just one of the two records: the gangster has attended, but his guide is still due, so the
// dialog opens although he is no stranger.
TEST_F(VisitorTest, AnIntroductionLeftOverFromAnEarlierVisitClosesAtATap) {
    AbstractGuest::MarkAttended(kGangster);
    const auto gangster = Meet(&TouristsManager::CreateGangster);
    ASSERT_TRUE(game.Until(2, IsDialogUp));
    Press(*gangster);
    EXPECT_FALSE(IsDialogUp());
}

TEST_F(VisitorTest, OnceTheYardIsOpenAnIntroductionGivesWayToAnotherDialog) {
    Beans().SetUnlockTherapeuticCentre(true);
    // This dialog is up before the thief comes, so it holds the place his introduction would take.
    GuideManager::Instance->ShowDialog({.text = "key_ok"});
    Meet(&TouristsManager::CreatThief);
    game.Wait(2);
    // His introduction counts as given although it had to yield, and the panel that is up has no
    // visitor as its subject.
    EXPECT_FALSE(Beans().GetCustomerGuideFirst(kThief));
    EXPECT_EQ(GuideManager::Instance->GuidePanel->Subject(), nullptr);
}

// A finger shown over a visitor points at him from just over his bar, or over his head where he has none, rather than
// covering the bar or hanging over whoever stands behind him.
TEST_F(VisitorTest, AFingerPointsAtAVisitorFromJustOverHisBarOrHead) {
    // Canvas height of one unit of the floor. Dividing by it makes the limits below independent of
    // the zoom: were a unit 100 high, a tip 20 above the bar would give 0.2, which lies between 0
    // and 0.3.
    const float unit = engine::Camera::Main->FloorToCanvas().y.y;
    const auto tipOver = [&](float top) {
        return (engine::Canvas::PlaceOf(playtest::RequireTarget("SceneUI/Finger/Down")).y - top) / unit;
    };
    const auto hasFinger = [] { return !Scene().Require("SceneUI").GetAll<GameObjectFollower>().empty(); };

    KnowEveryVisitor();
    const auto thief = Meet(&TouristsManager::CreatThief);
    ASSERT_TRUE(game.Until(20, hasFinger));
    const auto bars = Scene().GetAll<HpBar>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_THAT(tipOver(bars[0]->node().Require<engine::Rect>("Bar").CanvasBox().max.y),
                testing::AllOf(testing::Gt(0), testing::Lt(0.3f)));
    // Sent off so that he is not what the finger points at in the second half.
    thief->Exit();

    // Met for the first time, he waits for the tap that the finger then follows.
    Beans().SetCustomerBeanProp(kBillionaire, [](auto& bean) { bean.attended = false; });
    // Together with the line above, this takes back for the billionaire alone what
    // KnowEveryVisitor has set.
    Beans().SetCustomerGuideFirst(kBillionaire, true);
    const auto billionaire = Meet(&TouristsManager::CreateBillionaire);
    ASSERT_TRUE(game.Until(5, IsDialogUp));
    Press(*billionaire);
    // No time passes between the tap and this check, so the finger has to appear within the
    // handler of the tap.
    ASSERT_TRUE(hasFinger());
    // As he strolls, whichever way he faces.
    for (int look = 0; look < 10; ++look) {
        game.Wait(0.3);
        // He walks on between looks, so the top of his figure is worked out afresh from where he
        // stands now.
        const float top = FigureAt(billionaire->node().Position(), "Billionaire", {"daiji"}).max.y;
        EXPECT_THAT(tipOver(top), testing::AllOf(testing::Gt(0), testing::Lt(0.3f)));
    }
}

TEST_F(VisitorTest, TheBillionaireThrowsTheTipRateEvenOnHisWayOut) {
    KnowEveryVisitor();
    Beans().SetAdornLv(kSofa, 1);
    const int64_t purse = Beans().GetPlayerSilver(), rate = XiaoFeiPanelController::GetTipEaringRate();
    // With a rate of 0 the sum at the end would match even if he had thrown nothing.
    ASSERT_GT(rate, 0);
    const auto billionaire = Meet(&TouristsManager::CreateBillionaire);
    // Four presses are made in all: two on his round, one after Exit and one once he is leaving.
    // The purse must grow by exactly three rates, so with a rate of 20 by 60.
    Press(*billionaire, 2);
    // His stay ends while he is well along his round, far from the first way point, which he leaves by.
    game.Wait(5);
    billionaire->Exit();
    Press(*billionaire);
    ASSERT_TRUE(game.Until(20, [&] { return billionaire->character->IsLeaving; }));
    Press(*billionaire);

    // Collects whatever lies under his group wherever it landed; the wait gives the coins time to
    // reach the purse.
    CoinThrower::Instance->CollectCoinGroup(CoinThrower::kBillionaireGroup);
    game.Wait(2);
    EXPECT_EQ(Beans().GetPlayerSilver(), purse + 3 * rate);
}

TEST_F(VisitorTest, TheOfferStillPaysOnceAfterAnotherWindowHasSentTheInvestorAway) {
    Beans().SetAdornLv(kSofa, 1);
    const int64_t purse = Beans().GetPlayerSilver();
    playtest::Hand hand(game);
    Varnik::UIManagers& windows = *Varnik::UIManagers::Instance;
    const auto investor = Meet(&TouristsManager::CreateZorbel);
    hand.Tap(investor->node());
    // Covers the offer that the tap has opened. The investor then leaves while his window is out
    // of sight, and closing the cover has to bring the offer back.
    windows.ShowOverCurrent("CustomShowPanel", &Tables().GetCustomer(100));
    ASSERT_TRUE(game.Until(15, [&] { return !investor; }));
    hand.Tap(Scene().Require("Canvas/CustomShowPanel/Close"));
    game.Wait(1);

    // The point is worked out once and tapped twice. The second tap lands where the button was,
    // whether or not the window is still open, and must not pay again: 100 rates, not 200.
    const auto confirm = hand.Reach(Scene().Require("Canvas/ZorbelADPanel/Confirm"));
    ASSERT_TRUE(confirm);
    hand.TapAt(*confirm);
    hand.TapAt(*confirm);
    game.Wait(5);
    EXPECT_EQ(Beans().GetPlayerSilver(), purse + 100 * XiaoFeiPanelController::GetTipEaringRate());
}

TEST_F(VisitorTest, TheMastersBarHangsClearOfTheReceptionistWhereverSheStops) {
    KnowEveryVisitor();
    Meet(&TouristsManager::CreateHairMaster);
    engine::Node& receptionist = Scene().Require("Reception/Receptionist");
    // Stops her own walking, so that she stays at each stop she is put at.
    receptionist.Require<AbstractCharacter>().Stand();
    const auto bars = Scene().GetAll<HpBar>();
    ASSERT_EQ(bars.size(), 1u);
    const engine::Box bar = bars[0]->node().Require<engine::Rect>("Bar").CanvasBox();
    // Her stops are her siblings in the scene, so a stop added there is covered without a change
    // here.
    for (const engine::Node* stop : Scene().Require("Reception").Children()) {
        if (stop == &receptionist) continue;
        receptionist.SetPosition(stop->Position());
        game.Wait(0.2);
        const engine::Affine toCanvas =
            engine::FloorGraphic::ToCanvas(engine::Camera::Main->FloorToCanvas(), receptionist.ToWorld());
        // The bounds of her present pose are in her own space, so they are carried to the canvas
        // before they can be compared with the bar.
        const engine::Box her = toCanvas * receptionist.Require<engine::Rig>().PosedBounds();
        EXPECT_FALSE(bar.Overlaps(her)) << "with her at " << stop->Path();
    }
}

// The master waits in front of the head of the queue: with a full queue come in and standing, his bar hangs clear of
// every face in it, so that it shows whole rather than fading where it would cover one.
TEST_F(VisitorTest, TheMastersBarShowsWholeBesideAFullQueue) {
    KnowEveryVisitor();
    // Keeps other guests from coming in, and the loop below removes those already there, so the
    // queue is filled by this test alone.
    GuideManager::Instance->RunGuide = true;
    for (const auto& tourist : Tourists()) {
        if (tourist) tourist->node().Destroy();
    }
    GuestQueue& queue = *GameContext::ctx->barberServer->queue;
    std::vector<Ref<Tourist>> queued;
    while (!queue.IsQueueFull()) {
        queued.push_back(Tourists().CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {0, 1}));
        queue.Enqueue(*queued.back());
        game.Wait(0.5);
    }
    // A guest who has vanished makes this false as well, so the assertion holds only with the full
    // queue present and standing.
    ASSERT_TRUE(game.Until(30, [&] {
        return std::ranges::all_of(
            queued, [](const auto& guest) { return guest && guest->character->navAgent->IsReachedEndofCurrentPath(); });
    }));
    Meet(&TouristsManager::CreateHairMaster);
    const auto bars = Scene().GetAll<HpBar>();
    ASSERT_EQ(bars.size(), 1u);
    // Looks twice a second for ten seconds, as the bar could fade at a later moment than his
    // arrival. Any fading at all makes the alpha differ from 1.
    for (int look = 0; look < 20; ++look, game.Wait(0.5))
        EXPECT_EQ(engine::WidgetGroup::Of(bars[0]->node()).Alpha(), 1) << "at " << look * 0.5 << " s";
}

// The master waits by the litter on either side of his stop: wherever a piece of it lies, the cleaner sweeps it with
// neither body over the other, nor his bar over her.
TEST_F(VisitorTest, TheMasterAndHisBarStandClearOfTheCleanerWhereverSheSweeps) {
    KnowEveryVisitor();
    const auto master = Meet(&TouristsManager::CreateHairMaster);
    const auto bars = Scene().GetAll<HpBar>();
    ASSERT_EQ(bars.size(), 1u);
    const engine::Box bar = bars[0]->node().Require<engine::Rect>("Bar").CanvasBox();
    const engine::Box him = FigureAt(master->node().Position(), "Master", {"daiji"});
    for (const auto& area : GarbageManager::Instance->garbageAreas) {
        // Adding the same hop to both corners moves the area without changing its size. The
        // corners of the moved box are the furthest places at which she would sweep.
        const engine::Box lies{area->Bounds().min + GarbageManager::kHop, area->Bounds().max + GarbageManager::kHop};
        for (const engine::Vec2 at :
             {lies.min, lies.max, engine::Vec2{lies.min.x, lies.max.y}, engine::Vec2{lies.max.x, lies.min.y}}) {
            // No cleaner is sent there: her figure is worked out for the sweeping pose at that
            // place, which spares waiting for litter to fall there.
            const engine::Box her = FigureAt(at, "Cleaner", {"saodi"});
            EXPECT_FALSE(BodyOf(her).Overlaps(BodyOf(him)))
                << "with her at " << at.x << " " << at.y << " in " << area->node().Path();
            EXPECT_FALSE(BodyOf(her).Overlaps(bar))
                << "with her at " << at.x << " " << at.y << " in " << area->node().Path();
        }
    }
}

// The master's reward brings the clowns on stage while he dances: none covers his body, nor he one of theirs.
TEST_F(VisitorTest, TheMasterDancesInTheClearOfTheClownsHeCallsOut) {
    KnowEveryVisitor();
    const auto master = Meet(&TouristsManager::CreateHairMaster);
    Press(*master, 10);
    // Measured anew at each look, since both he and the clowns change pose and place as they
    // dance.
    const auto figure = [](const engine::Node& who) {
        const engine::Affine toCanvas =
            engine::FloorGraphic::ToCanvas(engine::Camera::Main->FloorToCanvas(), who.ToWorld());
        return toCanvas * who.Require<engine::Rig>().PosedBounds();
    };
    for (float time = 0; time < 5; time += 0.1f) {
        game.Wait(0.1);
        const engine::Box him = figure(master->node());
        for (const engine::Node* clown : Scene().Require("BalloonPromoters").Children()) {
            // Clowns who are not on stage are inactive children of the same node and cover nobody.
            if (!clown->IsActive()) continue;
            const engine::Box it = figure(*clown);
            // Tests the body of each against the whole figure of the other, so outstretched arms
            // may cross as long as they stay off a body.
            EXPECT_FALSE(BodyOf(him).Overlaps(it) || BodyOf(it).Overlaps(him)) << clown->Path() << " at " << time;
        }
    }
}

// The coins of a chair land in the pocket before the next chair's stylist: the thief takes them from a spot within his
// reach a shoulder from her, rather than from where he would stand in her.
TEST_F(VisitorTest, TheThiefTakesACoinBesideAStylistAtWorkFromAShoulderOff) {
    KnowEveryVisitor();
    for (const int chair : {400, 600}) Beans().SetAdornLv(chair, 1);
    game.Wait(1);
    const auto stylists = Scene().GetAll<EmployeeHairstylist>();
    ASSERT_FALSE(stylists.empty());
    AbstractCharacter& stylist = *stylists.front()->character;
    const engine::Vec2 atWork = Scene().Require("Haircuts/Chair6/Worker").Position();
    // Any stylist will do: she is walked to the worker's place of chair 6 and made to stand there,
    // as if at work.
    stylist.navAgent->StartNewPath(atWork);
    ASSERT_TRUE(game.Until(20, [&] { return glm::distance(stylist.node().Position(), atWork) < 0.05f; }));
    stylist.Stand();

    const auto thief = Meet<CharacterThief>(&TouristsManager::CreatThief);
    const Service& chair = Scene().Require("Haircuts/Chair4").Require<Service>();
    // Uses the chair's own id, guest position and direction of throw, so the coin lands where a
    // payment at that chair would.
    CoinThrower::Instance->ThrowCoin(30, chair.serviceId, chair.guestPsotion->Position(), chair.isMoneyJumpToRight);
    ASSERT_TRUE(game.Until(20, [&] { return thief->character->avatar->skAnim->CurrentClip() == "touqian"; }));
    // Both places are read while the stealing clip plays, so his is the spot he chose to steal
    // from.
    const engine::Vec2 him = thief->node().Position(), her = stylist.node().Position();
    EXPECT_FALSE(Crowds(him, her)) << "him at " << him.x << " " << him.y << ", her at " << her.x << " " << her.y;
}

}  // namespace

// The guide's finger points at a visitor met for the first time from above his bar, which shows inside the frame.
TEST_F(VisitorTest, AnIntroductionFramesTheVisitorsBarUnderItsFinger) {
    // KnowEveryVisitor is left out, so both are met for the first time and bring up their
    // introduction.
    for (const Create create : {&TouristsManager::CreatThief, &TouristsManager::CreateHairMaster}) {
        const auto visitor = Meet(create);
        ASSERT_TRUE(game.Until(5, IsDialogUp));
        game.Wait(0.5);
        const auto bars = Scene().GetAll<HpBar>();
        // Exactly one bar may be in the scene, which is why the loop waits at its end for the
        // visitor to be gone.
        ASSERT_EQ(bars.size(), 1u);
        const engine::Box bar = bars[0]->node().Require<engine::Rect>("Bar").CanvasBox();
        const engine::Box frame = playtest::RequireTarget("GuidePanel/Mask").Require<engine::Rect>().CanvasBox();
        // Two opposite corners inside the frame put the whole bar inside it.
        EXPECT_TRUE(frame.Contains(bar.min) && frame.Contains(bar.max));
        EXPECT_GT(playtest::RequireTarget("GuidePanel/FingerDown").Position().y, bar.max.y);
        visitor->Exit();
        game.Until(30, [&] { return !visitor; });
    }
}
