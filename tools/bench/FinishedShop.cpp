/*
 * Brings a freshly started game to a late, busy state and keeps it there for measuring. The
 * constructor writes prestige, silver and levels straight into the shared managers, restarts the
 * game on them, notes the camera and plays a warm-up. Later play runs through PlaySeconds, which
 * refills the work before handing control to the bot.
 */
#include "bench/FinishedShop.h"

#include "data/BeanManager.h"
#include "data/Codes.h"
#include "data/DataManager.h"
#include "engine/floor/Camera.h"
#include "shop/guests/TouristsManager.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/yard/EmployeeTuiXiaoYuanXiaoDi.h"

namespace bench {
namespace {

using Varnik::BeanManager;

constexpr int kWarmUpMinutes = 10;
constexpr int kGuestsOwed = 1000;

// The level set is the group's row count less one, so a group of 4 rows gets level 3.
template <class Table, class Wanted>
void BuyAll(const Table& table, void (BeanManager::*setLevel)(int, int), Wanted wanted) {
    for (const auto& [group, rows] : table) {
        if (wanted(group)) (*BeanManager::Instance.*setLevel)(group, static_cast<int>(rows.size()) - 1);
    }
}

// Level 0 counts as not hired.
bool IsHired(const IEmpolyee& employee) { return BeanManager::Instance->GetEmployeeLv(employee.GroupId) > 0; }

}  // namespace

playtest::DriverOptions AfterTutorial(const char* size) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    auto options = size ? playtest::DriverOptions::Parse({"--size", size}) : playtest::DriverOptions::Parse({});
    options.prefs["GUIDE"] = BeanManager::kFinishedGuideStep;
    return options;
}

FinishedShop::FinishedShop(Yard yard, const char* size) : game(AfterTutorial(size)) {
    const auto& tables = *Varnik::DataManager::Instance;
    BeanManager& beans = *BeanManager::Instance;
    const bool open = yard == Yard::Open;
    beans.AddPlayerPrestige(100'000);
    beans.AddPlayerSilver(1'000'000'000);
    beans.SetUnlockTherapeuticCentre(open);
    BuyAll(tables.GetAllAdorns(), &BeanManager::SetAdornLv,
           [&](int group) { return open || group < AdornGroups::FirstInYard; });
    BuyAll(tables.GetAllHairs(), &BeanManager::SetHairLv, [](int) { return true; });
    // The director is named apart because the range up to LastInShop need not take in that group.
    BuyAll(tables.GetAllEmployees(), &BeanManager::SetEmployeeLv,
           [&](int group) { return open || group <= StaffGroups::LastInShop || group == StaffGroups::Director; });
    if (!open) bot_.KeepYardShut();
    for (const Letter& letter : tables.GetAllLetter()) beans.SetHadLetter(letter.ID);
    game.Restart(0);
    // Read after the restart but before the warm-up, during which the camera may move.
    firstView = engine::Camera::Main->node().Position();
    firstViewSize = engine::Camera::Main->viewSize;
    Play(kWarmUpMinutes);
}

void FinishedShop::Play(int minutes) {
    // Minute by minute, so that guests and staff are topped up every 60 seconds, not once for the
    // whole stretch.
    for (; minutes > 0; --minutes) PlaySeconds(60);
}

void FinishedShop::PlaySeconds(double seconds) {
    KeepBusy();
    bot_.Play(seconds);
    // What only the driver keeps is not the game's memory.
    game.Log().Take();
    game.GetGame().Host().TakeCalls();
}

void FinishedShop::KeepBusy() {
    // Set rather than added to, so repeated calls don't pile guests up beyond 1000.
    TouristsManager::Instance->bonusGuestAmount = kGuestsOwed;
    EmployeeManager& staff = *EmployeeManager::Instance;
    for (const auto& employee : staff.employees) {
        const bool idle = IsHired(*employee) && !employee->IsWorking();
        if (idle && employee.Get() != staff.tuixiaoyuan.Get()) staff.EmployeeWork(*employee);
    }
}

}  // namespace bench
