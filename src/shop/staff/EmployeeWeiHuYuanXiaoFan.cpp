#include "shop/staff/EmployeeWeiHuYuanXiaoFan.h"

#include "engine/scene/Fields.h"
#include "shop/people/AbstractCharacter.h"

namespace {

constexpr std::string_view kRepair = "xiuli";

}  // namespace

void EmployeeWeiHuYuanXiaoFan::Describe(engine::Fields& fields) {
    Patroller::Describe(fields);
    fields("serviceOfWayPoints", serviceOfWayPoints);
    if (serviceOfWayPoints.size() < patrol.WayPoints.size()) fields.Fail("each way point needs a machine");
}

void EmployeeWeiHuYuanXiaoFan::OnWayPointReached() {
    patrol.Advance();
    character->Stand();
    character->avatar->ForceFlipX(1);  // Each way point lies to the left of its machine.
    const auto finishRepair = [this] { StartWork(); };
    character->avatar->Gesture(kRepair, {this, finishRepair});
}
