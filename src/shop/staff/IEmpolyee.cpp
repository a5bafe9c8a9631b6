/*
 * Holds what the kinds of staff share: the working flag, the timed chatter of shifts and rests,
 * and the tests that tell a walker whether a spot on the floor is free. StartWork and StartRest
 * both stop the two chat routines before starting their own, so at most one runs. Apart from
 * StandsAt, the spot tests look at where others are headed, since a spot that is empty now may be
 * filled by the time the walker arrives.
 */
#include "shop/staff/IEmpolyee.h"

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shop/GameContext.h"
#include "shop/effects/SpineEffect.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/PathAgent.h"
#include "shop/people/Reach.h"
#include "shop/people/Room.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/stations/HaircutServer.h"

using namespace Varnik;

namespace {

constexpr float kWorkChatInterval = 6, kRestChatInterval = 8;

}  // namespace

void IEmpolyee::Describe(engine::Fields& fields) {
    fields.Require("GroupId", GroupId);
    fields.Require("character", character);
    fields("restEffect", restEffect);
}

// Looked up anew on each call, so a level gained during a shift counts from the next call on. The
// table needs a row for the saved level.
const Employee& IEmpolyee::CurrentRow() const {
    const int level = BeanManager::Instance->GetEmployeeLv(GroupId);
    return DataManager::Instance->GetAllEmployees().At(GroupId).at(level);
}

void IEmpolyee::StartWork() {
    isWorking = true;
    // Patrollers come through here on every leg, and without this their chat routines would pile
    // up. The wait also starts over, so a leg shorter than 6 seconds brings no remark.
    StopTalking();
    workDialogRoutine = StartRoutine(WorkDialogRoutine());
    if (restEffect) restEffect->StopAndHide();
}

void IEmpolyee::StartRest() {
    isWorking = false;
    // Among the calls dropped is a patroller's pending LookAgain, which would otherwise send it
    // back on its round during the rest.
    CancelInvoke();
    StopTalking();
    restDialogRoutine = StartRoutine(RestDialogRoutine());
    if (restEffect) restEffect->Loop();
}

// The exchange switches automatic idling back on and tells whether it was off, as it is during a
// pose; only then is the idle clip forced.
void IEmpolyee::BreakPose() {
    SpineCharacter& avatar = *character->avatar;
    // The clip is replaced now: left until the next update, it could still end in this frame and carry on a job.
    if (!std::exchange(avatar.autoSwitchIdleWalk, true)) avatar.PlayLoopAnimIfNotPlaying(avatar.idle);
    character->CarryOn();
}

void IEmpolyee::SitDown(int flip) { character->avatar->Pose(flip, SpineCharacter::sitDown, SpineCharacter::sit); }

bool IEmpolyee::IsTaken(engine::Vec2 spot, bool customers) const {
    const auto goesTo = [spot](const AbstractCharacter& walker) { return Crowds(spot, walker.navAgent->destination); };
    const bool byStaff =
        std::ranges::any_of(EmployeeManager::Instance->employees, [&](const engine::Ref<IEmpolyee>& other) {
            // Skips itself, whose own destination would make its spot look taken, and inactive
            // staff, such as those not hired, who are not on the floor.
            if (!other || other.Get() == this || !other->node().IsActive()) return false;
            const auto* walker = other->node().Get<AbstractCharacter>();
            return walker && goesTo(*walker);
        });
    // The stylists, who are no shift workers, go to their chairs and stroll when their customers let them.
    const bool byStylist =
        GameContext::ctx && GameContext::ctx->barberServer && HaircutServer::Main().IsStylistGoingTo(spot);
    return byStaff || byStylist ||
           (customers && std::ranges::any_of(*TouristsManager::Instance, [&](const auto& customer) {
                return customer && goesTo(*customer->character);
            }));
}

// Goes by the destination, so the place is held for the customer during the whole walk to it.
bool IEmpolyee::IsQueuedAt(engine::Vec2 spot) const {
    return std::ranges::any_of(*TouristsManager::Instance, [spot](const auto& customer) {
        return customer && customer->currentQueue && Crowds(spot, customer->character->navAgent->destination);
    });
}

// Counts only customers still walking; one who has arrived is a matter for StandsAt.
bool IEmpolyee::IsStrolledTo(engine::Vec2 spot) const {
    return std::ranges::any_of(*TouristsManager::Instance, [spot](const auto& customer) {
        // An empty entry gives null `legs`, so the test of `legs` below also guards the use of
        // `customer`.
        const PathAgent* legs = customer ? customer->character->navAgent.Get() : nullptr;
        return legs && !customer->currentQueue && !legs->IsReachedEndofCurrentPath() && Crowds(spot, legs->destination);
    });
}

// Hands over its own agent so that it does not count itself.
bool IEmpolyee::StandsAt(engine::Vec2 spot) const { return SomeoneStandsAt(spot, *character->navAgent); }

void IEmpolyee::StopTalking() {
    StopRoutine(restDialogRoutine);
    StopRoutine(workDialogRoutine);
}

engine::Routine IEmpolyee::WorkDialogRoutine() {
    while (true) {
        co_await engine::Seconds{kWorkChatInterval};
        // The wait stands at the head of the loop, so skipping a remark still costs a full
        // interval and cannot spin.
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
