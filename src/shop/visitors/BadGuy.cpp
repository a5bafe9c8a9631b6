/*
 * Keeps the hit points, the exit timer and the first-meeting logic of the visitors who make
 * trouble. A known kind gets his timer at the start of the visit; a new one stands still until a
 * tap starts both the timer and the trouble.
 */
#include "shop/visitors/BadGuy.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "shell/guide/GuideManager.h"
#include "shop/guests/TouristsManager.h"

namespace {

constexpr float kFingerDelay = 10;
constexpr float kFleeingSpeed = 2;

}  // namespace

void BadGuy::Init(float time, HpBar& bar) {
    duration = time;
    KeepHpBar(bar);
}

void BadGuy::SetCurrentHp(float value) {
    // Without this a blow landing after the last one would send him out again.
    if (currentHp <= 0 || IsExited()) return;
    currentHp = std::clamp(value, 0.0f, maxHp);
    // With 3 of 10 points left the bar is filled to 0.3.
    hpBar->SetFill(currentHp / maxHp);
    if (currentHp > 0) return;

    OnBeaten();
    Exit();
    character->SetWalkSpeedMultiple(kFleeingSpeed);
}

void BadGuy::BeginVisit() {
    if (IsAttended()) ExitAfter(duration);
}

void BadGuy::GoOnOrAwaitTap(std::string_view firstMeetingNote) {
    if (IsAttended()) return MakeTrouble();
    // The first flag is cleared by the activating tap; the second stays set, so the finger returns
    // after every accepted tap of this visit.
    needAClickToActive = firstAttended = true;
    engine::log::Debug("{}", firstMeetingNote);
}

void BadGuy::Expose(Notify notify) {
    SetIsExposed(true);
    Invoke("ShowFingerTip", kFingerDelay, {this, &BadGuy::AskForTaps});
    hpBar->node().SetActive(true);
    Announce(notify);
}

void BadGuy::AskForTaps() {
    const GuideManager& guide = *GuideManager::Instance;
    const bool isPointedAtAlready = guide.RunWeakGuide && guide.GuidePanel->Subject() == &node();
    if (!isPointedAtAlready) ShowFingerTip(FingerStyle::Down);
}

bool BadGuy::TakeTap() {
    if (!AcceptsTaps()) return false;
    if (TakeActivatingTap(needAClickToActive)) {
        ExitAfter(duration);
        MakeTrouble();
    }
    if (firstAttended) {
        ShowFingerTip(FingerStyle::Down);
    } else {
        CancelInvoke("ShowFingerTip");
        HideFingerTip();
    }
    // The activating tap answers true as well, so callers take a hit point for it too.
    return true;
}

void BadGuy::ScheduleSuccessor() { TouristsManager::Instance->Schedule_BadGuy(); }
