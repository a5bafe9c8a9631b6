/*
 * Throws tips from wherever the waiter is, in an endless routine beside his walking.
 */
#include "shop/staff/EmployeeFuwuYuan.h"

#include "data/DataManager.h"
#include "shop/drops/CoinThrower.h"
#include "shop/staff/EmployeeManager.h"

namespace {

constexpr float kTipInterval = 60;

}  // namespace

void EmployeeFuwuYuan::Awake() { RestPosition = EmployeeManager::Instance->fuwuyuanRestTran->Position(); }

engine::Routine EmployeeFuwuYuan::DropTips() {
    while (true) {
        co_await engine::Seconds{kTipInterval};
        // Read anew after each wait; the cast drops any fraction, so 2.9 would tip 2.
        const auto tip = static_cast<int64_t>(CurrentRow().SkillVal1);
        CoinThrower::Instance->ThrowCoin(tip, CoinThrower::kWaiterGroup, node().Position(), /*toRigh=*/true);
    }
}
