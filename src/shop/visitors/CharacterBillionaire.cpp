/*
 * Walks the billionaire round his way points and pays out a coin for each accepted tap. His first
 * arrival exposes him, and from then on taps count. The visit ends when the timer fires or the
 * coins run out, and both lead through Exit, which walks him back to his first way point before
 * the visit is closed.
 */
#include "shop/visitors/CharacterBillionaire.h"

#include "data/Notify.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shop/drops/CoinThrower.h"
#include "shop/guests/TouristsManager.h"
#include "shop/tips/XiaoFeiPanelController.h"

namespace {

constexpr float kNoticedWithin = 2.5f;

}  // namespace

void CharacterBillionaire::Describe(engine::Fields& fields) {
    Visitor::Describe(fields);
    fields("saqian", saqian);
}

void CharacterBillionaire::Init(std::vector<engine::Ref<engine::Node>> wps, float time, int sum) {
    patrol.WayPoints = std::move(wps);
    duration = time;
    balance = sum;
}

void CharacterBillionaire::Start() {
    GoToNextWayPoint();
    StartRoutine(StirCustomers(kNoticedWithin, GuestSpeech::NearBillionaire));
}

void CharacterBillionaire::GoToNextWayPoint() {
    character->SetDestination(patrol.Current(), {this, &CharacterBillionaire::OnWayPointReached});
}

void CharacterBillionaire::OnWayPointReached() {
    patrol.Advance();
    if (IsAttended()) {
        GoToNextWayPoint();
    } else {
        needAClickToActive = true;
        engine::log::Debug("首次出现潮哥，需要点击激活其行为");
    }
    // What follows belongs to the first arrival alone. At a first meeting no timer is set here;
    // the activating tap sets it.
    if (IsExposed()) return;
    if (IsAttended()) ExitAfter(duration);
    SetIsExposed(true);
    Announce(Notify::Rich);
}

void CharacterBillionaire::OnPointerDown() {
    if (!AcceptsTaps()) return;
    if (TakeActivatingTap(needAClickToActive)) {
        GoToNextWayPoint();
        ShowFingerTip(FingerStyle::Down);
        ExitAfter(duration);
    }
    // Quick tapping lets a running gesture play on instead of starting it again, but each tap
    // still throws its coin.
    if (character->avatar->skAnim->CurrentClip() != saqian) character->avatar->Gesture(saqian);

    CoinThrower::Instance->ThrowCoin(XiaoFeiPanelController::GetTipEaringRate(), CoinThrower::kBillionaireGroup,
                                     node().Position(), false);
    --balance;
    Announce(Notify::GetOutRich);
    // With 20 coins the twentieth tap brings the balance to 0, and AcceptsTaps refuses any further
    // one.
    if (balance > 0) return;
    HideFingerTip();
    Exit();
}

void CharacterBillionaire::Exit() {
    if (IsExited()) return;
    // Drops the pending exit timer, which would otherwise call this again during the walk.
    CancelInvoke();
    // The base version is named explicitly, since a plain Exit would come back here and send him
    // walking again. Until he arrives IsExited stays false.
    character->SetDestination(patrol.WayPoints.at(0)->Position(), {this, [this] { Visitor::Exit(); }});
}

void CharacterBillionaire::ScheduleSuccessor() { TouristsManager::Instance->Schedule_ChaoGe(); }
