/*
 * Moves the postman between sitting, walking out, being away and walking home, with the return
 * time saved in BeanManager deciding which applies. StartWork compares that time with the clock,
 * and either seats him or hides him and starts the countdown. StartOff saves a new return time;
 * WaitForReturn checks it each second and walks him home once it has passed, and on arrival Sit
 * shows the bubble that suits his pocket. A speed-up only moves the saved time, which the running
 * countdown picks up at its next check.
 */
#include "shop/yard/EmployeeTuiXiaoYuanXiaoDi.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/speech/DialogManager.h"
#include "shell/windows/BagItemContext.h"
#include "shell/windows/UIManagers.h"
#include "shop/GameContext.h"
#include "shop/guests/TouristsManager.h"
#include "shop/people/AbstractCharacter.h"
#include "shop/people/WatchArea.h"
#include "shop/yard/BagPicks.h"
#include "shop/yard/MailboxBubble.h"
#include "shop/yard/ManuFactoryCountDown.h"

using namespace Varnik;
using engine::Clock;

namespace {

constexpr char kBroughtBack[] = "key_postman_back";
constexpr float kBroughtBackSeconds = 4;
constexpr std::string_view kOfferTrip = "ShowBubble";

engine::DateTime ReturnTime() { return BeanManager::Instance->GetPostManWorkTime(); }

engine::Vec2 BackGate() { return GameContext::ctx->guestManger->backyardExitArea->RandomPos(); }

}  // namespace

void EmployeeTuiXiaoYuanXiaoDi::Describe(engine::Fields& fields) {
    IEmpolyee::Describe(fields);
    fields.Require("bubble", bubble);
    fields.Require("countdown", countdown);
    fields.Require("restTran", restTran);
}

void EmployeeTuiXiaoYuanXiaoDi::StartWork() {
    IEmpolyee::StartWork();
    if (Clock::Now() > ReturnTime()) return Sit();
    Absent();
    StartWaitingForReturn();
}

void EmployeeTuiXiaoYuanXiaoDi::StartRest() {
    IEmpolyee::StartRest();
    Getback();
}

void EmployeeTuiXiaoYuanXiaoDi::StartOff() {
    // The trip is timed from the moment he sets out, so this walk to the gate counts towards it.
    Walk(restTran->Position(), BackGate(), {this, [this] { SetVisible(false); }});
    // The table's figure is taken as hours, in double so that a fraction survives: 1.5 becomes 90
    // minutes.
    const std::chrono::duration<double, std::chrono::hours::period> trip(
        DataManager::Instance->GetSalesmanTime(GroupId, CurrentRow().Level));
    BeanManager::Instance->SetPostManWorkTime(Clock::Now() + std::chrono::round<engine::TimeSpan>(trip));
    StartWaitingForReturn();
}

void EmployeeTuiXiaoYuanXiaoDi::SetVisible(bool b) { character->avatar->skAnim->visible = b; }

void EmployeeTuiXiaoYuanXiaoDi::ShowBubble() {
    BeanManager& beans = *BeanManager::Instance;
    const bool carries = beans.GetPostManPocket() != BeanManager::kEmptyPocket;
    // This draw only tests that a letter can be had; the bubble makes its own draw when the parcel
    // is collected.
    if (carries && beans.RandomLetter(beans.GetPostManPocket())) {
        engine::log::Debug("显示领取气泡");
        bubble->node().SetActive(true);
        bubble->ShowCargo();
        return;
    }
    // No letter is to be had for what he carries, so he brings it back rather than lose it, and says so before he
    // offers another trip.
    if (carries && beans.ReturnPostManPocket()) {
        HideBubble();
        DialogManager::Instance->Create(node(), kBroughtBack, kBroughtBackSeconds);
        Invoke(kOfferTrip, kBroughtBackSeconds, {this, &EmployeeTuiXiaoYuanXiaoDi::ShowBubble});
        return;
    }
    engine::log::Debug("显示出发气泡");
    bubble->node().SetActive(true);
    bubble->ShowLetter();
}

void EmployeeTuiXiaoYuanXiaoDi::HideBubble() {
    // Without this, an offer scheduled while he sat could pop up after he has set off.
    CancelInvoke(kOfferTrip);
    bubble->node().SetActive(false);
}

void EmployeeTuiXiaoYuanXiaoDi::Absent() {
    // Going nowhere drops a walk home that may be under way.
    const engine::Vec2 gate = BackGate();
    Walk(gate, gate, {});
    // Has to follow Walk, which makes him visible.
    SetVisible(false);
}

void EmployeeTuiXiaoYuanXiaoDi::Sit() {
    Walk(restTran->Position(), restTran->Position(), {});
    SitDown(1);
    ShowBubble();
}

void EmployeeTuiXiaoYuanXiaoDi::Getback() {
    Walk(BackGate(), restTran->Position(), {this, &EmployeeTuiXiaoYuanXiaoDi::Sit});
}

// Puts him at `from` at once, wherever he was, and heads for `to`. The bubble goes and the sitting
// pose is broken first, so callers that want him seated or unseen must say so afterwards.
void EmployeeTuiXiaoYuanXiaoDi::Walk(engine::Vec2 from, engine::Vec2 to, engine::Action onArrival) {
    HideBubble();
    node().SetPosition(from);
    SetVisible(true);
    BreakPose();
    character->SetDestination(to, std::move(onArrival));
}

void EmployeeTuiXiaoYuanXiaoDi::StartWaitingForReturn() {
    const auto offerSpeedUps = [this] {
        UIManagers::Instance->ShowMiniBig({this, &EmployeeTuiXiaoYuanXiaoDi::OnSpeedUpPicked});
    };
    countdown->clickHandler = {this, offerSpeedUps};
    // A second routine beside the first would walk him home twice.
    StopRoutine(returnRoutine_);
    returnRoutine_ = StartRoutine(WaitForReturn());
}

engine::Routine EmployeeTuiXiaoYuanXiaoDi::WaitForReturn() {
    while (Clock::Now() < ReturnTime()) {
        countdown->node().SetActive(true);
        countdown->ShowTimeUntil(ReturnTime());
        co_await engine::Seconds{1};
    }
    Getback();
    countdown->node().SetActive(false);
}

void EmployeeTuiXiaoYuanXiaoDi::OnSpeedUpPicked(const BagItemContext& pick) {
    // The window can outlast the trip, so the time is checked again. A late or unsuitable pick
    // returns before Used is called.
    if (!BagPicks::ShortensTrips(*pick.Product) || Clock::Now() >= ReturnTime()) return;
    const auto saved = BagPicks::AnnounceSpeedUp(countdown->node(), static_cast<float>(pick.Product->MinusTime));
    // The new time may already lie in the past, which just ends the wait at its next check.
    BeanManager::Instance->SetPostManWorkTime(ReturnTime() - saved);
    pick.Used(true);
}
