#include "shop/staff/IEmpolyee.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shop/effects/SpineEffect.h"
#include "shop/people/AbstractCharacter.h"

using namespace Varnik;

namespace {

constexpr float kWorkChatInterval = 6, kRestChatInterval = 8;

}  // namespace

void IEmpolyee::Describe(engine::Fields& fields) {
    fields.Require("GroupId", GroupId);
    fields.Require("character", character);
    fields("restEffect", restEffect);
}

const Employee& IEmpolyee::CurrentRow() const {
    const int level = BeanManager::Instance->GetEmployeeLv(GroupId);
    return DataManager::Instance->GetAllEmployees().At(GroupId).at(level);
}

void IEmpolyee::StartWork() {
    isWorking = true;
    StopTalking();
    workDialogRoutine = StartRoutine(WorkDialogRoutine());
    if (restEffect) restEffect->StopAndHide();
}

void IEmpolyee::StartRest() {
    isWorking = false;
    CancelInvoke();
    StopTalking();
    restDialogRoutine = StartRoutine(RestDialogRoutine());
    if (restEffect) restEffect->Loop();
}

void IEmpolyee::BreakPose() {
    SpineCharacter& avatar = *character->avatar;
    // The clip is replaced now: left until the next update, it could still end in this frame and carry on a job.
    if (!std::exchange(avatar.autoSwitchIdleWalk, true)) avatar.PlayLoopAnimIfNotPlaying(avatar.idle);
    character->CarryOn();
}

void IEmpolyee::SitDown(int flip) { character->avatar->Pose(flip, SpineCharacter::sitDown, SpineCharacter::sit); }

void IEmpolyee::StopTalking() {
    StopRoutine(restDialogRoutine);
    StopRoutine(workDialogRoutine);
}

engine::Routine IEmpolyee::WorkDialogRoutine() {
    while (true) {
        co_await engine::Seconds{kWorkChatInterval};
        if (!character->avatar->skAnim->visible) continue;  // The postman, out on a trip.
        DialogManager::Instance->EmployeeDialogTrigger(node(), GroupId, StaffSpeech::Working);
    }
}

engine::Routine IEmpolyee::RestDialogRoutine() {
    while (true) {
        co_await engine::Seconds{kRestChatInterval};
        DialogManager::Instance->EmployeeDialogTrigger(node(), GroupId, StaffSpeech::Idle);
    }
}
