/*
 * Runs the task window: builds the rows for achievements and daily tasks once, swaps the pages as
 * tabs change, and fills the rows from the managers. Data changes and freed rows do not refill
 * anything themselves; they set isStale, and LateUpdate then calls UpdateUI for all three pages.
 * Reservation rows are not a fixed set and are rebuilt when the running ones change.
 */
#include "panels/tasks/TaskPanel.h"

#include <algorithm>

#include "data/AchieveManager.h"
#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "panels/reservations/ReservationItem.h"
#include "panels/tasks/TasksItem.h"
#include "shell/badges/RedDotNode.h"
#include "shell/startup/GameManager.h"
#include "shell/widgets/SmallWidgets.h"
#include "shell/windows/DialogPanel.h"
#include "shell/windows/UIManagers.h"

using namespace Varnik;

namespace {

bool IsDailyLocked() { return BeanManager::Instance->GetPlayerPrestige() < kDailyTaskPrestige; }

}  // namespace

void TaskPanel::Describe(engine::Fields& fields) {
    fields.Require("Select", Select);
    fields.Require("UnSelect", UnSelect);
}

void TaskPanel::Init() {
    GameManager::Instance->DataModifyHandle += {this, &TaskPanel::DataChange};
    AchieveScrollView = node().Require("AchieveScrollView");
    DailyScrollView = node().Require("DailyTask");
    ReservationScrollView = node().Require("ReservationScrollView");
    AchieveContext = AchieveScrollView->Require("Viewport/Content");
    DailyContext = DailyScrollView->Require("DailyScrollView/Viewport/Content");
    ReservationContext = ReservationScrollView->Require("Viewport/Content");
    reservationEmpty = ReservationScrollView->Require("Viewport/Empty");
    DailyItem = DailyScrollView->Require<TasksItem>("DailyItem");
    InitRows();
    InitTabs();
}

void TaskPanel::InitTabs() {
    Achieve = node().Require<engine::Toggle>("ToggleGroup/Achieve");
    Daily = node().Require<engine::Toggle>("ToggleGroup/Daily");
    Reservation = node().Require<engine::Toggle>("ToggleGroup/Reservation");
    // Same order as the Tab values, which index this array.
    Outlines = {Achieve->node().Require<OutLine>("Label"), Daily->node().Require<OutLine>("Label"),
                Reservation->node().Require<OutLine>("Label")};
    dailyLock = Daily->node().Require<engine::Image>("Lock");
    dailyRedDot = Daily->node().Require<RedDotNode>("RedDotNode");
    achieveRedDot = Achieve->node().Require<RedDotNode>("RedDotNode");
    RedDotSystem::Instance->AddRedDot(*dailyRedDot);
    RedDotSystem::Instance->AddRedDot(*achieveRedDot);

    Achieve->onValueChanged += {this, [this](bool on) { OnToggleChanged(kAchieveTab, on); }};
    Daily->onValueChanged += {this, &TaskPanel::OnDailyToggled};
    Reservation->onValueChanged += {this, [this](bool on) { OnToggleChanged(kReservationTab, on); }};
    // Last, so that the handlers are in place when the first tab is selected; they in turn need
    // the pages that Init looked up before this.
    Achieve->SetOn(true);
}

void TaskPanel::InitRows() {
    const engine::Prefab row("Prefabs/UI/TasksItem");
    // One row for each achievement group, whatever its number of tiers; UpdateAchieve picks the
    // tier that it shows.
    for (const auto& [group, tiers] : DataManager::Instance->GetAllAchieve())
        AchieveItems.Add(group, row.Instantiate<TasksItem>(*AchieveContext));

    // The day's tasks were drawn at start-up, and there may be none.
    const auto& today = BeanManager::Instance->GetTodayTaskBean();
    DailyItem->node().SetActive(!today.empty());
    for (const auto& [id, task] : today) {
        // The day's last task belongs to the fixed row, so five tasks make four rows here plus
        // DailyItem.
        if (id != today.Last().first) DailyItems.Add(id, row.Instantiate<TasksItem>(*DailyContext));
    }
    // The fixed row is in neither map, so it does not ask for a reorder.
    for (const auto& items : {&AchieveItems, &DailyItems}) {
        for (const auto& [key, item] : *items) item->onPlaceFreed += {this, &TaskPanel::PutRowsInOrder};
    }
}

