#include "shop/staff/Patroller.h"

#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"

void Patroller::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("WayPoints", patrol.WayPoints);
    if (patrol.WayPoints.empty()) fields.Fail("a round needs a way point");
}

void Patroller::StartWork() {
    IEmpolyee::StartWork();
    BreakPose();
    character->SetDestination(patrol.Current(), {this, &Patroller::OnWayPointReached});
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
