/*
 * Plays one shift: StartWork walks to the street spot, Perform plays the clip, and its end asks
 * EmployeeManager for the rest, which leads back to StartRest.
 */
#include "shop/staff/EmployeeXuanchuanyuan.h"

#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/staff/EmployeeManager.h"

void EmployeeXuanchuanyuan::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("workPositionTran", workPositionTran);
    fields("xuanchuan", xuanchuan);
}

void EmployeeXuanchuanyuan::Awake() { RestPosition = EmployeeManager::Instance->xuanchuanyuanRestTran->Position(); }

void EmployeeXuanchuanyuan::StartWork() {
    IEmpolyee::StartWork();
    BreakPose();
    character->SetDestination(workPositionTran->Position(), {this, &EmployeeXuanchuanyuan::Perform});
}

void EmployeeXuanchuanyuan::StartRest() {
    IEmpolyee::StartRest();
    // Drops the clip's end action, so a shift that the manager ends during the performance does
    // not begin a second rest.
    BreakPose();
    character->SetDestination(RestPosition);
}

void EmployeeXuanchuanyuan::Perform() {
    character->avatar->ForceFlipX(-1);
    // Goes through the manager so that the rest and its due time are stored too.
    character->avatar->Gesture(xuanchuan, {this, [this] { EmployeeManager::Instance->EmployeeRest(*this); }});
    // The guests are added as the clip begins; a fraction is cut off, 2.9 giving 2.
    TouristsManager::Instance->AddBonusGuest(static_cast<int>(CurrentRow().SkillVal1));
}
