/*
 * Leads the master stylist to his post, counts the taps down on his bar and turns the last one
 * into a dance that brings bonus guests. Arrival makes him tappable and shows the bar. No exit
 * timer is set before the dance, so until then he waits as long as it takes.
 */
#include "shop/visitors/CharacterHairstylistMaster.h"

#include "data/Notify.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/widgets/ButtonClick.h"
#include "shop/guests/TouristsManager.h"
#include "shop/visitors/XuanchuanQiQiuRen.h"

namespace {

constexpr float kDanceDuration = 10;
constexpr int kCustomersDrawn = 6;

}  // namespace

void CharacterHairstylistMaster::Describe(engine::Fields& fields) {
    Visitor::Describe(fields);
    fields("tiaowu", tiaowu);
}

void CharacterHairstylistMaster::Init(HpBar& bar, engine::Node& pos) {
    KeepHpBar(bar);
    posTran = pos;
}

void CharacterHairstylistMaster::SetCurrentHp(int value) {
    currentHp = value;
    // The cast keeps the fraction: 7 of 10 gives 0.7, where integer division would give 0.
    if (hpBar) hpBar->SetFill(static_cast<float>(currentHp) / maxHp);
}

void CharacterHairstylistMaster::GotoPosition() {
    const auto arrive = [this] {
        firstAttended = !IsAttended();
        SetIsExposed(true);
        hpBar->node().SetActive(true);
        Announce(Notify::Promoter);
    };
    character->SetDestination(posTran->Position(), {this, arrive});
}

void CharacterHairstylistMaster::OnPointerDown() {
    if (!AcceptsTaps()) return;
    // The activating tap brings up the finger and then counts as one of the ten.
    if (TakeActivatingTap(firstAttended)) ShowFingerTip(FingerStyle::Down);
    Varnik::Utils::ButtonClick(node(), {});
    SetCurrentHp(currentHp - 1);
    // Later taps are refused at 0 points, so the dance starts once.
    if (currentHp == 0) Dance();
}

void CharacterHairstylistMaster::Dance() {
    RemoveHpBar();
    HideFingerTip();
    // Stays off while the dance loops; Exit turns it on again.
    character->avatar->autoSwitchIdleWalk = false;
    character->avatar->skAnim->Loop(tiaowu);
    // The same duration is passed to the balloon show below, so change both together through the
    // constant.
    ExitAfter(kDanceDuration);

    engine::log::Debug("理发大师奖励启动");
    TouristsManager::Instance->AddBonusGuest(kCustomersDrawn);
    XuanchuanQiQiuRen::Instance->Show(kDanceDuration);
    Announce(Notify::FinishPromo);
}

// The exit timer also arrives here, as the call is virtual, so the switch is restored before the
// visitor is handed over for leaving.
void CharacterHairstylistMaster::Exit() {
    character->avatar->autoSwitchIdleWalk = true;
    Visitor::Exit();
}

void CharacterHairstylistMaster::ScheduleSuccessor() { TouristsManager::Instance->Schedule_JianDaoShou(); }
