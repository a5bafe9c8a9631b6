#include "shop/staff/EmployeeGuard.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/SoundManager.h"
#include "shop/guests/TouristsManager.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/visitors/CharacterGangster.h"
#include "shop/visitors/CharacterThief.h"

using engine::Clock;

namespace {

constexpr float kTrackInterval = 10, kLookOutInterval = 2;
// Distances to the target.
constexpr float kStandWithin = 0.7f, kHitWithin = 1, kChaseFrom = 1.1f;
constexpr int kFramesBetweenPaths = 61;
constexpr int kNobody = 0, kThief = 1, kGangster = 2;

}  // namespace

void EmployeeGuard::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields("da", da);
}

void EmployeeGuard::Awake() { RestPosition = EmployeeManager::Instance->guardRestTran->Position(); }

void EmployeeGuard::Start() {
    // The first rest ends this for good, and in a game that was saved during a rest it has begun already.
    if (IsWorking())
        InvokeRepeating("TrackBadGuy", kTrackInterval, kTrackInterval, {this, &EmployeeGuard::TrackBadGuy});
}

void EmployeeGuard::StartWork() {
    IEmpolyee::StartWork();
    TrackBadGuy();
    const Employee& row = CurrentRow();
    AttackInterval = row.SkillVal3;
    Damage = row.SkillVal1;
    character->SetWalkSpeedMultiple(1 + row.SkillVal2 / 100);
}

void EmployeeGuard::StartRest() {
    IEmpolyee::StartRest();
    ReturnToPost();
}

void EmployeeGuard::TrackBadGuy() {
    SetStanding(false);
    thief = TouristsManager::Instance->FindThief();
    gangster = TouristsManager::Instance->FindGangster();
    targetType = thief ? kThief : gangster ? kGangster : kNobody;
    if (targetType != kNobody) return Chase();

    ReturnToPost();
    // Each look-out asks for the next, so they would pile up if the pending one stayed.
    CancelInvoke("LookOut");
    Invoke("LookOut", kLookOutInterval, {this, &EmployeeGuard::TrackBadGuy});
}

BadGuy* EmployeeGuard::Target() const {
    if (targetType == kThief) return thief.Get();
    if (targetType == kGangster) return gangster.Get();
    return nullptr;
}

void EmployeeGuard::Chase() {
    SetStanding(false);
    character->SetDestination(Target()->node().Position(), {this, &EmployeeGuard::TrackBadGuy});
}

void EmployeeGuard::ReturnToPost() {
    character->SetDestination(RestPosition, {this, [this] { character->avatar->ForceFlipX(-1); }});
}

void EmployeeGuard::SetStanding(bool standing) {
    isStanding = standing;
    standing ? character->Stand() : character->CarryOn();
}

void EmployeeGuard::Update() {
    BadGuy* target = Target();
    if (!target || target->character->IsLeaving) {
        // One who walks finds out on arrival; one who stands would never arrive.
        if (isStanding) TrackBadGuy();
        return;
    }

    const float distance = engine::Distance(node().Position(), target->node().Position());
    if (distance < kHitWithin && Clock::Time() - attackTime > AttackInterval) {
        Hit();
        frameCount = 0;
    }
    if (distance < kStandWithin) SetStanding(true);
    if (++frameCount >= kFramesBetweenPaths && distance >= kChaseFrom) {
        frameCount = 0;
        Chase();
    }
}

void EmployeeGuard::Hit() {
    BadGuy& target = *Target();
    engine::log::Debug("guard attack");
    attackTime = Clock::Time();
    target.SetCurrentHp(target.CurrentHp() - Damage);
    Varnik::SoundManager::Instance->PlaySound("Attack");

    // The swing stands in for both standing and walking, so that the chase goes on through it.
    SpineCharacter& avatar = *character->avatar;
    avatar.ForceFlipX(target.node().Position().x < node().Position().x ? -1 : 1);
    avatar.idle = avatar.walk = da;
    const auto lowerBaton = [&avatar] {
        avatar.idle = SpineCharacter::stand;
        avatar.walk = SpineCharacter::move;
    };
    avatar.skAnim->Play(da, {this, lowerBaton});
}
