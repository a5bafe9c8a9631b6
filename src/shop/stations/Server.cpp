/*
 * Runs a station: it applies saved levels to the seats, follows later level changes, and matches
 * the head of the queue with a random idle seat. A seat's ServiceState is the shared record that
 * all the counting and picking relies on. Update takes a customer, books the seat, and sends the
 * customer walking there with StartWork as the callback; Service then sets the seat idle again.
 */
#include "shop/stations/Server.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/GroupLevel.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "shell/startup/GameManager.h"
#include "shop/GameContext.h"
#include "shop/guests/Tourist.h"

namespace {

constexpr float kPlainDuration = 5;
constexpr int64_t kPlainPrice = 100;

}  // namespace

void Server::Describe(engine::Fields& fields) {
    fields("queue", queue);
    fields.Require("services", services);
    fields("serviceType", serviceType);
    fields("IsNoContentServer", IsNoContentServer);
}

void Server::InitServices() {
    for (const auto& seat : services) SetLevel(*seat, Varnik::BeanManager::Instance->GetAdornLv(seat->Group()));
    Varnik::GameManager::Instance->DataModifyHandle += {this, &Server::OnDataModifyHandler};
}

// Level 0 locks the seat, and a positive level frees it only if it was locked. A seat in Work that
// goes from level 2 to 3 therefore stays in Work, and its customer is not disturbed.
void Server::SetLevel(Service& service, int level) {
    if (level == 0) {
        service.ServiceState = ServiceState::Locked;
    } else if (service.ServiceState == ServiceState::Locked) {
        service.ServiceState = ServiceState::Idle;
    }
    service.SetLevel(level);
}

Service* Server::SeatOf(int group) const {
    const auto found = std::ranges::find(services, group, [](const auto& seat) { return seat->Group(); });
    return found == services.end() ? nullptr : found->Get();
}

// The text is parsed only for decoration changes, and a group that belongs to another station
// gives a null seat, hence false. OnDataModifyHandler relies on this before it dereferences
// SeatOf.
bool Server::IsDataModifyRelated(Bean code, const std::string& text) const {
    return code == Bean::Adorn && SeatOf(GroupLevel::Parse(text).group);
}

void Server::OnDataModifyHandler(Bean code, const std::string& text) {
    if (!IsDataModifyRelated(code, text)) return;
    const auto [group, level] = GroupLevel::Parse(text);
    OnServiceLevelUp(*SeatOf(group), level);
}

void Server::OnServiceLevelUp(Service& seat, int level) {
    SetLevel(seat, level);
    // Reaching level 1 is the purchase itself; other levels count as upgrades.
    if (level == 1) {
        GameContext::ctx->PlayServiceUnlockEffect(seat);
    } else {
        GameContext::ctx->PlayServiceUpgradeEffect(seat);
    }
}

size_t Server::CountSeats(ServiceState state) const {
    return std::ranges::count_if(services, [state](const auto& seat) { return seat->ServiceState == state; });
}

// Picks by skipping a random number of idle seats. With three idle seats and toSkip at 1, the
// first idle seat lowers it to 0 and the second is returned. Busy seats don't touch the counter,
// because the state is tested first. With no idle seat the loop finds nothing and returns null.
Service* Server::GetAvaliableService() const {
    const size_t idle = CountSeats(ServiceState::Idle);
    size_t toSkip = idle > 0 ? engine::Random::Index(idle) : 0;
    for (const auto& seat : services) {
        if (seat->ServiceState == ServiceState::Idle && toSkip-- == 0) return seat.Get();
    }
    return nullptr;
}

// A station without seats counts as closed, since 0 < 0 is false.
bool Server::IsServerOpened() const { return CountSeats(ServiceState::Locked) < services.size(); }

bool Server::CanAcceptGuest() const {
    return IsServerOpened() && (CountSeats(ServiceState::Idle) > 0 || (queue && !queue->IsQueueFull()));
}

bool Server::CanTakeGuest() const { return queue && queue->QueueCount() > 0 && CountSeats(ServiceState::Idle) > 0; }

std::optional<Server::Booking> Server::TakeNextGuest() {
    // Checked before Dequeue, so nobody leaves the line while no seat is idle, and
    // GetAvaliableService has a seat to return.
    if (!CanTakeGuest()) return std::nullopt;
    auto* guest = dynamic_cast<Tourist*>(queue->Dequeue());
    if (!guest) return std::nullopt;
    return Booking{*GetAvaliableService(), *guest};
}

void Server::Update() {
    if (IsNoContentServer) return;
    const std::optional<Booking> booking = TakeNextGuest();
    if (!booking) return;
    const auto& [seat, guest] = *booking;
    // Booking puts the seat in Wait at once, so the next Update can't give it to someone else
    // while this customer is still walking.
    seat.RegisterWork(guest, kPlainDuration, {}, {}, kPlainPrice);
    guest.character->SetDestination(seat.node().Position(), {&seat, &Service::StartWork});
}
