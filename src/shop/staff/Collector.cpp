#include "shop/staff/Collector.h"

#include "engine/floor/Collider.h"
#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"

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

void Collector::StartNewJob() {
    collider2d->SetEnabled(false);
    const engine::Component* target = FindNearest();
    if (!target) return StartNewJobIn(kLookInterval);
    // It stops where its reach, which may lie ahead of its feet, covers the thing.
    character->SetDestination(PlaceOf(*target) - collider2d->offset, {this, &Collector::OnArrived});
}

void Collector::StartNewJobIn(float seconds) { Invoke("StartNewJob", seconds, {this, &Collector::StartNewJob}); }

void Collector::OnArrived() {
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
