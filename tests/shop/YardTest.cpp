#include <glm/geometric.hpp>

#include "data/Res.h"
#include "engine/floor/Camera.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/DrawList.h"
#include "engine/ui/Button.h"
#include "shell/windows/BagItemContext.h"
#include "shell/windows/UIManagers.h"
#include "shell/windows/Windows.h"
#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/drops/SingleDrops.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/yard/ZhanJiaServer.h"
#include "shop/yard/manufactoryServerComponent.h"

namespace {

constexpr int kWell = 2500, kShelf = 2600, kTonicStill = 2700;
constexpr int kTonic = 100;

class Yard : public ShopTest {
protected:
    Yard() { Beans().SetUnlockTherapeuticCentre(true); }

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
    const auto isPrepared = [&] {
        atlas.FinishPreparing();
        engine::Texels texels;
        return atlas.TakePrepared(*Res::Instance->GetLetterSprite(letter.ID), texels);
    };
    engine::Node& camera = engine::Camera::Main->node();
    const engine::Vec2 shop = camera.Position(), mailbox = Scene().Require("Centre/Mailbox").Position();
    const auto look = [&](engine::Vec2 at) {
        camera.SetPosition(at);
        game.Frames(1);
    };

    look(mailbox);
    EXPECT_FALSE(isPrepared()) << "nothing draws, so nothing would take them";
    engine::DrawList list;
    game.GetGame().App().Draw(list);
    EXPECT_TRUE(isPrepared()) << "the game is drawn now";
    look(shop);

    Beans().SetAdornLv(kMailbox, 0);
    look(mailbox);
    EXPECT_FALSE(isPrepared()) << "not bought";
    look(shop);
    Beans().SetAdornLv(kMailbox, 1);
    game.Frames(1);
    EXPECT_FALSE(isPrepared()) << "out of view";
    look(mailbox);
    EXPECT_TRUE(isPrepared());
    game.Frames(1);
    EXPECT_FALSE(isPrepared()) << "only as it comes into view";

    look(shop);
    look(mailbox);
    look(shop);
    EXPECT_FALSE(isPrepared()) << "dropped as it went out of view";
}

TEST_F(Yard, AProductGoesFromTheMachineToTheShelfAndIsUsedUpForPrestige) {
    for (const int group : {kShelf, kTonicStill}) Beans().SetAdornLv(group, 1);
    Beans().SetAdornProductTime(kTonicStill, engine::Clock::Now());
    auto& machine = Scene().Require<manufactoryServerComponent>("shengFaYe_2700_Server");
    machine.Init();
    machine.OnTargetClick();
    ASSERT_EQ(Beans().GetBagBeanNum(kTonic, 1), 1);

    const Product& tonic = Tables().GetProduct(kTonic, 1);
    auto& shelf = Scene().Require<ZhanJiaServer>("Shelf");
    shelf.ShowMiniBig({.Product = &tonic});
    const auto bean = Beans().GetAllProductBeans().at(0);

    // Five in nine of those who have had their haircut go on to the shelf.
    GameContext& shop = *GameContext::ctx;
    for (int i = 0; i < 3 * tonic.UseNum; ++i) {
        Tourist& guest = shop.guestManger->CreateGuest(engine::Prefab("Prefabs/Customers/Student"), {0, 16});
        shop.OnServiceCompleted(ServiceType::Barber, &guest);
    }

    size_t drops = 0;
    const auto isUsedUp = [&] {
        for (DropPrestige* drop : Scene().GetAll<DropPrestige>()) {
            drops += glm::distance(drop->node().Position(), shelf.node().Position()) < 4;
            drop->node().Destroy();
        }
        return Beans().GetAllProductBeans().empty();
    };
    ASSERT_TRUE(game.Until(60, isUsedUp));
    EXPECT_EQ(bean->usedNum, tonic.UseNum);
    EXPECT_GT(drops, 0u);
    EXPECT_LT(drops, static_cast<size_t>(tonic.UseNum));
    EXPECT_FALSE(shelf.node().Find("Left/Product"));
}

TEST_F(Yard, EveryPrayerGivesExactlyOnePrize) {
    Beans().SetAdornLv(kWell, 1);
    int items = 0, purses = 0;
    for (int prayer = 0; prayer < 40; ++prayer) {
        Beans().ResetParyBean();
        Varnik::Windows& window = *Varnik::UIManagers::Instance->ShowOverCurrent("ParyPanel");
        const int itemsBefore = ItemsInBag();
        const int64_t silver = Beans().GetPlayerSilver(), prestige = Beans().GetPlayerPrestige();

        window.node().Require<engine::Button>("Confirm").onClick();
        const int newItems = ItemsInBag() - itemsBefore;
        const int payments = (Beans().GetPlayerSilver() > silver) + (Beans().GetPlayerPrestige() > prestige);
        EXPECT_EQ(newItems + payments, 1);
        items += newItems;
        purses += payments;
        ASSERT_TRUE(game.Until(5, [&] { return !window.node().IsActive(); }));
    }
    EXPECT_GT(items, purses);
    EXPECT_GT(purses, 0);
}

}  // namespace
