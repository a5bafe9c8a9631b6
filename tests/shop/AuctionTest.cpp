/*
 * Runs twenty auctions back to back and follows the bidders from arrival to departure. They are
 * read afresh from the child nodes of the auction manager at each look, so the conditions given to
 * `game.Until` judge the scene as it then stands. Each round waits for the last bidder to go,
 * since the next expects exactly one right after its start.
 */
#include <set>

#include "shop/GameContext.h"
#include "shop/ShopTest.h"
#include "shop/guests/AuctionManager.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/GuestQueue.h"
#include "shop/stations/Server.h"

namespace {

struct AuctionTest : ShopTest {
    static AuctionManager& Auction() { return *AuctionManager::Instance; }

    static std::vector<Tourist*> Bidders() {
        std::vector<Tourist*> bidders;
        for (engine::Node* child : Auction().node().Children()) {
            if (auto* bidder = child->Get<Tourist>()) bidders.push_back(bidder);
        }
        return bidders;
    }

    // Either sign is enough: the customer's own `currentQueue`, or an entry in the barber queue's
    // inner list.
    static bool IsQueued(const Tourist& bidder) {
        const auto& queued = GameContext::ctx->barberServer->queue->GetInnerQueue();
        return bidder.currentQueue || std::ranges::find(queued, &bidder) != queued.end();
    }

    /// Those who have left are no longer counted among the shop's customers.
    static bool HaveAllLeft() {
        return std::ranges::all_of(*TouristsManager::Instance, [](const auto& tourist) { return bool(tourist); });
    }
};

TEST_F(AuctionTest, ThreeToFiveBiddersComeOneByOneToPlacesOfTheirOwnAndGoBack) {
    std::set<size_t> turnouts;
    for (int auction = 0; auction < 20; ++auction) {
        SCOPED_TRACE(auction);
        ASSERT_TRUE(Auction().StartAuction());
        EXPECT_FALSE(Auction().StartAuction()) << "one auction at a time";
        EXPECT_EQ(Bidders().size(), 1u);
        // Each wait counts from the arrival before it. Only the second and third are timed, as a
        // fourth bidder does not come to every auction.
        EXPECT_NEAR(*game.Until(2, [] { return Bidders().size() == 2; }), 0.8, 0.02);
        EXPECT_NEAR(*game.Until(2, [] { return Bidders().size() == 3; }), 0.8, 0.02);

        // They turn back in the frame after the last has reached its place.
        ASSERT_TRUE(game.Until(30, [] { return !Auction().IsRunning(); }));
        const std::vector<Tourist*> bidders = Bidders();
        turnouts.insert(bidders.size());
        std::set<int> places;
        for (const Tourist* bidder : bidders) {
            const engine::Vec2 at = bidder->node().Position();
            EXPECT_NEAR(at.y, -4.3, 0.2);
            // Rounded to whole units, 0.9 and 1.1 are one place and would make the set smaller
            // than the list.
            places.insert(static_cast<int>(std::lround(at.x)));
            EXPECT_FALSE(IsQueued(*bidder));
        }
        EXPECT_EQ(places.size(), bidders.size()) << "each at a place of its own";

        ASSERT_TRUE(game.Until(30, [] { return Bidders().empty(); }));
        EXPECT_TRUE(HaveAllLeft());
    }
    EXPECT_THAT(turnouts, testing::ElementsAre(3, 4, 5));
}

}  // namespace
