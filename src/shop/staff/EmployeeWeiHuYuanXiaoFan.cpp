/*
 * Runs the repair round: at each way point the worker plays a repair clip, then speeds up the
 * machine paired with that point and calls StartWork for the next leg.
 */
#include "shop/staff/EmployeeWeiHuYuanXiaoFan.h"

#include "data/config/EconomyRecords.h"
#include "engine/scene/Fields.h"
#include "shop/GameContext.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/stations/Service.h"
#include "shop/yard/manufactoryServerComponent.h"

namespace {

constexpr std::string_view kRepair = "xiuli";

}  // namespace

void EmployeeWeiHuYuanXiaoFan::Describe(engine::Fields& fields) {
    Patroller::Describe(fields);
    fields("serviceOfWayPoints", serviceOfWayPoints);
    // Machines and way points are paired by index. Spare machines are allowed, but a way point
    // without one would make the lookup in OnWayPointReached fail.
    if (serviceOfWayPoints.size() < patrol.WayPoints.size()) fields.Fail("each way point needs a machine");
}

void EmployeeWeiHuYuanXiaoFan::OnWayPointReached() {
    // Read before Advance, which moves currentWayPoint on: at index 1 of the default list it is
    // HairPlanter that gets repaired.
    const int machine = serviceOfWayPoints.at(patrol.currentWayPoint);
    patrol.Advance();
    character->Stand();
    character->avatar->ForceFlipX(1);  // Each way point lies to the left of its machine.
    const auto finishRepair = [this, machine] {
        ReduceTime(machine);
        StartWork();
    };
    character->avatar->Gesture(kRepair, {this, finishRepair});
}

void EmployeeWeiHuYuanXiaoFan::ReduceTime(int serviceId) {
    const Service* seat = GameContext::ctx->GetService(std::to_string(serviceId));
    auto* machine = seat ? seat->node().Get<manufactoryServerComponent>() : nullptr;
    if (machine) machine->SpeedUp(CurrentRow().SkillVal1);
}
