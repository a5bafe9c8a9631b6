#include "shop/staff/Patroller.h"

#include <glm/geometric.hpp>

#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Room.h"

namespace {

/// How far from a way point, sideways and in depth, one stops who finds someone there, and how far about one who sets
/// out it looks for someone who walks its way.
constexpr engine::Vec2 kAside = kShoulderRoom * 1.5f;
/// How long it waits for them at a time, and at most.
constexpr double kBeat = 0.25;
constexpr int kMostBeats = 6;

}  // namespace

void Patroller::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("WayPoints", patrol.WayPoints);
    if (patrol.WayPoints.empty()) fields.Fail("a round needs a way point");
}

void Patroller::StartWork() {
    IEmpolyee::StartWork();
    BreakPose();
    beatsWaited = 0;
    SetOut();
}

// Setting out beside someone who goes the same way, it would walk in step with them.
void Patroller::SetOut() {
    const engine::Vec2 stop = StopFor(patrol.Current());
    if (beatsWaited < kMostBeats && SomeoneWalksBy(stop)) {
        ++beatsWaited;
        return Invoke("SetOut", kBeat, {this, &Patroller::SetOut});
    }
    character->SetDestination(stop, {this, &Patroller::OnWayPointReached});
}

bool Patroller::SomeoneWalksBy(engine::Vec2 stop) const {
    const engine::Vec2 at = node().Position();
    bool walks = false;
    engine::Navigation::Get().crowd.ForEachIn(
        engine::Box::Around(at, kAside * 2.0f), *character->navAgent,
        [&](const engine::Passer& other) { walks = walks || glm::dot(other.velocity, stop - at) > 0; });
    return walks;
}

// Whoever came first keeps the spot: the cashier at a coin there, a customer, or another of the staff. Where no spot
// a step aside is clear, it goes to the way point after all.
engine::Vec2 Patroller::StopFor(engine::Vec2 wayPoint) const {
    const auto isFree = [this](engine::Vec2 spot) { return IsFreeToStay(spot, /*customers=*/true); };
    if (isFree(wayPoint)) return wayPoint;
    const engine::Box aside = engine::Box::Around(wayPoint, kAside * 2.0f);
    return engine::Navigation::Get().Grid().NearestClear(wayPoint, aside, isFree).value_or(wayPoint);
}

void Patroller::StartRest() {
    IEmpolyee::StartRest();
    BreakPose();
    character->SetDestination(RestPosition, {this, &Patroller::OnRestSpotReached});
}

void Patroller::WalkOn() {
    patrol.Advance();
    StartWork();
}

void Patroller::ShowOff(std::string_view clip) {
    character->avatar->ForceFlipX(1);
    character->avatar->Gesture(clip, {this, &Patroller::WalkOn});
}
