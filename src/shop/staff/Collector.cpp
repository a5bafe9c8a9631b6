#include "shop/staff/Collector.h"

#include <algorithm>

#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/GameContext.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/stations/HaircutServer.h"

namespace {

constexpr float kLookInterval = 1, kPauseAtTarget = 1.5f;

}  // namespace

void Collector::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("collider2d", collider2d);
}

void Collector::StartWork() {
    IEmpolyee::StartWork();
    isBusy = false;
    BreakPose();
    // One who is still on the way to the bench must not sit down there, and later slide off in that pose.
    character->CancelDestinationCallback();
    StartNewJob();
}

void Collector::StartRest() {
    IEmpolyee::StartRest();
    collider2d->SetEnabled(false);
    isBusy = false;
    BreakPose();
    character->SetDestination(RestPosition, {this, [this] { SitDown(seatedFlip); }});
}

// It stops where its reach, which may lie ahead of its feet, covers the thing. Of the things that it could reach only
// from where someone stands, or where another of the staff or a customer it heeds is going, it takes one only when
// nothing else lies about.
void Collector::StartNewJob() {
    collider2d->SetEnabled(false);
    const engine::Component* target = FindNearest([&](const engine::Component& thing) {
        return !IsTaken(StandOn(thing), heedsCustomers) && !StandsAt(StandOn(thing, /*apart=*/true));
    });
    if (!target) target = FindNearest({});
    if (!target) return StartNewJobIn(kLookInterval);
    heading = engine::Ref(target->node());
    character->SetDestination(StandOn(*target, /*apart=*/true), {this, &Collector::OnArrived});
}

// Where furniture or, when it keeps apart, someone stands on the spot it means to take, it takes the nearest spot from
// which the middle of its reach lies over the thing, as it will lie; where there is none, the nearest clear floor.
engine::Vec2 Collector::StandOn(const engine::Component& thing, bool apart) const {
    const auto isFree = [this](engine::Vec2 spot) {
        return !StandsAt(spot) && !IsTaken(spot, /*customers=*/false) && !IsQueuedAt(spot);
    };
    return SpotToReach(PlaceOf(thing) - collider2d->offset, collider2d->offset, thing.node().Get<engine::Collider>(),
                       LiesAt(thing), apart ? isFree : std::function<bool(engine::Vec2)>{});
}

bool Collector::IsTaken(engine::Vec2 spot, bool customers) const {
    const auto goesTo = [spot](const AbstractCharacter& walker) { return Crowds(spot, walker.navAgent->destination); };
    const bool byStaff =
        std::ranges::any_of(EmployeeManager::Instance->employees, [&](const engine::Ref<IEmpolyee>& other) {
            if (!other || other.Get() == this || !other->node().IsActive()) return false;
            const auto* walker = other->node().Get<AbstractCharacter>();
            return walker && goesTo(*walker);
        });
    // The stylists, who are no shift workers, go to their chairs and stroll when their customers let them.
    const bool byStylist =
        GameContext::ctx && GameContext::ctx->barberServer && HaircutServer::Main().IsStylistGoingTo(spot);
    return byStaff || byStylist ||
           (customers && std::ranges::any_of(*TouristsManager::Instance, [&](const auto& customer) {
                return customer && goesTo(*customer->character);
            }));
}

bool Collector::IsQueuedAt(engine::Vec2 spot) const {
    return std::ranges::any_of(*TouristsManager::Instance, [spot](const auto& customer) {
        return customer && customer->currentQueue && Crowds(spot, customer->character->navAgent->destination);
    });
}

bool Collector::StandsAt(engine::Vec2 spot) const { return SomeoneStandsAt(spot, *character->navAgent); }

void Collector::StartNewJobIn(float seconds) { Invoke("StartNewJob", seconds, {this, &Collector::StartNewJob}); }

// Where what it came for was taken on the way, by a tap, it goes on at once rather than wait there, where another of
// the staff may have come to stand since it set out.
void Collector::OnArrived() {
    if (!heading || IsCollected(*heading)) return StartNewJob();
    collider2d->SetEnabled(true);
    StartNewJobIn(kPauseAtTarget);
}

void Collector::OnTriggerEnter(engine::Collider& other) {
    if (isBusy || other.node().tag != tag || IsCollected(other.node())) return;
    collider2d->SetEnabled(false);
    isBusy = true;
    character->Stand();

    const auto finish = [this, thing = engine::Ref(other.node())] {
        isBusy = false;
        character->CarryOn();
        if (thing) Collect(*thing);
    };
    character->avatar->Gesture(CollectClip(), {this, finish});
}
