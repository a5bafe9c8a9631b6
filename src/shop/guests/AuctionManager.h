#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

class Tourist;
class WatchArea;

/// An auction on the pavement: three to five customers come from the street to places of their own, bid, and go back.
/// The bidding itself has no content yet, and nothing in the game holds an auction.
class AuctionManager : public engine::Component {
public:
    static inline engine::Ref<AuctionManager> Instance;
    static constexpr int kFewestBidders = 3, kMostBidders = 5;
    /// Seconds between two bidders setting out.
    static constexpr double kSpawnInterval = 0.8;

    /// False, and nothing happens, while an auction is on.
    bool StartAuction();
    bool IsRunning() const { return running_; }

    /// The price at which the lot is knocked down, and the highest bid so far.
    int64_t closingPrice = 0, currentPrice = 0;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { Instance = this; }
    void Start() override;

    engine::Routine Run();
    bool HaveAllArrived() const;
    /// The bidders bid, and `onComplete` runs when the lot is sold.
    void Bid(engine::Action onComplete);
    void OnBiddingComplete();

    engine::Ref<WatchArea> auctionGuestSpawnArea;
    /// Where the bidders stand. Each of its child areas is one bidder's place.
    engine::Ref<WatchArea> biddersArea;
    std::vector<engine::Ref<WatchArea>> places;

    std::vector<engine::Ref<Tourist>> bidders;
    /// The places drawn for this auction; the bidder of each has the same index.
    std::vector<engine::Ref<WatchArea>> bidderPlaces;
    std::vector<bool> arrived_;
    bool running_ = false;
};
