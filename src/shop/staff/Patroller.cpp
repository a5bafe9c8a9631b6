#include "shop/staff/Patroller.h"

#include "engine/floor/Navigation.h"
#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/Room.h"

namespace {

/// How far from a way point, sideways and in depth, one stops who finds someone there.
constexpr engine::Vec2 kAside = kShoulderRoom * 1.5f;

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

void Patroller::SetOut() {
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
