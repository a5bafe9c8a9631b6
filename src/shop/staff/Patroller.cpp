#include "shop/staff/Patroller.h"

#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Room.h"
#include "shop/visitors/Visitor.h"

namespace {

/// How far from a way point, sideways and in depth, one stops who finds someone there.
constexpr engine::Vec2 kAside = kShoulderRoom * 1.5f;
/// Whoever stands within this sideways and this much nearer the camera hides a visitor's body.
constexpr engine::Vec2 kHidesVisitor{0.8f, 1.0f};
constexpr float kLookAgain = 1;

/// Whether someone at `spot` hides a visitor who waits for taps.
bool HidesAVisitor(engine::Vec2 spot) {
    for (const Visitor* visitor : engine::World::Get().Scene().GetAll<Visitor>()) {
        if (!visitor->AcceptsTaps()) continue;
        const engine::Vec2 at = visitor->node().Position();
        if (std::abs(at.x - spot.x) < kHidesVisitor.x && at.y - spot.y >= 0 && at.y - spot.y < kHidesVisitor.y)
            return true;
    }
    return false;
}

/// Whether a walk straight from `from` to `to` passes in front of a visitor who waits for taps.
bool PassesInFrontOfAVisitor(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSteps = 10;
    for (int step = 0; step <= kSteps; ++step) {
        if (HidesAVisitor(glm::mix(from, to, static_cast<float>(step) / kSteps))) return true;
    }
    return false;
}

}  // namespace

void Patroller::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("WayPoints", patrol.WayPoints);
    if (patrol.WayPoints.empty()) fields.Fail("a round needs a way point");
}

void Patroller::StartWork() {
    IEmpolyee::StartWork();
    BreakPose();
    character->SetOutAfterPassers(patrol.Current(), {this, &Patroller::SetOut});
}

// A visitor who waits for taps stays in view: the round walks neither in front of him nor to a stop there. It waits
// where it is and looks again, or, standing in front of him when he came, goes on to a stop clear of him.
void Patroller::SetOut() {
    const engine::Vec2 here = node().Position();
    holdsForAVisitor = false;
    if (PassesInFrontOfAVisitor(here, patrol.Current())) {
        if (!HidesAVisitor(here)) {
            holdsForAVisitor = true;
            return Invoke("LookAgain", kLookAgain, {this, &Patroller::SetOut});
        }
        for (size_t tries = 0; tries < patrol.WayPoints.size() && HidesAVisitor(patrol.Current()); ++tries)
            patrol.Advance();
    }
    character->SetDestination(StopFor(patrol.Current()), {this, &Patroller::OnWayPointReached});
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
