/*
 * Carries a customer through a treatment, from booking to getting up. An update takes at most one
 * booking, registers the work on the seat and sends the customer walking there, where the arrival
 * calls StartWork. The two callbacks given to the seat switch the bubble and the worker's
 * animation, and leave the customer's own movement to Settle and Release.
 */
#include "shop/treatments/TreatmentServer.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shop/guests/Tourist.h"
#include "shop/stations/OfferRate.h"

namespace {

constexpr std::string_view kWorking = "gongzuo", kWaiting = "daiji";

// With a row value of 30 and an offer rate of 2 the price is 60 while the buff runs, otherwise 30.
int64_t PriceAt(const Service& seat) {
    const Adorn* row = Varnik::DataManager::Instance->GetAdorn(seat.Group(), seat.currentLevel);
    if (!row) throw std::out_of_range("a seat is at a level beyond its ladder");
    const bool isBuffed = Varnik::BeanManager::Instance->GetAdvertisingEarningsMeijia(OfferGroup::FangSong);
    return int64_t{row->OtherCostAllVal} * (isBuffed ? OfferRate(OfferGroup::FangSong) : 1);
}

}  // namespace

void TreatmentServer::Describe(engine::Fields& fields) {
    Server::Describe(fields);
    fields.Require("bubble", bubble);
    fields("worker", worker);
}

void TreatmentServer::Update() {
    const std::optional<Booking> booking = TakeNextGuest();
    if (!booking) return;
    const auto& [seat, guest] = *booking;
    // The work, with the price as it stands at booking, has to be on the seat before the walk
    // begins, because the arrival starts it.
    seat.RegisterWork(guest, duration, GetServiceFunc(guest, seat), GetCompleteServiceFunc(guest, seat), PriceAt(seat));
    guest.character->SetDestination(seat.guestPsotion->Position(), {&seat, &Service::StartWork});
}

engine::Action TreatmentServer::GetServiceFunc(Tourist& guest, Service& seat) {
    const auto begin = [this, &guest, &seat] {
        bubble->Show();
        Settle(guest, seat);
        if (worker) worker->Loop(kWorking);
    };
    return {&guest, begin};
}

engine::Action TreatmentServer::GetCompleteServiceFunc(Tourist& guest, Service& seat) {
    const auto finish = [this, &guest, &seat] {
        bubble->EndShow();
        Release(guest, seat);
        if (worker) worker->Loop(kWaiting);
    };
    return {&guest, finish};
}

void TreatmentServer::Release(Tourist& guest, Service&) { guest.AutoIdlWalk(); }

// Must be called only by kinds that have a worker and at least one seat; the worker is not tested
// here as it is in the callbacks.
void TreatmentServer::ShowWorkerIfBought() { worker->node().SetActive(services.at(0)->currentLevel > 0); }
