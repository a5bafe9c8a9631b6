/*
 * Tests the yard behind the shop: the mailbox's pictures read ahead, a product's way from the
 * machine to the shelf and its use, how customers spread out at the shelf and by the gate, and the
 * prizes of the well. The fixture opens the yard, and each test then buys the stations it needs by
 * setting their level. The prestige test runs on an altered copy of the product table, which has
 * to be on disk before the shop starts. The crowding tests repeat random or staged walks and look
 * at each frame, since two people may stand in each other for a moment only.
 */
#include <glm/geometric.hpp>

#include "data/Res.h"
#include "engine/core/Files.h"
#include "engine/floor/Camera.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/Button.h"
#include "panels/mail/MailBoxPanel.h"
#include "shell/guide/GuideManager.h"
#include "shell/windows/BagItemContext.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/drops/SingleDrops.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Room.h"
#include "shop/people/WatchArea.h"
#include "shop/yard/ZhanJiaServer.h"
#include "shop/yard/manufactoryServerComponent.h"
#include "support/Folders.h"

namespace {

constexpr int kWell = 2500, kShelf = 2600, kTonicStill = 2700;
constexpr int kTonic = 100;

class Yard : public ShopTest {
protected:
    // The arguments go on to the shop as its command line, which is how ShelfPrestige passes its
    // own tables.
    explicit Yard(std::vector<std::string> arguments = {}) : ShopTest(std::move(arguments)) {
        Beans().SetUnlockTherapeuticCentre(true);
    }

    // Sums over each row of the product table, so a prize of any group and level shows up in the
    // difference.
    static int ItemsInBag() {
        int items = 0;
        for (const Product& row : Tables().GetAllProducts()) items += Beans().GetBagBeanNum(row.Group, row.Level);
        return items;
    }
};

TEST_F(Yard, TheLettersAreReadAheadWhileTheBoughtMailboxIsInViewOfADrawnGame) {
    constexpr int kMailbox = 3100;
    const Letter& letter = Tables().GetAllLetter().front();
    Beans().SetHadLetter(letter.ID);
    Beans().SetAdornLv(kMailbox, 1);
    engine::Atlas& atlas = engine::Atlas::Get();
    // Waits for pending work first, so the answer does not depend on how fast the reading goes.
    // Asking also takes the picture away, so a second call gives false until it is prepared again.
    const auto isPrepared = [&] {
        atlas.FinishPreparing();
        engine::Texels texels;
        return atlas.TakePrepared(*Res::Instance->GetLetterSprite(letter.ID), texels);
    };
    engine::Node& camera = engine::Camera::Main->node();
    const engine::Vec2 shop = camera.Position(), mailbox = Scene().Require("Centre/Mailbox").Position();
    // Coming into view is noticed in a frame, so the camera's move has no effect without one.
    const auto look = [&](engine::Vec2 at) {
        camera.SetPosition(at);
        game.Frames(1);
    };

    look(mailbox);
    EXPECT_FALSE(isPrepared()) << "nothing draws, so nothing would take them";
    engine::DrawList list;
    // One drawing is enough for the game to count as drawn; the list itself is thrown away. The
    // mailbox has been in view all along, so this also shows that the letters are prepared without
    // a new look.
    game.GetGame().App().Draw(list);
    EXPECT_TRUE(isPrepared()) << "the game is drawn now";
    look(shop);

    Beans().SetAdornLv(kMailbox, 0);
    look(mailbox);
    EXPECT_FALSE(isPrepared()) << "not bought";
    look(shop);
    // Buying it while it is out of view must prepare nothing; the look after that does.
    Beans().SetAdornLv(kMailbox, 1);
    game.Frames(1);
    EXPECT_FALSE(isPrepared()) << "out of view";
    look(mailbox);
    EXPECT_TRUE(isPrepared());
    game.Frames(1);
    EXPECT_FALSE(isPrepared()) << "only as it comes into view";

    // This time nothing is taken while the mailbox is in view, so the false below comes from
    // leaving it and not from an earlier take.
    look(shop);
    look(mailbox);
    look(shop);
    EXPECT_FALSE(isPrepared()) << "dropped as it went out of view";
}

TEST_F(Yard, APressOnTheMailboxExpectsItsLettersAndItsWindowUntilItGoesOutOfView) {
    const Letter& letter = Tables().GetAllLetter().front();
    Beans().SetHadLetter(letter.ID);
    engine::Atlas& atlas = engine::Atlas::Get();
    engine::DrawList list;
    // The game has to have been drawn, as in the test above, before pictures are expected.
    game.GetGame().App().Draw(list);
    const auto expected = [&] {
        atlas.FinishPreparing();
        std::vector<const engine::Picture*> pictures;
        atlas.ListExpected(pictures);
        return pictures;
    };

    Varnik::MailBoxPanel::ExpectLetters();
    EXPECT_THAT(expected(), testing::IsSupersetOf({Res::Instance->GetLetterSprite(letter.ID),
                                                   engine::FindPicture("Textures/UI/TitlePlate")}));
    // Stands for the mailbox going out of view and must clear the whole list, the window's own
    // picture included.
    Varnik::MailBoxPanel::PrepareLetters(false);
    EXPECT_THAT(expected(), testing::IsEmpty());
}

/// The shop with the tonic's chance of prestige in a copy of the tables, so that what a use leaves is not left to
/// chance: 99 leaves a drop every time, -1 never.
class TonicTables {
protected:
    // The search for the odds starts at the tonic's row. If the row itself is not found, the
    // search starts at npos and finds nothing either, so both cases end in the exception rather
    // than in an unchanged copy.
    explicit TonicTables(int prestigeOdd) {
        std::string text = engine::ReadFile(testing::ShippedAssets() + "/Datas/Product.json").value();
        const std::string row = R"({"ID": 0, "Group": 100,)", odds = R"("PrestigeOdd": 20,)";
        const size_t at = text.find(odds, text.find(row));
        if (at == text.npos) throw std::runtime_error("the tonic's row has changed");
        text.replace(at, odds.size(), fmt::format(R"("PrestigeOdd": {},)", prestigeOdd));
        folder.Write("Product.json", text);
    }