void TaskPanel::UpdateUI() {
    // Cleared before the refill, so that a change announced while it runs marks the window again
    // and is picked up by the next LateUpdate.
    isStale = false;
    RedDotSystem::ShowTask(*achieveRedDot, 1);
    RedDotSystem::ShowTask(*dailyRedDot, 0);
    UpdateAchieve();
    UpdateDaily();
    UpdateReservation();
}

void TaskPanel::WindowShowing() {
    // Each opening starts with the lists scrolled back and the achievements tab selected.
    for (const auto& content : {AchieveContext, DailyContext, ReservationContext}) content->SetLocalPosition({});
    Achieve->SetOn(true);
}

void TaskPanel::DataChange(Bean bean, const std::string& /*value*/) {
    if (bean == Bean::PlayerSilver || bean == Bean::PlayerGold || bean == Bean::PlayerPrestige) isStale = true;
}

// A payment is announced before it has counted towards any task, so the rows wait for the end of the frame. It also
// means that a closed window costs the shop's coins nothing.
void TaskPanel::LateUpdate() {
    if (isStale) UpdateUI();
}

void TaskPanel::UpdateAchieve() {
    for (const auto& [group, item] : AchieveItems) {
        // Progress past the last tier stays on it: with three tiers, 0 to 2 pick the tier of that
        // index, and 3 still picks index 2.
        const auto& tiers = *DataManager::Instance->GetAchieves(group);
        item->SetData(tiers.at(std::min<size_t>(AchieveManager::Instance->GetTaskProgress(group), tiers.size() - 1)));
    }
    // A second pass, because SetData moves claimable rows to the top and shifts the others; a
    // place restored during the first pass could be lost again.
    for (const auto& [group, item] : AchieveItems) item->KeepClaimedPlace();
}

void TaskPanel::UpdateDaily() {
    const DataManager& tables = *DataManager::Instance;
    dailyLock->node().SetActive(IsDailyLocked());
    for (const auto& [id, item] : DailyItems) item->SetData(tables.GetDailyTasks(id));
    for (const auto& [id, item] : DailyItems) item->KeepClaimedPlace();
    if (const auto& today = BeanManager::Instance->GetTodayTaskBean(); !today.empty())
        DailyItem->SetData(tables.GetDailyTasks(today.Last().first));
}

void TaskPanel::UpdateReservation() {
    // Rows that are still right stay, or a coin collected behind the window would snatch one from under the finger.
    const auto isRowOf = [](const auto& row, const AppointmentTaskBean* bean) { return row.first == bean->ID; };
    // Compares IDs, order and count: rows 4 and 7 stay while 4 and 7 run, but a finished 4 or an
    // added 9 rebuilds the list.
    if (!std::ranges::equal(ReservationItems, BeanManager::Instance->GetRunningAppointmentTaskBeans(), isRowOf))
        InitReservationItem();
    reservationEmpty->SetActive(ReservationItems.empty());
}

void TaskPanel::InitReservationItem() {
    ReservationContext->DestroyChildren();
    ReservationItems = {};
    for (const AppointmentTaskBean* bean : BeanManager::Instance->GetRunningAppointmentTaskBeans()) {
        auto& row = engine::Prefab("Prefabs/UI/ReservationItem").Instantiate<ReservationItem>(*ReservationContext);
        row.SetData(*bean);
        ReservationItems.Add(bean->ID, row);
    }
}

void TaskPanel::OnDailyToggled(bool on) {
    // With the tab locked, switching on opens a notice and leaves the page shown as it was, and
    // switching off does nothing.
    if (!IsDailyLocked()) {
        OnToggleChanged(kDailyTab, on);
    } else if (on) {
        UIManagers::Instance->ShowWindow(Name(), "DialogPanel",
                                         DialogPanel::Texts::Keys("尚未解锁,声望达到35后开启每日任务"));
    }
}

void TaskPanel::OnToggleChanged(Tab tab, bool on) {
    for (const auto& outline : Outlines) outline->SetEffectColor(UnSelect);
    // The tab switched on shows its own page and hides the others, so one switched off has no page
    // to deal with.
    if (!on) return;
    Outlines.at(tab)->SetEffectColor(Select);
    switch (tab) {
        case kAchieveTab:
            return ShowAchieve(true);
        case kDailyTab:
            return ShowDaily(true);
        case kReservationTab:
            return ShowReservation(true);
    }
}

// Pages are told apart by address, so at most one is left active; with shown false, none is.
void TaskPanel::ShowPage(const engine::Node& page, bool shown) {
    for (const auto& each : {AchieveScrollView, DailyScrollView, ReservationScrollView})
        each->SetActive(shown && each.Get() == &page);
}
