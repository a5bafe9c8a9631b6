/*
 * Shows one reservation at whichever stage it has reached and lets a single button act on it.
 * UpdateUI takes the task and the callback from the argument and finds the saved bean, which the
 * other methods then use, so it has to run before a press. The stage is not stored but derived
 * from the bean and the clock. Accepting starts the wait, while claiming resets the reservation
 * and pays its award.
 */
#include "panels/reservations/ReservationWindow.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/gfx/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/reservations/ReservationAwards.h"
#include "shell/CanvasM.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"
#include "shop/stations/HaircutServer.h"

using namespace Varnik;

void ReservationWindow::Init() {
    title = node().Require<Multilingual>("TaskTitleBg/TaskTitle");
    taskInfo = node().Require<Multilingual>("InfoBg/InfoTxt");
    npcName = node().Require<Multilingual>("InfoBg/NpcName");
    portrait = node().Require<engine::Image>("InfoBg/Portrait");
    awardPrestige = node().Require<ImageText>("AwardGroup/Award_1");
    awardCurrency = node().Require<ImageText>("AwardGroup/Award_2");
    finishTime = node().Require<Multilingual>("FinishTime");
    confirm = node().Require<engine::Button>("Confirm");
    confirmTxt = node().Require<Multilingual>("Confirm/ConfirmTxt");
    confirm->onClick += {this, &ReservationWindow::OnConfirm};
    CloseSign = true;
}

void ReservationWindow::UpdateUI() {
    const auto& context = Argument<HaircutServer::AppointmentTaskContext>();
    task = context.task;
    appointmentTaskConfirm = context.OnTaskConfirm;
    // A pointer into the player state and not a copy, so that what Accept writes is what gets
    // saved.
    bean = &BeanManager::Instance->GetAppointmentTaskBean(task->ID);

    const Customer& customer = DataManager::Instance->GetCustomer(task->Group);
    title->SetKey(task->Name);
    npcName->SetKey(customer.Name);
    portrait->picture = engine::FindPicture(customer.AppointmentTask);
    finishTime->SetKey({"key_finishtime", task->TimeHour});
    ShowReservationAwards(*task, *awardPrestige, *awardCurrency);

    const Stage stage = CurrentStage();
    const auto say = [this](const std::string& line, const char* answer) {
        taskInfo->SetKey(line);
        confirmTxt->SetKey(answer);
    };
    // The duration matters just while the customer's offer is still open.
    finishTime->node().SetActive(stage == Stage::Idle);
    switch (stage) {
        case Stage::Idle:
            return say(task->InfoBegin, "key_jieshou");
        case Stage::Running:  // Two customers came with the same offer, and the other's was accepted.
            return say(task->InfoGet, "key_ok");
        case Stage::Finished:
            return say(task->InfoFinish, "key_get");
    }
}

ReservationWindow::Stage ReservationWindow::CurrentStage() const {
    if (!bean->TaskGeted) return Stage::Idle;
    // The comparison is strict, so a reservation counts as finished at the very moment its time is
    // reached.
    return bean->BeginTime > engine::Clock::Now() ? Stage::Running : Stage::Finished;
}

void ReservationWindow::OnConfirm() {
    // The stage is worked out afresh, since the wait may have ended while the window was open. A
    // press in the Running stage changes no reservation.
    if (const Stage stage = CurrentStage(); stage == Stage::Idle) {
        Accept();
    } else if (stage == Stage::Finished) {
        Claim();
    }
    // Called at every stage, Running included, and after the state has changed, so the receiver
    // sees the result of the press.
    appointmentTaskConfirm();
    Close();
}

void ReservationWindow::Accept() {
    // Accepted at 14:00 with a TimeHour of 3, the task gets a BeginTime of 17:00 and is Running
    // until then.
    bean->BeginTime = engine::Clock::Now() + std::chrono::hours(task->TimeHour);
    bean->TaskGeted = bean->AwardShow = true;
    BeanManager::Instance->SaveAppointmentBean();
}

void ReservationWindow::Claim() {
    BeanManager& state = *BeanManager::Instance;
    // The award comes from the configuration row and not from the bean, so resetting first loses
    // nothing that the payment needs.
    state.ResetAppointment(task->ID);
    state.AddPlayerCurrency(task->CurrencyType, task->AwardCurrency);
    state.AddPlayerCurrency(CurrencyCode::Prestige, task->AwardPrestige);
    CanvasM::Instance->FlyReward(task->CurrencyType, confirm->node(), task->AwardCurrency);
    // This decides the animation alone; the prestige itself has been added above in either case.
    if (task->AwardPrestige > 0 || AlwaysFliesPrestige())
        CanvasM::Instance->FlyReward(CurrencyCode::Prestige, confirm->node(), task->AwardPrestige);
}
