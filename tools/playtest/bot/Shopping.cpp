// What the bot buys, and the taps that buy it.

#include <algorithm>

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "panels/common/Currencies.h"
#include "panels/common/ListEntry.h"
#include "panels/staff/CoolDown.h"
#include "playtest/bot/Errands.h"
#include "playtest/bot/Steps.h"

namespace playtest::errands {

using enum MainTaskType;
using Varnik::BeanManager;

namespace {

/// The bot saves up for the main task unless something else costs less than this share of it.
constexpr double kShareWorthADetour = 0.6;

bool IsMainTask(const Step& step) {
    const auto* task = Varnik::DataManager::Instance->FindMainTask(BeanManager::Instance->GetCurrentMainTask());
    if (!task || task->Kind() != step.kind) return false;
    return step.kind == G || GroupLevel::Parse(task->Finished) == GroupLevel{step.group, step.level};
}

bool IsCoolingDown(const Step& step) { return step.kind == D && CoolDown(step.group).IsRunning(); }

/// The step that the bot is saving that currency for: the main task's, or else the cheapest.
std::optional<Step> Wish(const Player& player, std::vector<Step> steps, int currency) {
    std::erase_if(steps, [&](const Step& step) {
        return !step.isOpen || step.currency != currency || (step.kind == G && !player.OpensYard()) ||
               (IsCoolingDown(step) && !player.TakesEveryOffer());
    });
    const auto wish = std::ranges::min_element(steps, {}, [](const Step& step) {
        return static_cast<double>(step.price) * (IsMainTask(step) ? kShareWorthADetour : 1);
    });
    return wish == steps.end() ? std::nullopt : std::optional(*wish);
}

/// `family` is "Adorn", "Hair" or "Employee", from which the icon and the windows have their names.
bool BuyFromList(Player& player, const Step& step, const std::string& family) {
    const auto isItsEntry = [&](const ListEntry& entry) { return entry.Group() == step.group; };
    if (!player.Tap("BottomMenu/" + family + "Icon") || !player.TapEntry<ListEntry>(family + "Panel", isItsEntry))
        return false;
    if (step.kind == D && BeanManager::Instance->GetEmployeeADLock(step.group))
        return player.Tap("ADDialogPanel/Confirm");
    if (IsCoolingDown(step)) player.Tap("EmployeeInfoPanel/ViewAD");
    return player.Tap(family + "InfoPanel/Button/Enable");
}

bool Buy(Player& player, const Step& step) {
    if (step.kind == G) return player.Tap("backyardLock") && player.Tap("NewFuncPanel/Confirm");
    return BuyFromList(player, step, step.kind == A ? "Adorn" : step.kind == B ? "Hair" : "Employee");
}

}  // namespace

bool GoShopping(Player& player, Journal& journal) {
    const std::vector<Step> steps = NextSteps();
    for (const int currency : {CurrencyCode::Gold, CurrencyCode::Silver}) {
        const std::optional<Step> wish = Wish(player, steps, currency);
        if (!wish || Currencies::Balance(currency) < wish->price || !Buy(player, *wish)) continue;
        journal.NotePurchaseIfMade(*wish);
        return true;
    }
    return false;
}

}  // namespace playtest::errands
