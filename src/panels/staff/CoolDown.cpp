#include "panels/staff/CoolDown.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/Utils.h"

using namespace Varnik;

CoolDown::CoolDown(int group)
    : UnLockTime(BeanManager::Instance->GetEmployeeUnlockCD(group)), left(UnLockTime - engine::Clock::Now()) {
    // The step that led to a level is in the row before it.
    if (const int level = BeanManager::Instance->GetEmployeeLv(group); level > 0) {
        LastEmployee = DataManager::Instance->GetEmployee(group, level - 1);
    }
}

float CoolDown::Progress() const {
    if (!IsRunning()) return 1;
    const std::chrono::minutes length(LastEmployee ? LastEmployee->UpdateTime : 0);
    if (left >= length) return 0;  // The clock was set back.
    return 1 - std::chrono::duration<float>(left) / length;
}

std::string CoolDown::Text() const { return Utils::CountdownToString(left); }
