#include "shop/staff/Collector.h"

#include <algorithm>
#include <optional>

#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/GameContext.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/GuestQueue.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"
#include "shop/people/Walking.h"
#include "shop/stations/HaircutServer.h"

namespace {

constexpr float kLookInterval = 1, kPauseAtTarget = 1.5f, kLookAheadInterval = 0.5f;
/// How far one who waits with nothing to do steps, sideways and in depth, off someone who comes to stand on it.
constexpr engine::Vec2 kStepAside{1.5f, 1.5f};

// Whether `spot` lies within a shoulder of a place of the barber queue, empty or not: litter falls in front of it, and
// whoever swept from one of its places would stand in the next customer who steps up or hide behind them.
bool InTheBarberQueue(engine::Vec2 spot) {
    const GuestQueue* line =
        GameContext::ctx && GameContext::ctx->barberServer ? HaircutServer::Main().GetQueue() : nullptr;
    if (!line) return false;
    for (int index = 0; index < line->Capacity; ++index) {
        if (Crowds(spot, line->Place(index))) return true;
    }
    return false;
}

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
    CancelInvoke("LookAhead");
    InvokeRepeating("LookAhead", kLookAheadInterval, kLookAheadInterval, {this, &Collector::LookAhead});
}

void Collector::StartRest() {
    IEmpolyee::StartRest();
    collider2d->SetEnabled(false);
    isBusy = false;
    goingTo.reset();
    BreakPose();
    character->SetDestination(RestPosition, {this, [this] { SitDown(seatedFlip); }});
}

// It stops where its reach, which may lie ahead of its feet, covers the thing. Of the things that it could reach only
// from where someone stands, or where another of the staff or a customer it heeds is going, it takes one only when
// nothing else lies about, and one that it could reach only from where someone stands, or where a customer it heeds
// walks to stroll, not until they have gone.
void Collector::StartNewJob() {
    collider2d->SetEnabled(false);
    heading = {};
    const engine::Component* target = FindNearest([&](const engine::Component& thing) {
        return !IsTaken(StandOn(thing), heedsCustomers) && !StandsAt(StandOn(thing, /*apart=*/true));
    });
    if (!target) target = FindNearest({});
    const std::optional<engine::Vec2> spot = target ? std::optional(StandOn(*target, /*apart=*/true)) : std::nullopt;
    if (!spot || StandsAt(*spot) || (heedsCustomers && IsStrolledTo(*spot))) return StartNewJobIn(kLookInterval);
    heading = engine::Ref(*target);
    GoTo(*spot);
}

void Collector::GoTo(engine::Vec2 spot) {
    goingTo = spot;
    character->SetDestination(spot, {this, &Collector::OnArrived});
}

// Where furniture stands on the spot it means to take or, when it keeps apart, the spot is not in the clear, it takes
// the nearest spot from which the middle of its reach lies over the thing, as it will lie; where there is none, the
// nearest clear floor.
engine::Vec2 Collector::StandOn(const engine::Component& thing, bool apart) const {
    const auto isFree = [this](engine::Vec2 spot) { return IsInTheClear(spot); };
    return SpotToReach(PlaceOf(thing) - collider2d->offset, collider2d->offset, thing.node().Get<engine::Collider>(),
                       LiesAt(thing), apart ? isFree : std::function<bool(engine::Vec2)>{});
}

// On the way it looks again every half second. Where what it came for has been taken meanwhile, by a tap, it looks for
// the next thing from where it is, rather than walk on to where it has nothing to do, and where there is none and
// someone comes to stand on its spot, it waits where it is. One who comes to stand on its
// spot, as a customer who stands aside by an arch for it to come up, or another of the staff or a queued customer who
// sets out for it, would have it stop on top of them: it takes another spot from which it reaches the thing, or where
// there is none and someone stands there, it stops where it is and looks again a second later, unless that is in a
// door or by someone else who stands. It does not turn away while it stands aside by a door itself, which it would
// leave to walk into whoever comes through.
void Collector::LookAhead() {
    const PathAgent& legs = *character->navAgent;
    if (!goingTo && !isBusy && legs.IsReachedEndofCurrentPath()) return StepAsideIfCovered();
    if (!goingTo || legs.destination != *goingTo || isBusy || legs.IsReachedEndofCurrentPath() || legs.StandsAsideAt())
        return;
    const engine::Vec2 here = node().Position();
    const bool inADoor = walking::InADoor(engine::Navigation::Get().Grid(), here);
    const auto stop = [&] {
        goingTo.reset();
        heading = {};
        character->SetDestination(here);
    };
    if (!heading || IsCollected(heading->node())) {
        StartNewJob();
        if (heading) return;
        // With nothing else to take, it walks on, unless it would stop on whoever stands there now.
        if (StandsAt(legs.destination) && !inADoor && IsFreeToStay(here, /*customers=*/false)) stop();
        return;
    }
    const bool someoneStands = StandsAt(legs.destination);
    if (!someoneStands && !IsTaken(legs.destination, /*customers=*/false) && !IsQueuedAt(legs.destination)) return;
    const engine::Vec2 spot = StandOn(*heading, /*apart=*/true);
    if (!Crowds(spot, legs.destination)) return GoTo(spot);
    if (!someoneStands || inADoor || StandsAt(here)) return;
    stop();
    StartNewJobIn(kLookInterval);
}

bool Collector::IsInTheClear(engine::Vec2 spot) const {
    if (!IsFreeToStay(spot, /*customers=*/false)) return false;
    return !keepsInSight || (!SomeoneStandsBefore(spot, *character->navAgent) && !InTheBarberQueue(spot));
}

// While it waits with nothing to do, someone may come to stand on it, or in front of one that keeps in sight, as a
// clown of a promotion who pops up there: it steps to the nearest floor in the clear, rather than stay inside them or
// hidden behind them for as long as they stand.
void Collector::StepAsideIfCovered() {
    const engine::Vec2 here = node().Position();
    if (!StandsAt(here) && !(keepsInSight && SomeoneStandsBefore(here, *character->navAgent))) return;
    const auto aside = engine::Navigation::Get().Grid().NearestClear(
        here, engine::Box::Around(here, kStepAside * 2.0f), [this](engine::Vec2 spot) { return IsInTheClear(spot); });
    if (aside) character->SetDestination(*aside);
}

void Collector::StartNewJobIn(float seconds) {
    CancelInvoke("StartNewJob");
    Invoke("StartNewJob", seconds, {this, &Collector::StartNewJob});
}

// Where what it came for was taken on the way, by a tap, it goes on at once rather than wait there, where another of
// the staff may have come to stand since it set out.
void Collector::OnArrived() {
    goingTo.reset();
    if (!heading || IsCollected(heading->node())) return StartNewJob();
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
