// The player state's decorations, hair styles, staff and customer types.

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/state/SavedJson.h"

namespace Varnik {
namespace {

constexpr char kNoAdorn[] = "group {} not found on AdornBeans";
constexpr char kNoMachine[] = "Group {} not found in Adorn.json";
constexpr char kNoCustomer[] = "'{}' is not in CustomerBean";

int StartingLevel(const std::vector<Adorn>& ladder) { return ladder.front().NormalUnlockCost == -1 ? 1 : 0; }
int StartingLevel(const std::vector<Hair>& ladder) { return ladder.front().PrestigeClaim == -1 ? 1 : 0; }

/// A group that the table no longer has keeps the level it had.
template <class Row>
int LevelOnLadder(Bean key, int group, int level, const DataManager::Groups<Row>& ladders) {
    const std::vector<Row>* ladder = ladders.Find(group);
    if (!ladder) return level;
    return saved::Within(key, fmt::format("the level of {}", group), level, 0, static_cast<int>(ladder->size()) - 1);
}

}  // namespace

void BeanBaseManager::LoadAdornBean() {
    const auto& ladders = DataManager::Instance->GetAllAdorns();
    saved::ReadJson(Bean::Adorn, AdornBeans);
    for (auto& [group, bean] : AdornBeans) {
        saved::MendId(Bean::Adorn, bean.AdornGroup, group);
        bean.UsedCount = saved::Within(Bean::Adorn, "UsedCount", bean.UsedCount, 0);
        bean.ParyAdCount = saved::Within(Bean::Adorn, "ParyAdCount", bean.ParyAdCount, 0);
        bean.SetAdornLevel(LevelOnLadder(Bean::Adorn, group, bean.AdornLevel(), ladders));
    }
    for (const auto& [group, rows] : ladders) {
        if (AdornBeans.Contains(group)) continue;
        AdornBeans.Add(group, AdornBean(group, StartingLevel(rows)).AdornEntity);
    }
}

bool BeanBaseManager::ShowsProgress() const {
    for (const auto& [group, rows] : DataManager::Instance->GetAllAdorns()) {
        if (GetAdornLv(group) > StartingLevel(rows)) return true;
    }
    return GetPlayerSilver() != Currency::kStartingSilver || GetPlayerGold() > 0 || GetPlayerPrestige() > 0;
}

void BeanBaseManager::SaveAdornBean() { saved::WriteJson(Bean::Adorn, AdornBeans); }

const AdornBean::Adorn& BeanBaseManager::GetAdornBean(int group) const {
    return OrNotFound(AdornBeans.Find(group), kNoAdorn, group);
}

AdornBean::Adorn& BeanBaseManager::EditAdornBean(int group) {
    return OrNotFound(AdornBeans.Find(group), kNoAdorn, group);
}

const Adorn* BeanBaseManager::AdornInForce(int group) const {
    return DataManager::Instance->GetAdorn(group, GetAdornLv(group));
}

int BeanBaseManager::GetAdornLv(int group) const {
    const auto* bean = AdornBeans.Find(group);
    return bean ? bean->AdornLevel() : 0;
}

void BeanBaseManager::SetAdornLv(int group, int lv) {
    if (auto* bean = AdornBeans.Find(group)) {
        bean->SetAdornLevel(lv);
        GameEvents::OnNotify(lv == 1 ? Notify::UnlockAdorn : Notify::UpgradeAdorn,
                             {"adorn", DataManager::Instance->GetAdorn(group, lv)});
    }
    SaveAdornBean();
}

engine::DateTime BeanBaseManager::GetAdornProductTime(int group) const {
    return OrNotFound(AdornBeans.Find(group), kNoMachine, group).ProductTime;
}

void BeanBaseManager::SetAdornProductTime(int group, DateTime time) {
    OrNotFound(AdornBeans.Find(group), kNoMachine, group).ProductTime = time;
    SaveAdornBean();
}

void BeanBaseManager::LoadHairBean() {
    const auto& ladders = DataManager::Instance->GetAllHairs();
    saved::ReadJson(Bean::Hair, HairBeans);
    for (auto& [group, bean] : HairBeans) {
        saved::MendId(Bean::Hair, bean.HairGroup, group);
        bean.SetHairLevel(LevelOnLadder(Bean::Hair, group, bean.HairLevel(), ladders));
    }
    for (const auto& [group, rows] : ladders) {
        if (HairBeans.Contains(group)) continue;
        HairBeans.Add(group, HairBean(group, StartingLevel(rows)).HairEntity);
    }
}

void BeanBaseManager::SaveHairBean() { saved::WriteJson(Bean::Hair, HairBeans); }

int BeanBaseManager::GetHairLv(int group) const {
    const auto* bean = HairBeans.Find(group);
    return bean ? bean->HairLevel() : -1;
}

void BeanBaseManager::SetHairLv(int group, int lv) {
    if (auto* bean = HairBeans.Find(group)) {
        bean->SetHairLevel(lv);
        // The notification hub reads the subject as a decoration row, for hair styles too.
        GameEvents::OnNotify(lv == 1 ? Notify::UnlockHair : Notify::UpgradeHair,
                             {"Hair", DataManager::Instance->GetAdorn(group, lv)});
    }
    SaveHairBean();
}

std::vector<const HairBean::Hair*> BeanBaseManager::GetUnlockedHair() const {
    std::vector<const HairBean::Hair*> unlocked;
    for (const auto& [group, bean] : HairBeans) {
        if (bean.HairLevel() > 0 && DataManager::Instance->GetHairs(group)) unlocked.push_back(&bean);
    }
    return unlocked;
}

void BeanBaseManager::LoadEmployeeBean() {
    const auto& ladders = DataManager::Instance->GetAllEmployees();
    saved::ReadJson(Bean::Employee, employeeBeans);
    for (auto& [group, bean] : employeeBeans) {
        saved::MendId(Bean::Employee, bean.EmployeeGroup, group);
        bean.workState = saved::Within(Bean::Employee, "workState", bean.workState, 0, 1);
        bean.SetShowADLock(bean.ShowADLock());  // Announces it, as the level below.
        bean.SetEmployeeLevel(LevelOnLadder(Bean::Employee, group, bean.EmployeeLevel(), ladders));
    }
    for (const auto& [group, rows] : ladders) {
        if (employeeBeans.Contains(group)) continue;
        employeeBeans.Add(group, EmployeeBean(group, 0, group == StaffGroups::Director).EmployeeEntity);
    }
}

void BeanBaseManager::SaveEmployeeBean() { saved::WriteJson(Bean::Employee, employeeBeans); }

int BeanBaseManager::GetEmployeeLv(int group) const {
    return OrNotFound(employeeBeans.Find(group), "'{}' is not in employee", group).EmployeeLevel();
}

void BeanBaseManager::SetEmployeeLv(int group, int lv) {
    if (auto* bean = employeeBeans.Find(group)) {
        bean->SetEmployeeLevel(lv);
        GameEvents::OnNotify(lv == 1 ? Notify::UnlockEmpolyee : Notify::UpgradeEmpolyee,
                             {"employee", DataManager::Instance->GetEmployee(group, lv)});
    }
    SaveEmployeeBean();
}

bool BeanBaseManager::GetEmployeeADLock(int group) const {
    const auto* bean = employeeBeans.Find(group);
    return bean && bean->ShowADLock();
}

void BeanBaseManager::SetEmployeeADLock(int group, bool locked) {
    if (auto* bean = employeeBeans.Find(group)) bean->SetShowADLock(locked);
    SaveEmployeeBean();
}

void BeanBaseManager::SetEmployeeUnlockCD(int group, DateTime time) {
    employeeBeans.At(group).CDTime = time;
    SaveEmployeeBean();
}

void BeanBaseManager::SetEmployeeState(int group, int workState) {
    employeeBeans.At(group).workState = workState;
    SaveEmployeeBean();
}

void BeanBaseManager::SetEmployeeDueTime(int group, DateTime dueTime) {
    employeeBeans.At(group).dueTime = dueTime;
    SaveEmployeeBean();
}

void BeanBaseManager::LoadCustomerBean() {
    saved::ReadJson(Bean::Customer, Customers);
    for (auto& [group, bean] : Customers) saved::MendId(Bean::Customer, bean.Group, group);
    for (const Customer& row : DataManager::Instance->GetAllCustomer()) {
        const bool unlocked = row.UnlockHair != -1 && GetHairLv(row.UnlockHair) > 0;
        Customers.Add(row.Group, {.Group = row.Group, .Unlocked = unlocked, .GUIDEFirst = true});
    }
}

void BeanBaseManager::SaveCustomerBean() { saved::WriteJson(Bean::Customer, Customers); }

bool BeanBaseManager::GetCustomerUnlock(int group) const {
    return OrNotFound(Customers.Find(group), kNoCustomer, group).Unlocked;
}

void BeanBaseManager::SetCustomerUnlock(int group, bool unlock) {
    CustomerBean& bean = Customers.At(group);
    bean.Unlocked = unlock;
    if (unlock) GameEvents::OnNotify(Notify::UnlockCustomer, {"Customer", &std::as_const(bean)});
    SaveCustomerBean();
}

bool BeanBaseManager::GetCustomerAttended(int group) const {
    return OrNotFound(Customers.Find(group), kNoCustomer, group).attended;
}

std::vector<int> BeanBaseManager::GetUnlockedCustomers() const {
    std::vector<int> groups;
    for (const auto& [group, bean] : Customers) {
        if (bean.Unlocked && DataManager::Instance->FindCustomer(group)) groups.push_back(group);
    }
    return groups;
}

void BeanBaseManager::SetCustomerGetedReward(int group, bool taken) {
    Customers.At(group).GetedReward = taken;
    SaveCustomerBean();
}

void BeanBaseManager::SetCustomerGuideFirst(int group, bool pending) {
    Customers.At(group).GUIDEFirst = pending;
    SaveCustomerBean();
}

void BeanBaseManager::SetCustomerBeanProp(int group, const std::function<void(CustomerBean&)>& setter) {
    CustomerBean* bean = Customers.Find(group);
    if (!bean) return;
    setter(*bean);
    SaveCustomerBean();
}

}  // namespace Varnik
