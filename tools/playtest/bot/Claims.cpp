// The rewards that wait in windows until the bot asks for them.

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "panels/common/ListEntry.h"
#include "panels/hud/MenuPanel.h"
#include "playtest/Targets.h"
#include "playtest/bot/Errands.h"
#include "shell/badges/RedDotSystem.h"

namespace playtest::errands {

using Varnik::BeanManager;
using Varnik::DataManager;

namespace {

constexpr std::chrono::minutes kSkippableTime{20};

// The task is looked up first, since there is none once the main tasks are through. The panel is
// opened only for a finished one.
bool ClaimMainTask(Player& player) {
    const BeanManager& beans = *BeanManager::Instance;
    const int task = beans.GetCurrentMainTask();
    engine::Node& icon = *MenuPanel::Instance->mainTask;
    return DataManager::Instance->FindMainTask(task) && beans.GetMainTaskFinish(task) && icon.IsActive() &&
           player.Tap(icon) && player.Tap("MainTaskPanel/GetBtn");
}

// `isDue` is asked before the page is opened and again after each claim, so several rewards go in
// one visit. The loop also ends when no claim button turns up within the patience of
// `Player::Tap`.
bool ClaimOnTaskPage(Player& player, std::string_view tab, bool (*isDue)()) {
    if (!isDue() || !player.Tap("LeftMenu/TaskIcon") || !player.Tap(tab)) return false;
    while (isDue() && player.Tap("@TasksItem/GetReward")) continue;
    return true;
}

bool CanClaimDailyTask() {
    return BeanManager::Instance->GetPlayerPrestige() >= kDailyTaskPrestige && RedDotSystem::CanClaimDailyTask();
}

/// Opens the customer's page, where the reward is then found like that of any window.
bool OpenCustomerWithReward(Player& player) {
    const BeanManager& beans = *BeanManager::Instance;
    for (const auto& customer : DataManager::Instance->GetAllCustomer()) {
        // Picks the first customer in table order who has come but whose reward is still untaken,
        // so one call opens one page.
        if (!beans.GetCustomerAttended(customer.Group) || beans.GetCustomerGetedReward(customer.Group)) continue;
        const auto isTheirs = [&](const ListEntry& entry) { return entry.Group() == customer.Group; };
        return player.Tap("LeftMenu/Custom") && player.TapEntry<ListEntry>("CustomPanel", isTheirs);
    }
    return false;
}

// Asks for a video when a running reservation begins in more than one and less than twenty
// minutes: 12 minutes qualifies, 45 seconds does not.
bool HurryReservation(Player& player) {
    const auto isSkippable = [](const auto* reservation) {
        const engine::TimeSpan left = reservation->BeginTime - engine::Clock::Now();
        return left > std::chrono::minutes{1} && left < kSkippableTime;
    };
    if (!player.TakesEveryOffer() ||
        std::ranges::none_of(BeanManager::Instance->GetRunningAppointmentTaskBeans(), isSkippable) ||
        !player.Tap("LeftMenu/TaskIcon") || !player.Tap("ToggleGroup/Reservation"))
        return false;
    for (const engine::Node* row : FindTargets("@ReservationItem")) {
        engine::Node& video = row->Require("ViewAdEnable");
        if (video.IsActive() && !row->Require("ViewAdDisable").IsActive()) return player.Tap(video);
    }
    // The page was opened even if no row offered a video.
    return true;
}

}  // namespace

// Only main tasks and the task pages are noted as claims here. A customer's reward is noted by
// `AnswerWindow`, when it taps the reward button.
bool ClaimRewards(Player& player, Journal& journal) {
    if (ClaimMainTask(player) || ClaimOnTaskPage(player, "ToggleGroup/Achieve", RedDotSystem::CanClaimAchievement) ||
        ClaimOnTaskPage(player, "ToggleGroup/Daily", CanClaimDailyTask)) {
        journal.NoteClaim();
        return true;
    }
    return OpenCustomerWithReward(player) || HurryReservation(player);
}

}  // namespace playtest::errands
