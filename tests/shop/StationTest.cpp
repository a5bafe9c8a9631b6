/*
 * Runs the shop on simulated time and checks how its stations open, book, serve, charge and send
 * customers on, and how stylists, bubbles and marks move meanwhile. A test usually opens a seat by
 * giving its decoration a level, lets time pass until a style bubble appears, taps it to start the
 * cut and then waits for the coin. Waits return the seconds they took, or nothing on a timeout, so
 * durations are measured from the last action before them. Seats, the queue, coins and tables are
 * reached through shared singletons, so the order of setting levels, buffs and table values
 * decides what a booking picks up.
 */
#include <map>
#include <string>

#include "engine/floor/Navigation.h"

#include "engine/ui/Rect.h"
#include "engine/ui/WidgetGroup.h"
#include "playtest/Hand.h"
#include "shell/CanvasM.h"
#include "shell/guide/GuideManager.h"
#include "shell/startup/GameManager.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/UnderTheHud.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/drops/SingleDrops.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/markers/GameObjectFollower.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"
#include "shop/staff/EmployeeHairstylist.h"
#include "shop/stations/DummyService.h"
#include "shop/stations/HaircutServer.h"
#include "shop/stations/Server.h"

namespace {

// Short ways to the shared shop objects. Seats are looked up by decoration group written as text,
// so Seat(100) asks for "100". Seat and Barber dereference what they find without a check, so the
// seat or station must exist. AnyCoin gives null while no coin lies on the floor, which lets it
// serve directly as a condition to wait for.
struct StationTest : ShopTest {
    static Service& Seat(int group) { return *GameContext::ctx->GetService(std::to_string(group)); }
    static Server& Barber() { return *GameContext::ctx->barberServer; }
    static bool HasBubble() { return !HaircutServer::Main().OpenBubbles().empty(); }
    static void TapBubble() {
        // With no bubble open, at(0) throws, so callers wait for HasBubble first. The click goes
        // straight to the component, past any hit test; tests that care about what covers a bubble
        // use playtest::Hand instead.
        static_cast<engine::Component&>(*HaircutServer::Main().OpenBubbles().at(0).bubble).OnPointerClick();
    }
    static DropCoin* AnyCoin() { return CoinThrower::Instance->FindRandomCoin(); }
};

TEST_F(StationTest, EveryShopDecorationHasASeatThatFollowsItsLevel) {
    for (int group = 100; group <= 2400; group += 100) {
        ASSERT_TRUE(GameContext::ctx->GetService(std::to_string(group))) << group;
        Service& seat = Seat(group);
        // Level 0 comes last so that each seat is also seen going back from open to locked, with
        // its placeholder restored and its picture hidden.
        for (const int level : {1, 2, 3, 0}) {
            Beans().SetAdornLv(group, level);
            EXPECT_EQ(seat.ServiceState, level ? ServiceState::Idle : ServiceState::Locked);
            EXPECT_EQ(seat.node().GetAll<DummyService>().size(), level ? 0u : 1u);
            const engine::Sprite& sprite = *seat.spriteRenderers[0];
            // The icon name is taken from the level 1 row at each level and the level is appended
            // as a file name: icon "chair" at level 2 would give "chair/2". An invisible sprite
            // counts as an empty path, which is what level 0 expects.
            EXPECT_EQ(sprite.visible ? sprite.picture->path : "",
                      level ? fmt::format("{}/{}", Tables().GetAdorn(group, 1)->Icon, level) : "");
        }
    }
    // All groups are back at level 0 by now, so the six stylists do not depend on an open chair.
    EXPECT_EQ(Scene().GetAll<EmployeeHairstylist>().size(), 6u);
}

TEST_F(StationTest, AStationAcceptsGuestsWhileItHasASeatOrAPlaceInLine) {
    EXPECT_FALSE(Barber().CanAcceptGuest());
    game.Wait(110);
    ASSERT_TRUE(Barber().queue->IsQueueFull());
    // The line is still full, so the new chair alone has to make the station accept again. Fifteen
    // seconds later that chair no longer counts as a free place, and the next locked one is 200.
    Beans().SetAdornLv(100, 1);
    EXPECT_TRUE(Barber().CanAcceptGuest());
    game.Wait(15);
    EXPECT_FALSE(Barber().CanAcceptGuest());
    EXPECT_EQ(GameContext::ctx->GetLockedHaircutService(), &Seat(200));
}

TEST_F(StationTest, AHaircutIsPaidAtTheRateOfItsBookingTwoSecondsAfterItEnds) {
    const Hair& style = *Tables().GetHair(100, 1);
    ProlongBuff(300);
    Beans().SetAdvertisingEarningsHair(300, true);
    Beans().SetAdornLv(100, 1);
    ASSERT_TRUE(game.Until(30, HasBubble));
    // The buff ends after the booking but before the tap. A price worked out at the tap or at
    // payment would miss the rate, so this order is what shows that the booking fixed it.
    Beans().SetAdvertisingEarningsHair(300, false);

    TapBubble();
    // An upgrade in the middle of a cut must neither interrupt it nor change its price.
    Beans().SetAdornLv(100, 2);
    EXPECT_EQ(Seat(100).ServiceState, ServiceState::Work);
    const auto waited = game.Until(30, AnyCoin);
    ASSERT_TRUE(waited);
    // No time passes between the tap and this wait, so it measures the whole cut: a style with a
    // UseTime of 10 would bring its coin after 12 seconds.
    EXPECT_NEAR(*waited, style.UseTime + 2, 0.05);
    EXPECT_EQ(AnyCoin()->Price, style.Output * engine::ParseInt(Tables().GetAdvertising(300, 1).Rate));
    EXPECT_EQ(AnyCoin()->group, "100");
    ASSERT_TRUE(AnyCoin()->payer) << "the cashier waits for whoever paid it to go on";
    EXPECT_NE(AnyCoin()->payer->Get<Tourist>(), nullptr);
}

TEST_F(StationTest, AStyleWithoutItsHeadIsNotDrawnAndLeavesTheCustomerInLine) {
    // A reference to the pointer inside the manager's own list, so the exchange below empties the
    // slot that the shop reads, and the old picture is kept to be put back.
    const engine::Picture*& head = Varnik::GameManager::Instance->Hair.at(1);
    const engine::Picture* const kept = std::exchange(head, nullptr);
    Beans().SetAdornLv(100, 1);
    // Thirty seconds is the time within which other tests get a bubble, so its absence means the
    // booking was held back rather than merely late.
    game.Wait(30);
    EXPECT_FALSE(HasBubble());
    EXPECT_EQ(Seat(100).ServiceState, ServiceState::Idle);
    EXPECT_GT(Barber().queue->QueueCount(), 0);

    // Restoring the picture is enough to get a bubble: nothing else has to be reset for the
    // station to try again.
    head = kept;
    EXPECT_TRUE(game.Until(30, HasBubble));
}

TEST_F(StationTest, TheStylistDancesOverAFinishedCut) {
    Beans().SetAdornLv(100, 1);
    ASSERT_TRUE(game.Until(30, HasBubble));
    TapBubble();
    const engine::Rig& stylist = *Scene().GetAll<EmployeeHairstylist>().at(0)->character->avatar->skAnim;
    ASSERT_TRUE(game.Until(30, [] { return Seat(100).currentGuest->IsHairChanged; }));
    // The wait starts at the frame in which the hair changes and ends when the clip is no longer
    // playing, so it measures the rest of the dance. A clip that never started would give about 0,
    // and one that never ended gives 0 through value_or; both fail against 2.
    EXPECT_NEAR(game.Until(5, [&] { return stylist.CurrentClip() != "tiaowu"; }).value_or(0), 2, 0.1);
}

TEST_F(StationTest, EachSkillHasItsEffectOnAHaircut) {
    const Hair& style = *Tables().GetHair(100, 1);
    // Changes the loaded customer row in place, so customers booked afterwards carry the skill.
    // The value text stays the same for all four skills; only the type changes from turn to turn.
    auto& student = const_cast<Customer&>(Tables().GetCustomer(100));
    student.SkillVal = "99,100";
    for (const int skill : {Tourist::kMultiplePay, Tourist::kSpeedUp, Tourist::kExtraPrestige, Tourist::kExtraGold}) {
        SCOPED_TRACE(skill);
        student.SkillTpye = skill;
        Beans().SetAdornLv(100, 1);
        ASSERT_TRUE(game.Until(40, HasBubble));
        TapBubble();
        const auto waited = game.Until(30, AnyCoin);
        Beans().SetAdornLv(100, 0);  // The next customer must not be booked with this skill.
        ASSERT_TRUE(waited);

        // Only the cut is halved, not the two seconds after it: with a UseTime of 10, the coin
        // comes after 7 seconds with the speed skill and after 12 without.
        EXPECT_NEAR(*waited, style.UseTime * (skill == Tourist::kSpeedUp ? 0.5 : 1) + 2, 0.05);
        EXPECT_EQ(AnyCoin()->Price, style.Output * (skill == Tourist::kMultiplePay ? 100 : 1));
        // This compares the numeric values of the skill constants, so a skill at or above
        // kExtraPrestige is expected to come with one prestige drop. Renumbering them would change
        // what is expected. The rare coin belongs to kExtraGold alone.
        EXPECT_EQ(Scene().GetAll<DropPrestige>().size(), skill >= Tourist::kExtraPrestige ? 1u : 0u);
        EXPECT_EQ(Scene().GetAll<DropRareCoin>().size(), skill == Tourist::kExtraGold ? 1u : 0u);
        // Without this the next turn's wait for a coin would end at once on the coin of this turn.
        CoinThrower::Instance->CollectCoinGroup("100");
    }
}

TEST_F(StationTest, WithNoStyleResearchedNobodyIsTaken) {
    Beans().SetHairLv(100, 0);
    Beans().SetAdornLv(100, 1);
    game.Wait(15);
    // The chair is open and two customers wait, so the missing style is the only thing that keeps
    // them apart.
    EXPECT_EQ(Seat(100).ServiceState, ServiceState::Idle);
    EXPECT_EQ(Barber().queue->QueueCount(), 2);
}

TEST_F(StationTest, AForgottenBubbleGetsTheFinger) {
    Beans().SetAdornLv(100, 1);
    ASSERT_TRUE(game.Until(30, HasBubble));
    // Accepts 18 to 23 seconds after the bubble is first seen. A timeout becomes 0 and fails.
    EXPECT_NEAR(game.Until(30, ChoosehairBubble::IsFingerTipShowing).value_or(0), 20.5, 2.5);
    TapBubble();
    EXPECT_FALSE(ChoosehairBubble::IsFingerTipShowing());
}

TEST_F(StationTest, AStyleBubbleStaysBelowTheHudOrHidesAsItsChairLeavesTheView) {
    Beans().SetAdornLv(100, 1);
    ASSERT_TRUE(game.Until(30, HasBubble));
    ChoosehairBubble& bubble = *HaircutServer::Main().OpenBubbles().at(0).bubble;
    // Left alone, it gets the finger, which goes where it goes.
    ASSERT_TRUE(game.Until(30, ChoosehairBubble::IsFingerTipShowing));
    // The finger is recognised by its place, within 0.01 of the bubble, since other followers may
    // be in the scene. The first one found there decides, and one without a widget group counts as
    // shown because nothing can fade it.
    const auto fingerShows = [&] {
        for (const GameObjectFollower* finger : Scene().GetAll<GameObjectFollower>()) {
            if (engine::Length(finger->node().Position() - bubble.node().Position()) > 0.01f) continue;
            const auto* group = finger->node().Get<engine::WidgetGroup>();
            return !group || group->Alpha() > 0;
        }
        return false;
    };
    const auto shows = [&] {
        const auto* group = bubble.node().Get<engine::WidgetGroup>();
        return !group || group->Alpha() > 0;
    };
    // The view sinks from one in which the bubble floats free to one in which its chair is under the top bar.
    const float atRest = bubble.node().Position().y;
    // Set once a hidden bubble has really been tapped. It limits the check to one tap and is
    // asserted at the end, so the test cannot pass without having found a spot to tap.
    bool tappedHidden = false;
    const ViewPastTheHud way{
        .from = {0.3f, 8},
        .downTo = 2,
        .viewSize = 8,
        .whileHidden =
            [&](float y, bool) {
                EXPECT_FALSE(fingerShows()) << "at " << y;
                // Where it would be, below the bar, a press goes through it.
                const engine::Box box = bubble.node().Require<engine::Rect>().CanvasBox();
                // Centred across the box and 6 units in from its lower edge, so a box starting at
                // 100 is tapped at 106. If a bar covers that point, the bar would take the tap and
                // prove nothing, so the check waits for a later position of the view.
                const engine::Vec2 point{box.Center().x, box.min.y + 6};
                if (tappedHidden || std::ranges::any_of(Varnik::CanvasM::Instance->HudBoxes(),
                                                        [&](const engine::Box& bar) { return bar.Contains(point); }))
                    return;
                playtest::Hand(game).TapAt(point);
                // A tap that reached the bubble would close it and start the cut, so the bubble
                // still being open shows that the press went through.
                EXPECT_TRUE(HasBubble()) << "a hidden bubble took a tap at " << y;
                tappedHidden = true;
            },
        .whileShown = [&](float y) { EXPECT_TRUE(fingerShows()) << "at " << y; },
    };
    // The bubble is passed both as the thing that moves and as the thing drawn; the exclamation
    // mark below needs two different nodes for these.
    EXPECT_TRUE(SinksOrHidesUnderTheHud(game, bubble.node(), bubble.node(), shows, 0.5f, way));
    EXPECT_TRUE(tappedHidden);

    engine::Camera& camera = *engine::Camera::Main;

    // Back in the open, it shows where it was and starts the cut.
    camera.node().SetPosition({0.3f, 8});
    // The camera is moved directly, so a couple of frames must run before the position and the
    // fading are read.
    game.Frames(2);
    EXPECT_TRUE(shows());
    EXPECT_NEAR(bubble.node().Position().y, atRest, 0.01f);
    TapBubble();
    EXPECT_FALSE(HasBubble());
}

TEST_F(StationTest, AnExclamationMarkOverAChairSinksOrHidesUnderTheHudAndTakesNoPressesThere) {
    Beans().SetAdornLv(100, 1);
    auto& mark = TouristsManager::Instance->fingerprefab.Instantiate<GameObjectFollower>();
    int presses = 0;
    // The counter is captured by reference, so it has to live as long as the mark can be pressed.
    mark.PointerDownAction = {&mark, [&presses] { ++presses; }};
    mark.Init(Seat(100).node(), {}, FingerStyle::Bang);
    const engine::Node& bang = mark.node().Require("Bang");
    const auto shows = [&] { return mark.node().Require<engine::WidgetGroup>().Alpha() > 0; };
    // Aims at the visible child rather than the follower's own node, and goes through the hand so
    // that the press has to find its target on the canvas.
    const auto tapMark = [&] {
        playtest::Hand(game).TapAt(bang.Require<engine::Rect>().CanvasBox().Center());
        game.Frames(2);
    };
    // One press at the first hidden position is enough. The count is compared with its value just
    // before, so earlier presses do not matter.
    const ViewPastTheHud way{.from = {0.3f, 8}, .downTo = 2, .viewSize = 8, .whileHidden = [&](float y, bool first) {
                                 if (!first) return;
                                 const int before = presses;
                                 tapMark();
                                 EXPECT_EQ(presses, before) << "a hidden mark took a press at " << y;
                             }};
    EXPECT_TRUE(SinksOrHidesUnderTheHud(game, mark.node(), bang, shows, 0.3f, way));
    engine::Camera& camera = *engine::Camera::Main;

    // Shown anew while it lies under the bar, as a mark is for each offer, it stays hidden and deaf.
    mark.Init(Seat(100).node(), {}, FingerStyle::Bang);
    game.Frames(2);
    EXPECT_FALSE(shows());
    // Being transparent does not by itself stop presses, so the group's press mode is checked
    // apart from its alpha.
    EXPECT_EQ(mark.node().Require<engine::WidgetGroup>().presses, engine::WidgetGroup::Presses::Ignore);

    // Back in the open it takes presses again.
    camera.node().SetPosition({0.3f, 8});
    game.Frames(2);
    ASSERT_TRUE(shows());
    const int before = presses;
    tapMark();
    EXPECT_EQ(presses, before + 1);
}

TEST_F(StationTest, TheDessertBarEarnsByItselfOnceBought) {
    // Sets the baseline: with the bar unbought, no coin appears in 35 seconds. The later coin can
    // then be put down to the purchase, with no tap or customer handled by the test.
    game.Wait(35);
    EXPECT_EQ(AnyCoin(), nullptr);
    Beans().SetAdornLv(2200, 2);
    ProlongBuff(600);
    Beans().SetAdvertisingEarningsFood(600, true);
    ASSERT_TRUE(game.Until(30, AnyCoin));
    EXPECT_EQ(AnyCoin()->Price,
              Tables().GetAdorn(2200, 2)->OutputAllVal * engine::ParseInt(Tables().GetAdvertising(600, 1).Rate));
}

TEST_F(StationTest, FiveInNineGoOnToAnOpenStationAndNobodyTwice) {
    Beans().SetAdornLv(2000, 1);
    GuestQueue& nails = *Scene().Require<Server>("Nails").queue;
    // One guest is used for all 900 trials, which is why Init has to clear the completed services
    // before each of them.
    Tourist& guest = TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Clerk"), {});
    int sentOn = 0;
    for (int i = 0; i < 900; ++i) {
        guest.Init();
        GameContext::ctx->OnServiceCompleted(ServiceType::Barber, &guest);
        // Taking the guest out both tells whether he was sent on and empties the line for the next
        // trial. Finishing there must not send him back, which the empty line below confirms.
        if (nails.Dequeue()) {
            ++sentOn;
            GameContext::ctx->OnServiceCompleted(ServiceType::NailArt, &guest);
        }
        ASSERT_EQ(nails.QueueCount(), 0);
        // Both entries are expected even when the guest was not sent on, so a station that was
        // passed over also counts as done and is not offered again.
        ASSERT_THAT(guest.completedServices, testing::ElementsAre(ServiceType::Barber, ServiceType::NailArt));
    }
    // 900 trials at five in nine give 500 on average, with a standard deviation of about 15, so
    // the margin of 45 is three deviations.
    EXPECT_NEAR(sentOn, 500, 45);
}

TEST_F(StationTest, AnHourOfTradeLeavesNobodyStuckAndNothingBehind) {
    for (int group = 100; group <= 2400; group += 100) Beans().SetAdornLv(group, 1);
    for (int group = 100; group <= 1200; group += 100) Beans().SetCustomerUnlock(group, true);
    TouristsManager::Instance->AddBonusGuest(10'000);

    // Keyed by serial number rather than by address, so a new guest is not taken for an earlier
    // one. try_emplace keeps the first second at which a guest was seen: one first seen at 50
    // passes at 449 and fails at 450.
    std::map<uint64_t, int> arrivedAt;
    std::vector<size_t> nodeCounts;
    for (int second = 0; second < 3600; ++second) {
        // Too little renown for reservations and visitors, which would wait for the player.
        Beans().AddPlayerPrestige(-Beans().GetPlayerPrestige());
        while (HasBubble()) TapBubble();
        while (AnyCoin()) CoinThrower::Instance->RecycleCoin(*AnyCoin(), false);
        for (const auto& guest : *TouristsManager::Instance) {
            ASSERT_LT(second - arrivedAt.try_emplace(guest->Serial(), second).first->second, 400);
        }
        // Samples at seconds 599, 1199 and so on up to 3599, six in all. Drops are left out of the
        // count because their number goes up and down with trade; what remains should stay nearly
        // level, so the last sample may exceed the first by less than 100.
        if (second % 600 == 599) {
            nodeCounts.push_back(Scene().GetAll<engine::Node>().size() - Scene().GetAll<Drop>().size());
        }
        game.Wait(1);
    }
    EXPECT_GT(arrivedAt.size(), 900u);
    EXPECT_LT(nodeCounts.back(), nodeCounts.front() + 100);
}

TEST_F(StationTest, StylistsWhoFinishWithNobodyWaitingStrollToSpotsApart) {
    for (int chair = 100; chair <= 600; chair += 100) Beans().SetAdornLv(chair, 1);
    game.Wait(110);
    // Nobody else comes in, and every waiting customer gets the style asked for.
    GuideManager::Instance->RunGuide = true;
    const auto stylists = Scene().GetAll<EmployeeHairstylist>();
    // True when no bubble is open and each stylist stands at the end of her path. That also holds
    // before she has set out, which is why the loop below runs for at least 60 seconds.
    const auto strolling = [&] {
        return std::ranges::all_of(stylists, [](const EmployeeHairstylist* stylist) {
            return HaircutServer::Main().OpenBubbles().empty() &&
                   stylist->character->navAgent->IsReachedEndofCurrentPath();
        });
    };
    // Goes on while customers wait or someone still walks, and gives up after 240 seconds so that
    // a stuck stylist ends in the comparison instead of an endless loop.
    for (int second = 0; second < 240 && (Barber().queue->QueueCount() > 0 || !strolling() || second < 60); ++second) {
        while (HasBubble()) TapBubble();
        game.Wait(1);
    }
    for (size_t a = 0; a < stylists.size(); ++a) {
        // Starting at a + 1 compares each pair once and nobody with herself.
        for (size_t b = a + 1; b < stylists.size(); ++b) {
            const engine::Vec2 one = stylists[a]->node().Position(), other = stylists[b]->node().Position();
            EXPECT_FALSE(Crowds(one, other)) << one.x << " " << one.y << " and " << other.x << " " << other.y;
        }
    }
}

// When a cut ends with nobody waiting, the customer gets up and her stylist goes to stroll: she stays by her chair
// until her customer has walked on out of a knot's reach, rather than walk out of the row among those who leave it.
TEST_F(StationTest, AStylistWhoseCutHasEndedLetsHerCustomerGoOnOutOfReachFirst) {
    for (const int chair : {100, 200, 300}) Beans().SetAdornLv(chair, 1);
    // The last cut begun while nobody waits.
    Service* chair = nullptr;
    ASSERT_TRUE(game.Until(300, [&] {
        while (HasBubble()) TapBubble();
        for (const int group : {100, 200, 300}) {
            // The line must be empty while the cut is under way, or the stylist would have a next
            // customer instead of a stroll.
            if (Barber().queue->QueueCount() == 0 && Seat(group).ServiceState == ServiceState::Work)
                chair = &Seat(group);
        }
        return chair;
    }));
    // A reference that turns empty when the customer is destroyed, which can happen before the
    // stylist sets out.
    const engine::Ref<Tourist> customer(*chair->currentGuest);
    const auto stylists = Scene().GetAll<EmployeeHairstylist>();
    const AbstractCharacter& stylist =
        *(*std::ranges::min_element(stylists, {}, [&](const EmployeeHairstylist* one) {
             // The stylist is found as the one nearest to the chair's working place, so this has
             // to be read while she is still at work.
             return engine::Distance(one->node().Position(), chair->workerPosition->Position());
         }))->character;
    const engine::Vec2 seat = customer->node().Position(), chairSide = stylist.node().Position();
    // The customer's first step is time zero for the delay measured below.
    ASSERT_TRUE(game.Until(60, [&] { return engine::Distance(customer->node().Position(), seat) > 0.01f; }));
    // Where her customer was when she set out, unless the customer had left the shop by then.
    std::optional<engine::Vec2> customerAt;
    // The customer's place is refreshed before the stylist's is tested, so at the end it belongs
    // to the very frame in which she was seen to move.
    const std::optional<double> setOut = game.Until(12, [&] {
        customerAt = customer ? std::optional(customer->node().Position()) : std::nullopt;
        return engine::Distance(stylist.node().Position(), chairSide) > 0.01f;
    });
    ASSERT_TRUE(setOut) << "she goes to stroll";
    EXPECT_GE(*setOut, 0.2) << "she sets out a beat after her customer at the soonest";
    if (customerAt) {
        const engine::Vec2 apart = glm::abs(*customerAt - chairSide);
        // Enough distance in one direction will do: 3.5 sideways and 0.4 deep passes, while 3.0
        // and 1.2 does not.
        EXPECT_TRUE(apart.x > 3.3f || apart.y > 1.6f) << "her customer was " << apart.x << " sideways and " << apart.y
                                                      << " deep from her after " << *setOut << " s";
    }
}

// Two stylists of the front row who stroll at its left end and are called back to their chairs at once, as two
// customers come in together, go round the row's end one after the other, rather than in step with one face behind
// the other.
TEST_F(StationTest, TwoStylistsCalledBackAtOnceWalkToTheirChairsOneAfterTheOther) {
    // Nobody comes in but the two.
    GuideManager::Instance->RunGuide = true;
    for (const auto& tourist : *TouristsManager::Instance) {
        if (tourist) tourist->node().Destroy();
    }
    for (const int chair : {400, 500}) Beans().SetAdornLv(chair, 1);
    game.Wait(1);
    std::vector<AbstractCharacter*> stylists;
    // Keeps the stylists in the order of the chairs, the first for 400 and the second for 500. The
    // strolls and the arrival check rely on these positions.
    for (const int chair : {400, 500}) {
        const engine::Vec2 place = Seat(chair).workerPosition->Position();
        const auto all = Scene().GetAll<EmployeeHairstylist>();
        stylists.push_back((*std::ranges::min_element(all, {}, [&](const EmployeeHairstylist* one) {
                               return engine::Distance(one->node().Position(), place);
                           }))->character.Get());
    }
    // Where the two stroll at the left end of the way between the rows.
    const engine::Vec2 strolls[] = {{-3.52f, 7.76f}, {-3.52f, 8.02f}};
    for (size_t i = 0; i < stylists.size(); ++i) stylists[i]->SetDestination(strolls[i]);
    ASSERT_TRUE(game.Until(20, [&] {
        return engine::Distance(stylists[0]->node().Position(), strolls[0]) < 0.01f &&
               engine::Distance(stylists[1]->node().Position(), strolls[1]) < 0.01f;
    }));
    // Both chairs must be free before the customers come, so that both calls fall together.
    ASSERT_TRUE(Seat(400).ServiceState == ServiceState::Idle && Seat(500).ServiceState == ServiceState::Idle);
    TouristsManager::Instance->CreateGuest();
    TouristsManager::Instance->CreateGuest();
    game.Frames(3);
    ASSERT_TRUE(Seat(400).ServiceState == ServiceState::Wait && Seat(500).ServiceState == ServiceState::Wait);
    const auto atTheChairs = [&] {
        return engine::Distance(stylists[0]->node().Position(), Seat(400).workerPosition->Position()) < 0.01f &&
               engine::Distance(stylists[1]->node().Position(), Seat(500).workerPosition->Position()) < 0.01f;
    };
    // The longest that both walk, the one close behind or beside the other.
    int inStep = 0, longest = 0;
    EXPECT_TRUE(game.Until(15, [&] {
        const engine::Vec2 apart = glm::abs(stylists[0]->node().Position() - stylists[1]->node().Position());
        const bool walking = std::ranges::all_of(
            stylists, [](const AbstractCharacter* one) { return one->navAgent->Velocity() != engine::Vec2{}; });
        // Counts consecutive frames in which both walk within 0.7 sideways and 0.5 deep of each
        // other, and starts again at 0 otherwise. Five close frames, one apart and three close
        // leave the longest at 5.
        inStep = walking && apart.x < 0.7f && apart.y < 0.5f ? inStep + 1 : 0;
        longest = std::max(longest, inStep);
        return atTheChairs();
    }));
    EXPECT_LT(longest, engine::FramesIn(0.25)) << "frames in step";
}

// A stylist of the front row goes to and from her stroll round the nearer end of her row and along the way behind it,
// never along the strip before the row past its other chairs, where she made knots with the customers who leave them.
TEST_F(StationTest, AFrontRowStylistNeverWalksBeforeTheOtherChairsOfHerRow) {
    for (int chair = 100; chair <= 600; chair += 100) Beans().SetAdornLv(chair, 1);
    game.Frames(1);
    // A front row stylist with her working place and the bounds of the aisle that contains it,
    // which is the strip she must not walk along.
    struct FrontRow {
        const engine::Node* stylist;
        engine::Vec2 place;
        engine::Box before;
    };
    std::vector<FrontRow> frontRow;
    const auto stylists = Scene().GetAll<EmployeeHairstylist>();
    for (int group = 100; group <= 600; group += 100) {
        const engine::Vec2 place = Seat(group).workerPosition->Position();
        for (const engine::Aisle* aisle : Scene().GetAll<engine::Aisle>()) {
            // Only chairs whose working place lies inside an aisle belong to the front row; the
            // others are passed over.
            if (!aisle->Bounds().Contains(place)) continue;
            const auto* stylist = *std::ranges::min_element(stylists, {}, [&](const EmployeeHairstylist* one) {
                return engine::Distance(one->node().Position(), place);
            });
            frontRow.push_back({&stylist->node(), place, aisle->Bounds()});
        }
    }
    // Guards the setup: if the floor changed so that no place lay in an aisle, the checks below
    // would have nobody to watch.
    ASSERT_EQ(frontRow.size(), 3u);
    int framesAway = 0;
    std::string walkedPast;
    // Ends early only at the first wrong step. Running the full 600 seconds is the good outcome,
    // so the result of the wait is not used.
    game.Until(600, [&] {
        while (HasBubble()) TapBubble();
        for (const FrontRow& one : frontRow) {
            const engine::Vec2 at = one.stylist->Position();
            framesAway += engine::Distance(at, one.place) > 1;
            // The far end is the one across the strip's centre from her place. With the centre at
            // 0 and her place at -2, she is too far once x passes -1.4; the 0.6 leaves room for
            // small moves at her own chair.
            const bool towardsFarEnd =
                one.place.x < one.before.Center().x ? at.x > one.place.x + 0.6f : at.x < one.place.x - 0.6f;
            if (walkedPast.empty() && towardsFarEnd && at.y < one.before.max.y) {
                walkedPast = std::to_string(at.x) + " " + std::to_string(at.y) + " from her place at " +
                             std::to_string(one.place.x);
            }
        }
        return !walkedPast.empty();
    });
    EXPECT_EQ(walkedPast, "");
    EXPECT_GT(framesAway, 0) << "they go to stroll";
}

}  // namespace
