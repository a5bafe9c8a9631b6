/*
 * Binds one list row to a saved reservation and its configuration, then redraws the time left on
 * each beat. SetData must supply the bean before anything is counted; until then the row skips its
 * refreshes. A completed video changes the saved reservation and not the row, which picks up its
 * state from the bean it points to.
 */
#include "panels/reservations/ReservationItem.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "panels/reservations/ReservationAwards.h"
#include "shell/bridge/SDK.h"
#include "shell/widgets/ImageText.h"
#include "shell/widgets/Multilingual.h"

using namespace Varnik;
using namespace std::chrono_literals;

namespace {

/// A video can finish a reservation once less than this remains.
constexpr auto kSkippableTime = 20min;

}  // namespace

void ReservationItem::Awake() {
    title = node().Require<Multilingual>("TitleBg/Title");
    taskInfo = node().Require<Multilingual>("TaskInfo");
    icon = node().Require<engine::Image>("Icon");
    awardPrestige = node().Require<ImageText>("Panel/Award_1");
    awardCurrency = node().Require<ImageText>("Panel/Award_2");
    progressFC = node().Require<engine::Image>("ProgressBg/Progress");
    progressTxt = node().Require<Multilingual>("ProgressBg/ProgressTxt");
    viewADDisable = node().Require<engine::Image>("ViewAdDisable");
    viewADEnable = node().Require<engine::Button>("ViewAdEnable");
    finishedMark = node().Require("Finished");
    viewADEnable->onClick += {this, &ReservationItem::VidwAdForSpeed};
}

void ReservationItem::SetData(const AppointmentTaskBean& bean) {
    const AppointmentTask* row = DataManager::Instance->GetAppointmentTask(bean.ID);
    // Thrown before either pointer is assigned, so a failed call leaves the row bound to its
    // former reservation.
    if (!row) throw std::invalid_argument("there is no reservation " + std::to_string(bean.ID));
    // Just the address is kept, so the bean must stay alive and in place for as long as this row
    // counts down.
    appointmentBean = &bean;
    appointmentData = row;
    icon->picture = Utils::GetRes<engine::Picture>(DataManager::Instance->GetCustomer(row->Group).AppointmentTask);
    title->SetKey(row->Name);
    taskInfo->SetKey(row->InfoGet);
    ShowReservationAwards(*row, *awardPrestige, *awardCurrency);
    ShowCountdown();
}

// The row stands still while its page is hidden, which may have been hours.
void ReservationItem::OnEnable() {
    // The row can be enabled before SetData has given it a bean.
    if (appointmentBean) ShowCountdown();
}

void ReservationItem::Update() {
    if (delta.Tick() && appointmentBean) ShowCountdown();
}

void ReservationItem::ShowCountdown() {
    const engine::TimeSpan remaining = appointmentBean->BeginTime - engine::Clock::Now();
    const bool isRunning = remaining > 0s;
    if (isRunning) {
        progressTxt->SetKey(Phrase::Literal(Utils::CountdownToString(remaining)));
        // Dividing by a float length keeps the fraction: with a TimeHour of 2 and 30 minutes left,
        // the ratio is 0.25 and the bar is filled to 0.75.
        progressFC->fill = 1 - remaining / (static_cast<float>(appointmentData->TimeHour) * 1h);
    }
    progressFC->node().Parent()->SetActive(isRunning);
    viewADEnable->node().SetActive(isRunning);
    // With 25 minutes left both the button and its cover are shown, with 19 the button alone, and
    // at zero neither.
    viewADDisable->node().SetActive(remaining >= kSkippableTime);
    finishedMark->SetActive(!isRunning);
}

void ReservationItem::VidwAdForSpeed() {
    // The row may be gone by the end of the video, so the reward belongs to the player state.
    const auto finish = [id = appointmentData->ID] { ReservationAdCompletehandler(id); };
    const engine::Action failed{this, [] { ReservationAdFailedHandler(); }};
    SDK::Instance->TryRewardAd({this, [] { ReservationAdStartHandler(); }}, {BeanManager::Instance.Get(), finish},
                               failed, failed);
}

void ReservationItem::ReservationAdCompletehandler(int id) {
    // BeginTime holds the moment the wait ends, despite its name. The default date lies in the
    // past, so the reservation counts as finished at once, and its award can then be claimed in
    // the usual way.
    BeanManager::Instance->GetAppointmentTaskBean(id).BeginTime = {};
    BeanManager::Instance->SaveAppointmentBean();
}