    testing::TempFolder folder;
};

// TonicTables has to stay the first base: bases are built in order, so the table is written before
// Yard starts the shop with the folder, and the folder is removed after the shop is gone.
class ShelfPrestige : public TonicTables, public Yard, public testing::WithParamInterface<int> {
protected:
    ShelfPrestige() : TonicTables(GetParam()), Yard({"--tables", folder.Path()}) {}
};

TEST_P(ShelfPrestige, AProductGoesFromTheMachineToTheShelfAndIsUsedUpForPrestige) {
    for (const int group : {kShelf, kTonicStill}) Beans().SetAdornLv(group, 1);
    // With the production time set to now, the click right after Init already yields one tonic.
    Beans().SetAdornProductTime(kTonicStill, engine::Clock::Now());
    auto& machine = Scene().Require<manufactoryServerComponent>("shengFaYe_2700_Server");
    machine.Init();
    machine.OnTargetClick();
    ASSERT_EQ(Beans().GetBagBeanNum(kTonic, 1), 1);

    const Product& tonic = Tables().GetProduct(kTonic, 1);
    // Proves that the shop runs on the altered copy and not on the shipped table.
    ASSERT_EQ(tonic.PrestigeOdd, GetParam());
    auto& shelf = Scene().Require<ZhanJiaServer>("Shelf");
    shelf.ShowMiniBig({.Product = &tonic});
    // Kept from here on, because the list is empty by the time its use count is read.
    const auto bean = Beans().GetAllProductBeans().at(0);

    // Five in nine of those who have had their haircut go on to the shelf.
    GameContext& shop = *GameContext::ctx;
    // Three guests for each use leave a margin: with 9 uses, 27 guests come and on average 15 of
    // them go on to the shelf.
    for (int i = 0; i < 3 * tonic.UseNum; ++i) {
        Tourist& guest = shop.guestManger->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {0, 16});
        shop.OnServiceCompleted(ServiceType::Barber, &guest);
    }

