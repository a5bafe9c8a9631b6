#include "shop/staff/Collector.h"

#include <algorithm>

#include "engine/floor/Collider.h"
#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Reach.h"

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
    const auto isFree = [this](engine::Vec2 spot) { return IsFreeToStay(spot, /*customers=*/false); };
    return SpotToReach(PlaceOf(thing) - collider2d->offset, collider2d->offset, thing.node().Get<engine::Collider>(),
                       LiesAt(thing), apart ? isFree : std::function<bool(engine::Vec2)>{});
}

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
