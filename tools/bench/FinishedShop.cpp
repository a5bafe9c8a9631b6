#include "bench/FinishedShop.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "shop/guests/TouristsManager.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/yard/EmployeeTuiXiaoYuanXiaoDi.h"

namespace bench {
namespace {

using Varnik::BeanManager;

constexpr int kWarmUpMinutes = 10;
constexpr int kGuestsOwed = 1000;

template <class Table>
void BuyAll(const Table& table, void (BeanManager::*setLevel)(int, int)) {
    for (const auto& [group, rows] : table)
        (*BeanManager::Instance.*setLevel)(group, static_cast<int>(rows.size()) - 1);
}

}  // namespace

playtest::DriverOptions AfterTutorial() {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    auto options = playtest::DriverOptions::Parse({});
    options.prefs["GUIDE"] = BeanManager::kFinishedGuideStep;
    return options;
}

FinishedShop::FinishedShop() : game(AfterTutorial()) {
    const auto& tables = *Varnik::DataManager::Instance;
    BeanManager& beans = *BeanManager::Instance;
    beans.AddPlayerPrestige(100'000);
    beans.AddPlayerSilver(1'000'000'000);
    beans.SetUnlockTherapeuticCentre(true);
    BuyAll(tables.GetAllAdorns(), &BeanManager::SetAdornLv);
    BuyAll(tables.GetAllHairs(), &BeanManager::SetHairLv);
    BuyAll(tables.GetAllEmployees(), &BeanManager::SetEmployeeLv);
    for (const Letter& letter : tables.GetAllLetter()) beans.SetHadLetter(letter.ID);
    game.Restart(0);
    Play(kWarmUpMinutes);
}

void FinishedShop::Play(int minutes) {
    for (; minutes > 0; --minutes) {
        TouristsManager::Instance->bonusGuestAmount = kGuestsOwed;
        EmployeeManager& staff = *EmployeeManager::Instance;
        for (const auto& employee : staff.employees) {
            if (!employee->IsWorking() && employee.Get() != staff.tuixiaoyuan.Get()) staff.EmployeeWork(*employee);
        }
        bot_.Play(60);
        // What only the driver keeps is not the game's memory.
        game.Log().Take();
        game.GetGame().Host().TakeCalls();
    }
}

}  // namespace bench