    int drops = 0;
    int64_t prestige = 0;
    // Runs at each look of Until. Each drop is destroyed once it is counted, so it is not counted
    // twice, and the drops come before the question whether the shelf is empty, so those lying
    // there at that moment are included.
    const auto isUsedUp = [&] {
        for (DropPrestige* drop : Scene().GetAll<DropPrestige>()) {
            EXPECT_LT(glm::distance(drop->node().Position(), shelf.node().Position()), 4) << "left at the shelf";
            ++drops;
            prestige += drop->Price;
            drop->node().Destroy();
        }
        return Beans().GetAllProductBeans().empty();
    };
    ASSERT_TRUE(game.Until(60, isUsedUp));
    EXPECT_EQ(bean->usedNum, tonic.UseNum);
    EXPECT_FALSE(shelf.node().Find("Left/Product"));
    // With odds of 99 each use leaves one drop, so 9 uses worth 2 each would make 18 prestige;
    // with -1 both sums stay 0.
    const int expected = GetParam() >= 99 ? tonic.UseNum : 0;
    EXPECT_EQ(drops, expected);
    EXPECT_EQ(prestige, expected * tonic.MakePrestige);
}

INSTANTIATE_TEST_SUITE_P(Odds, ShelfPrestige, testing::Values(99, -1));

TEST_F(Yard, CustomersWhoComeToTheShelfTogetherBrowseAShoulderApart) {
    Beans().SetAdornLv(kShelf, 1);
    GuestQueue& queue = *Scene().Require<ZhanJiaServer>("Shelf").GetQueue();
    const engine::Box spots[] = {Scene().Require<WatchArea>("Shelf/Beside").Bounds(),
                                 Scene().Require<WatchArea>("Shelf/InFront").Bounds()};
    TouristsManager& manager = *GameContext::ctx->guestManger;
    const engine::Prefab student("Prefabs/Customers/Student");
    // A full queue's worth through the gate at once, and as many as a busy hour of a finished shop sends to the shelf
    // at once, again and again, since each spot is drawn at random.
    for (const int together : {queue.Capacity, 12}) {
        int crowded = 0;
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<engine::Ref<Tourist>> guests;
            for (int i = 0; i < together; ++i) {
                // All of them start from the same point, so any distance between them at the shelf
                // comes from the spots they are given.
                Tourist& guest = manager.CreateGuest(student, {0, 26});
                queue.Enqueue(guest);
                guests.emplace_back(guest);
            }
            for (int64_t frame = 0; frame < engine::FramesIn(8); ++frame) {
                game.Frames(1);
                // The spots of those who have come to them: a hair short of a spot that is just far enough from another
                // is not in the other.
                std::vector<engine::Vec2> browsing;
                for (const engine::Ref<Tourist>& guest : guests) {
                    const engine::Vec2 at = guest->node().Position(), spot = guest->character->navAgent->destination;
                    const bool atSpot =
                        std::ranges::any_of(spots, [&](const engine::Box& box) { return box.Contains(spot); });
                    // One still on the way is left out: he may pass close to others, and just
                    // those who have arrived must keep apart.
                    if (atSpot && engine::Distance(at, spot) < 0.01f) browsing.push_back(spot);
                }
                for (size_t a = 0; a < browsing.size(); ++a) {
                    // Compares each pair once, so three who browse give three comparisons. A pair
                    // that stays crowded adds one for each frame.
                    for (size_t b = a + 1; b < browsing.size(); ++b) crowded += Crowds(browsing[a], browsing[b]);
                }
            }
            // Clears the queue and the spots for the next trial.
            for (const engine::Ref<Tourist>& guest : guests) guest->node().Destroy();
        }
        EXPECT_EQ(crowded, 0) << "frames in which two of " << together << " browsed in each other";
    }
}

