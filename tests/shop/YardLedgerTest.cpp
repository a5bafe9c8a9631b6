/*
 * Taps about in the yard at random, restarts the game after each round and checks that goods are
 * neither made from nothing nor lost. The fixture stocks the bag and buys the machines, and its
 * static counters read the goods in the bag, on the shelf, with the postman and made so far.
 * Actions that may bring in a parcel go through Deliver, which keeps the one figure the game is
 * not asked for. After each restart the test sets these figures against each other.
 */
#include <algorithm>
#include <random>

#include "data/AchieveManager.h"
#include "data/Codes.h"
#include "engine/core/Strings.h"
#include "engine/floor/Camera.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Image.h"
#include "playtest/Hand.h"
#include "playtest/Targets.h"
#include "shop/ShopTest.h"
#include "shop/yard/BagPicks.h"

namespace {

/// The shop has no chair and the yard no well, so goods come from the machines alone and leave with the postman.
class YardLedger : public ShopTest {
protected:
    static constexpr int kStock = 20;
    static constexpr float kYardWall = 27;

    YardLedger() {
        Beans().SetUnlockTherapeuticCentre(true);
        Beans().AddPlayerSilver(10'000'000);
        for (const int group : {2600, 2700, 2800, 2900, 3000}) Beans().SetAdornLv(group, 1);
        Beans().SetEmployeeLv(800, 1);
        // Group 100 is stocked at level 1, the groups 1003 and 1004 at level -1. The balance below
        // starts from a single kStock, so of the three just one may count as merchandise.
        for (const int group : {100, 1003, 1004}) Beans().AddBagBeanNum(group, group < 1000 ? 1 : -1, kStock, 0);
        // Starts the shop again so that it is built from the purchases made above.
        game.Restart(0);
    }

    static int GoodsInBagAndOnShelf() {
        int goods = static_cast<int>(Beans().GetAllProductBeans().size());
        for (const Product& row : Tables().GetAllProducts()) {
            if (BagPicks::IsMerchandise(row)) goods += Beans().GetBagBeanNum(row.Group, row.Level);
        }
        return goods;
    }

    /// What the postman carries, and so may bring back.
    static int GoodsCarried() {
        return static_cast<int>(std::ranges::count_if(Beans().GetPostManLoad(), [](const Varnik::PocketBean& unit) {
            return BagPicks::IsMerchandise(Tables().GetProduct(unit.ItemGroup, unit.ItemLv));
        }));
    }

    static bool ParcelIsDue() {
        const auto icons = playtest::FindTargets("MailboxBubble/Image");
        return !icons.empty() && icons.front()->Require<engine::Image>().picture->path == "Textures/Icons/Gift";
    }

    /// Counts what the postman delivers in `act`.
    void Deliver(const std::function<void()>& act) {
        // Load and parcel are read before the act, because the act empties the pocket. A delivery
        // counts if a parcel was due before and the pocket is empty after.
        const int carried = GoodsCarried();
        const bool due = ParcelIsDue();
        act();
        if (due && Beans().GetPostManPocket() == Varnik::BeanManager::kEmptyPocket) delivered += carried;
    }

    static int GoodsMade() { return AchieveManager::Instance->GetAchieveBeans().At(AchieveGroup::Products).value; }

    /// Anything in the yard or over it, but for the HUD and what is for sale.
    void TapSomething() {
        engine::Camera::Main->node().SetPosition({0, 35});
        engine::Camera::Main->viewSize = 14;
        game.Frames(1);
        std::vector<playtest::Reachable> targets = playtest::ReachableTargets();
        std::erase_if(targets, [](const playtest::Reachable& target) {
            const std::string path = target.node->Path();
            if (!path.starts_with("Canvas") && target.node->Position().y < kYardWall) return true;
            return path.find("MenuPanel") != path.npos || path.ends_with("Spot") || path.ends_with("Chi_Server");
        });
        if (targets.empty()) return;
        const engine::Vec2 point = targets[dice() % targets.size()].point;
        // One or two taps on the same point, so the second may land on whatever the first has
        // opened.
        for (auto taps = 1 + dice() % 2; taps > 0; --taps) playtest::Hand(game).TapAt(point);
    }

    // The fixed seed gives the same throws on each run, so a failing round can be repeated.
    std::mt19937 dice{1};
    int delivered = 0;
};

TEST_F(YardLedger, RandomTapsAndCrashesNeitherMakeNorLoseGoods) {
    int trips = 0;
    for (int round = 0; round < 30; ++round) {
        for (engine::Node* bubble : playtest::FindTargets("MailboxBubble")) {
            Deliver([&] { playtest::Hand(game).Tap(*bubble); });
        }
        for (int tap = 0; tap < 40; ++tap) {
            const engine::DateTime returnTime = Beans().GetPostManWorkTime();
            Deliver([&] {
                TapSomething();
                game.Wait(0.25);
            });
            // A trip shows as a return time that has moved later than it was before the tap.
            trips += Beans().GetPostManWorkTime() > returnTime;
        }
        game.Restart(3600, round % 2 == 0);
        // If 5 goods were made, both sides are 25: say 18 in the bag and on the shelf, 4 with the
        // postman and 3 delivered.
        ASSERT_EQ(GoodsInBagAndOnShelf() + GoodsCarried() + delivered, kStock + GoodsMade()) << "round " << round;
    }
    // The balance would also hold if nothing had happened, so these demand that the taps did send,
    // deliver and make something.
    EXPECT_GT(trips, 0);
    EXPECT_GT(delivered, 0);
    EXPECT_GT(GoodsMade(), 0);
}

}  // namespace
