/*
 * Fills in how each kind of treatment seats its customer and lets him go, on top of the shared
 * flow in TreatmentServer. The beauty bed also keeps its blanket in step with the work, and the
 * bed and the foot massage show their worker by level.
 */
#include "shop/treatments/TreatmentStations.h"

#include "shop/guests/Tourist.h"

namespace {

/// By then the customer has faded from the bedside and is appearing on the bed.
constexpr float kBlanketDelay = 0.8f;

engine::Sprite& BlanketOf(const Service& bed) { return *bed.spriteRenderers.at(1); }

}  // namespace

void MeiRongServer::SetLevel(Service& seat, int level) {
    Server::SetLevel(seat, level);
    const Service& bed = *services.at(0);
    // A level can change in the middle of a facial, so the blanket follows the bed's state instead
    // of simply being hidden.
    BlanketOf(bed).visible = bed.ServiceState == ServiceState::Work;
    ShowWorkerIfBought();
}

void MeiRongServer::Settle(Tourist& guest, Service& seat) {
    guest.PlayMeiRong(seat.workerPosition->Position());
    // The treatment lasts 10 seconds, so the blanket appears well before Release hides it.
    Invoke("invokeShowBlanket", kBlanketDelay, {this, &MeiRongServer::invokeShowBlanket});
}

void MeiRongServer::Release(Tourist& guest, Service& seat) {
    guest.FinishMeiRong(seat.guestPsotion->Position());
    BlanketOf(seat).visible = false;
}

void MeiRongServer::invokeShowBlanket() { BlanketOf(*services.at(0)).visible = true; }

void NailArtServer::Settle(Tourist& guest, Service&) { guest.PlayNailArt(); }

void SPAServer::Settle(Tourist& guest, Service& seat) { guest.PlaySPA(seat.workerPosition->Position()); }

// Replaces the base version entirely, so AutoIdlWalk is not called from here.
void SPAServer::Release(Tourist& guest, Service& seat) {
    const engine::Vec2 tubSide = seat.guestPsotion->Position();
    guest.FinishSPA(tubSide);
    guest.character->SetDestination(tubSide);
}

void zuliaoServer::SetLevel(Service& seat, int level) {
    Server::SetLevel(seat, level);
    ShowWorkerIfBought();
}

void zuliaoServer::Settle(Tourist& guest, Service&) { guest.PlayZuliao(); }
