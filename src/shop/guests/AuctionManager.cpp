/*
 * Runs one auction at a time as a routine: it draws some of the places gathered at the start,
 * brings a bidder from the street to each, waits until those still present have arrived, and then
 * goes through the bidding to send them off. The lists bidders and arrived_ grow together and
 * share an index, through which the arrival callbacks report. running_ keeps a second run away
 * from these lists until OnBiddingComplete has emptied them.
 */
#include "shop/guests/AuctionManager.h"

#include <algorithm>

#include "data/CollectionExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/WatchArea.h"

void AuctionManager::Describe(engine::Fields& fields) {
    fields.Require("auctionGuestSpawnArea", auctionGuestSpawnArea);
    fields.Require("biddersArea", biddersArea);
    fields("closingPrice", closingPrice);
}

void AuctionManager::Start() {
    for (engine::Node* child : biddersArea->node().Children()) {
        if (auto* place = child->Get<WatchArea>()) places.emplace_back(*place);
    }
    if (std::ssize(places) < kFewestBidders) {
        throw engine::FatalError(fmt::format("an auction needs {} places at least", kFewestBidders));
    }
}

bool AuctionManager::StartAuction() {
    if (running_) return false;
    running_ = true;
    StartRoutine(Run());
    return true;
}

engine::Routine AuctionManager::Run() {
    currentPrice = 0;
    bidderPlaces = places;
    CollectionExtensions::Shuffle(bidderPlaces);
    const int most = std::min<int>(kMostBidders, static_cast<int>(places.size()));
    // Cutting a shuffled list draws distinct places. With 4 places the count is 3 or 4, with 8 it
    // is 3 to 5; Start has made sure that the upper bound is not below the lower.
    bidderPlaces.resize(engine::Random::Int(kFewestBidders, most));

    for (const auto& place : bidderPlaces) {
        try {
            // Taken before the bidder is added, so it is the index that the bidder is about to
            // get. If creation throws, neither list has grown and the next bidder takes the same
            // index.
            const size_t index = bidders.size();
            const auto arrive = [this, index] { arrived_[index] = true; };
            Tourist& bidder =
                TouristsManager::Instance->CreateAutionGuest(*auctionGuestSpawnArea, *place, {this, arrive});
            // Kept apart from the shop's customers, so that the auction's own can be told from them.
            const engine::Vec2 start = bidder.node().Position();
            bidder.node().SetParent(node());
            // Written back after the change of parent, so that the bidder stays where it appeared.
            bidder.node().SetPosition(start);
            bidders.emplace_back(bidder);
            arrived_.push_back(false);
        } catch (const std::exception& fault) {
            // A bidder who cannot come leaves the place empty; the others bid all the same.
            engine::log::Error("an auction's bidder could not come: {}", fault.what());
        }
        co_await engine::Seconds{kSpawnInterval};
    }
    while (!HaveAllArrived()) co_await engine::NextFrame{};
    Bid({this, &AuctionManager::OnBiddingComplete});
}

bool AuctionManager::HaveAllArrived() const {
    // Whoever is gone meanwhile is not waited for.
    for (size_t i = 0; i < bidders.size(); ++i) {
        if (bidders[i] && !arrived_[i]) return false;
    }
    return true;
}

void AuctionManager::Bid(engine::Action onComplete) { onComplete(); }

void AuctionManager::OnBiddingComplete() {
    for (const auto& bidder : bidders) {
        if (bidder) TouristsManager::Instance->GuestLeaveBy(*bidder, *auctionGuestSpawnArea);
    }
    bidders.clear();
    bidderPlaces.clear();
    arrived_.clear();
    running_ = false;
}
