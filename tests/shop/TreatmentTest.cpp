/*
 * Follows customers through the treatment stations, from the line to the seat, the payment and the
 * way out. A test puts a customer straight into a station's line, opens the seat by its level and
 * watches the seat go through its states. The coin is taken off the floor as it is read, so each
 * reading belongs to one payment.
 */
#include "shop/ShopTest.h"
#include "shop/drops/CoinThrower.h"
#include "shop/drops/DropCoin.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/stations/OfferRate.h"
#include "shop/stations/Server.h"

namespace {

constexpr int kTreatmentOffer = 500;

struct TreatmentTest : ShopTest {
    static Service& SeatOf(const char* station) { return *Scene().Require<Server>(station).services.at(0); }

    // Puts the customer directly in the line, so the shop does not choose the station. The
    // returned reference turns empty once the customer is gone.
    static engine::Ref<Tourist> SendCustomerTo(const char* station) {
        GuestQueue& queue = *Scene().Require<Server>(station).queue;
        auto& guest =
            TouristsManager::Instance->CreateGuest(engine::Prefab("Prefabs/Customers/Chef"), queue.node().Position());
        queue.Enqueue(guest);
        return guest;
    }

    std::optional<double> AwaitState(const Service& seat, ServiceState state) {
        return game.Until(20, [&] { return seat.ServiceState == state; });
    }

    /// What the coin on the floor is worth. It is then cleared away.
    static int64_t TakePayment() {
        DropCoin* coin = CoinThrower::Instance->FindRandomCoin();
        if (!coin) return 0;
        // Read before the coin is recycled, since it is not to be used afterwards.
        const int64_t price = coin->Price;
        CoinThrower::Instance->RecycleCoin(*coin, true);
        return price;
    }
};

TEST_F(TreatmentTest, EveryStationServesForItsTimeIsPaidAndLetsItsCustomerGo) {
    const std::pair<const char*, double> stations[] = {{"Beauty", 10}, {"Nails", 4}, {"Bath", 10}, {"Feet", 4}};
    for (const auto& [station, seconds] : stations) {
        SCOPED_TRACE(station);
        const Service& seat = SeatOf(station);
        const auto guest = SendCustomerTo(station);
        // Time to show that a waiting customer does not open a locked seat.
        game.Wait(2);
        EXPECT_EQ(seat.ServiceState, ServiceState::Locked);

        Beans().SetAdornLv(seat.Group(), 1);
        ASSERT_TRUE(AwaitState(seat, ServiceState::Work));
        // Measured from the start of the work, so walking to the seat is not included. value()
        // throws if the seat is not free within 20 seconds.
        EXPECT_NEAR(AwaitState(seat, ServiceState::Idle).value(), seconds, 0.05);
        EXPECT_EQ(TakePayment(), Tables().GetAdorn(seat.Group(), 1)->OtherCostAllVal);
        EXPECT_EQ(guest->node().Rotation(), 0);

        // The customer may visit other stations before leaving, hence the long wait. Their coins
        // are cleared afterwards so that the next station's payment is read alone.
        ASSERT_TRUE(game.Until(150, [&] { return !guest; }));
        while (TakePayment() > 0) continue;  // From the stations that it went on to.
    }
}

TEST_F(TreatmentTest, ThePriceIsFixedWithItsBuffWhenTheCustomerIsCalled) {
    const Service& table = SeatOf("Nails");
    Beans().SetAdornLv(table.Group(), 1);
    Beans().SetAdvertisingEarningsMeijia(kTreatmentOffer, true);
    SendCustomerTo("Nails");
    ASSERT_TRUE(AwaitState(table, ServiceState::Wait));
    // Level and offer both change after the call, so a price worked out later would differ: a cost
    // of 50 at a rate of 2 must still bring 100.
    Beans().SetAdornLv(table.Group(), 2);
    Beans().SetAdvertisingEarningsMeijia(kTreatmentOffer, false);

    ASSERT_TRUE(AwaitState(table, ServiceState::Idle));
    // At a rate of 1 the buffed and plain prices would be equal and the comparison would show
    // nothing.
    ASSERT_GT(OfferRate(kTreatmentOffer), 1);
    EXPECT_EQ(TakePayment(), Tables().GetAdorn(table.Group(), 1)->OtherCostAllVal * OfferRate(kTreatmentOffer));
}

TEST_F(TreatmentTest, TheBeauticianComesWithTheBedAndTheBlanketWithTheCustomer) {
    const Service& bed = SeatOf("Beauty");
    const engine::Sprite& blanket = *bed.spriteRenderers.at(1);
    const engine::Node& beautician = Scene().Require("Beauty/Beautician");
    EXPECT_FALSE(beautician.IsActive());
    Beans().SetAdornLv(bed.Group(), 1);
    EXPECT_TRUE(beautician.IsActive());
    EXPECT_FALSE(blanket.visible);

    SendCustomerTo("Beauty");
    ASSERT_TRUE(AwaitState(bed, ServiceState::Work));
    EXPECT_NEAR(game.Until(2, [&] { return blanket.visible; }).value(), 0.8, 0.05);
    // Upgrading redraws the bed while it is in use, and the blanket must stay on until the
    // treatment ends.
    Beans().SetAdornLv(bed.Group(), 2);
    EXPECT_TRUE(blanket.visible);
    ASSERT_TRUE(AwaitState(bed, ServiceState::Idle));
    EXPECT_FALSE(blanket.visible);
}

}  // namespace
