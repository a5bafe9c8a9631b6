/*
 * Sends the gangster from way point to way point and, once a second, drives off waiting customers
 * near him. Reaching his first point exposes him, and neither scaring nor tapping has any effect
 * before that. The walk itself is the trouble that BadGuy starts or holds back, so at a first
 * meeting he stands at that point until tapped.
 */
#include "shop/visitors/CharacterGangster.h"

#include "data/Notify.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shop/GameContext.h"
#include "shop/guests/Tourist.h"
#include "shop/guests/TouristsManager.h"
#include "shop/stations/Server.h"

namespace {

constexpr float kScareInterval = 1, kScareRadius = 4;
constexpr int kMostConsidered = 10;

}  // namespace

void CharacterGangster::Describe(engine::Fields& fields) {
    BadGuy::Describe(fields);
    fields("beida", beida);
}

void CharacterGangster::Init(std::vector<engine::Ref<engine::Node>> wps, HpBar& bar, float time) {
    BadGuy::Init(time, bar);
    patrol.WayPoints = std::move(wps);
}

void CharacterGangster::Start() {
    GoToNextWayPoint();
    BeginVisit();
    InvokeRepeating("ScareCustomers", kScareInterval, kScareInterval, {this, &CharacterGangster::ScareCustomers});
}

void CharacterGangster::GoToNextWayPoint() {
    character->SetDestination(patrol.Current(), {this, &CharacterGangster::OnWayPointReached});
}

void CharacterGangster::OnWayPointReached() {
    // Has to come before the next call, which may set off at once for the current point and would
    // otherwise choose the one he stands on.
    patrol.Advance();
    GoOnOrAwaitTap("首次出现恶霸，需要点击激活其行为");
    if (!IsExposed()) Expose(Notify::Bully);
}

void CharacterGangster::ScareCustomers() {
    if (!IsExposed()) return;
    TouristsManager& guests = *TouristsManager::Instance;
    for (Tourist* guest : guests.FindVicinalTourist(node(), kScareRadius, kMostConsidered)) {
        // Spares customers who are in no queue and those waiting for the barber.
        if (guest->currentQueue && guest->currentQueue != GameContext::ctx->barberServer->queue) {
            guests.DriveOff(*guest, GuestSpeech::DrivenOff);
        }
    }
}

void CharacterGangster::Flinch() {
    if (character->avatar->skAnim->CurrentClip() != beida) character->avatar->Gesture(beida);
}

void CharacterGangster::OnPointerDown() {
    // The activating tap passes too, so it makes him reel and costs a point like the others.
    if (!TakeTap()) return;
    Flinch();
    // From 10 points, nine taps leave 1 and the tenth goes on below. Points are fractional, so a
    // remainder such as 0.5 also ends with the next tap.
    if (currentHp > 1) return SetCurrentHp(currentHp - 1);

    // Only the player's own last blow counts for tasks, and it does not make him run as the guard's does.
    currentHp = 0;
    Announce(Notify::GetOutBully);
    // With the points at 0, a later call of SetCurrentHp returns at once and cannot end the visit
    // a second time.
    Exit();
}