// One who leaves the yard while someone comes up the gate stands aside by its mouth until they are out, though bound
// back into the shop: the shelf's spots lie a shoulder from wherever that is, so that nobody browses in them.
TEST_F(Yard, NobodyStandsAsideByTheGateWhereCustomersBrowse) {
    GuideManager::Instance->RunGuide = true;  // nobody else comes in
    for (const auto& tourist : *TouristsManager::Instance) {
        if (tourist) tourist->node().Destroy();
    }
    std::vector<engine::Box> spots;
    for (const char* area : {"Shelf/Beside", "Shelf/InFront"})
        spots.push_back(Scene().Require<WatchArea>(area).Bounds());
    TouristsManager& manager = *GameContext::ctx->guestManger;
    const engine::Prefab student("Prefabs/Customers/Student");
    const auto walk = [&](engine::Vec2 from, engine::Vec2 to) -> AbstractCharacter& {
        AbstractCharacter& walker = *manager.CreateGuest(student, from).character;
        walker.SetDestination(to);
        return walker;
    };
    struct Case {
        /// Where those who leave set out from, a beat apart, and where the one who comes up is bound.
        std::vector<engine::Vec2> leaving;
        engine::Vec2 up;
    };
    // From the shelf's spots, by the gate and from the far side of the yard, alone or a few together, so that the
    // spots nearest the gate are taken and the later ones stand further out; the one who comes up bound for the shelf
    // or the well.
    const Case cases[] = {
        {{{-1.8f, 29.5f}}, {3, 35}},
        {{{-3, 28.2f}}, {3, 35}},
        {{{-0.9f, 27.4f}}, {3, 35}},
        {{{-1.5f, 27.5f}}, {0, 36}},
        {{{-1.8f, 29.5f}, {-3, 28.2f}}, {-4, 28.3f}},
        {{{-5, 28.5f}, {-1.8f, 29.5f}}, {0, 36}},
        {{{-1.5f, 29}, {-1.8f, 30.5f}}, {3, 35}},
        {{{-6, 31}, {-3, 33}}, {-4, 28.3f}},
        {{{2, 30}, {-2, 31}}, {0, 36}},
        {{{-1.2f, 27.6f}, {-2, 29}, {-3, 28.2f}}, {-4, 28.3f}},
        {{{-1.8f, 29.5f}, {-1.5f, 29}, {-3, 28.2f}, {1, 30}}, {0, 36}},
        {{{-0.9f, 27.4f}, {0.9f, 27.4f}, {-1.8f, 29.5f}, {-2, 31}}, {3, 35}},
    };
    int stoodAside = 0;
    for (const auto& [leaving, up] : cases) {
        // The one who comes up sets out first, so he is on his way to the gate when those who
        // leave get there.
        std::vector<AbstractCharacter*> walkers{&walk({0, 22}, up)};
        for (const engine::Vec2 from : leaving) {
            walkers.push_back(&walk(from, {0, 20}));
            // The beat between them lets the earlier ones take the nearest places, which pushes
            // the later ones further out.
            game.Frames(engine::FramesIn(0.3));
        }
        for (int64_t frame = 0; frame < engine::FramesIn(10); ++frame) {
            game.Frames(1);
            for (AbstractCharacter* walker : walkers) {
                // Empty while the walker is not standing aside, which is so for most of his way.
                const std::optional<engine::Vec2> aside = walker->navAgent->StandsAsideAt();
                if (!aside) continue;
                ++stoodAside;
                for (const engine::Box& box : spots) {
                    EXPECT_FALSE(Crowds(*aside, box)) << "from " << leaving[0].x << " " << leaving[0].y << ": aside at "
                                                      << aside->x << " " << aside->y;
                }
            }
        }
        for (AbstractCharacter* walker : walkers) walker->node().Destroy();
        // Lets a frame pass so that the next case starts without these walkers.
        game.Frames(1);
    }
    // If nobody had stood aside, the checks above would have passed without testing anything.
    EXPECT_GT(stoodAside, 0);
}

TEST_F(Yard, EveryPrayerGivesExactlyOnePrize) {
    Beans().SetAdornLv(kWell, 1);
    int items = 0, purses = 0;
    for (int prayer = 0; prayer < 40; ++prayer) {
        // Makes the well ready for another prayer, so that forty can follow each other without
        // waiting.
        Beans().ResetParyBean();
        Varnik::Windows& window = *Varnik::UIManagers::Instance->ShowOverCurrent("ParyPanel");
        const int itemsBefore = ItemsInBag();
        const int64_t silver = Beans().GetPlayerSilver(), prestige = Beans().GetPlayerPrestige();

        window.node().Require<engine::Button>("Confirm").onClick();
        const int newItems = ItemsInBag() - itemsBefore;
        // Each comparison adds 0 or 1, whatever the amount. An item alone gives 1 + 0 and silver
        // alone 0 + 1, while no prize gives 0 and two prizes give 2.
        const int payments = (Beans().GetPlayerSilver() > silver) + (Beans().GetPlayerPrestige() > prestige);
        EXPECT_EQ(newItems + payments, 1);
        items += newItems;
        purses += payments;
        // The next prayer shows the same window, so this one has to be closed first.
        ASSERT_TRUE(game.Until(5, [&] { return !window.node().IsActive(); }));
    }
    // Items must come up more often than purses over the forty prayers, and purses at least once,
    // so 28 and 12 would pass.
    EXPECT_GT(items, purses);
    EXPECT_GT(purses, 0);
}

}  // namespace
