// The player state's decorations, hair styles, staff and customer types.

#include <functional>

#include "data/BeanBaseManager.h"
#include "data/DataManager.h"
#include "data/GameEvents.h"
#include "data/state/SavedJson.h"

namespace Varnik {
namespace {

constexpr char kNoAdorn[] = "group {} not found on AdornBeans";
constexpr char kNoMachine[] = "Group {} not found in Adorn.json";
constexpr char kNoCustomer[] = "'{}' is not in CustomerBean";

/// The level that a new save gives a group. None is lower in use: a free style at 0 would leave the chairs idle.
int StartingLevel(const std::vector<Adorn>& ladder) { return ladder.front().NormalUnlockCost == -1 ? 1 : 0; }
// A claim of -1 on the first row marks a style that is owned from the start. The ladder needs at
// least one row, since front() reads it.
int StartingLevel(const std::vector<Hair>& ladder) { return ladder.front().PrestigeClaim == -1 ? 1 : 0; }
// Nobody on the staff comes with a new save, whatever the ladder says.
int StartingLevel(const std::vector<Employee>&) { return 0; }

/// The levels of a ladder table above those that a new save starts with.
template <class Row>
int LevelsBought(const BeanBaseManager& beans, const DataManager::Groups<Row>& ladders,
                 int (BeanBaseManager::*levelOf)(int) const) {
    int bought = 0;
    // Starting levels are taken off, so a new save adds up to 0. A group that starts at 1 and
    // stands at 3 adds 2; one that starts at 0 and stands at 1 adds 1.
    for (const auto& [group, rows] : ladders) bought += std::invoke(levelOf, beans, group) - StartingLevel(rows);
    return bought;
}

/// Where a record of a ladder table keeps its group and its level.
template <class Entity>
struct LevelMembers {
    // The level is read through `level` but changed through `setLevel`, since the value inside
    // Announced is open just to its owner, whose setter raises the event.
    int Entity::*group;
    Announced<int, Entity> Entity::*level;
    void (Entity::*setLevel)(int);
};

/// Reads the saved records of a ladder table. Each takes the group that it is stored under, `mend` puts its other
/// values right, and then its level is brought between its starting level and the top of its ladder, and announced;
/// a group that the table no longer has keeps the level it had. A group of the table without a record gets
/// `fresh(group, starting level)`.
template <class Entity, class Row, class Mend, class Fresh>
void LoadLevels(Bean key, OrderedMap<Entity>& beans, const DataManager::Groups<Row>& ladders,
                LevelMembers<Entity> members, Mend mend, Fresh fresh) {
    saved::ReadJson(key, beans);
    for (auto& [group, bean] : beans) {
        // Comes before the level is set: the event's text names the group held in the record, so a
        // wrong one would announce the level for another group.
        saved::MendId(key, bean.*members.group, group);
        mend(bean);
        int level = (bean.*members.level)();
        // Levels are positions in the ladder, counted from 0, so a ladder of 6 rows ends at level
        // 5. Without a ladder there is no range to hold the level to.
        if (const std::vector<Row>* ladder = ladders.Find(group)) {
            level = saved::Within(key, fmt::format("the level of {}", group), level, StartingLevel(*ladder),
                                  static_cast<int>(ladder->size()) - 1);
        }
        (bean.*members.setLevel)(level);
    }
    for (const auto& [group, rows] : ladders) {
        // Runs after the loop above, so new records skip the mending they don't need. Their
        // constructors have already announced them.
        if (!beans.Contains(group)) beans.Add(group, fresh(group, StartingLevel(rows)));
    }
}

}  // namespace

void BeanBaseManager::LoadAdornBean() {
    using Entity = AdornBean::Adorn;
    LoadLevels(
        Bean::Adorn, AdornBeans, DataManager::Instance->GetAllAdorns(),
        LevelMembers<Entity>{&Entity::AdornGroup, &Entity::AdornLevel, &Entity::SetAdornLevel},
        [](Entity& bean) {
            // The day's counts have a lower bound of 0 and no upper one here.
            bean.UsedCount = saved::Within(Bean::Adorn, "UsedCount", bean.UsedCount, 0);
            bean.ParyAdCount = saved::Within(Bean::Adorn, "ParyAdCount", bean.ParyAdCount, 0);
        },
        [](int group, int level) { return AdornBean(group, level).AdornEntity; });
}

bool BeanBaseManager::ShowsProgress() const {
    // One sign is enough. Silver is compared for being different, not greater, so that a player
    // who has merely spent some of the starting silver counts as having progress.
    return LevelsBought(*this, DataManager::Instance->GetAllAdorns(), &BeanBaseManager::GetAdornLv) > 0 ||
           GetPlayerSilver() != Currency::kStartingSilver || GetPlayerGold() > 0 || GetPlayerPrestige() > 0;
}

bool BeanBaseManager::HoldsMoreThanATutorial() const {
    // The tutorial hires nobody, so a single hired member of staff settles it.
    for (const auto& [group, bean] : employeeBeans) {
        if (bean.EmployeeLevel() > 0) return true;
    }
    // The tutorial buys one chair and researches one style.
    const DataManager& tables = *DataManager::Instance;
    // The limit is 1 because the tutorial itself accounts for one level in each table. One chair
    // taken from 0 to 1 is not enough; a second decoration, or level 2 of the first, makes the sum
    // 2 and is.
    return LevelsBought(*this, tables.GetAllAdorns(), &BeanBaseManager::GetAdornLv) > 1 ||
           LevelsBought(*this, tables.GetAllHairs(), &BeanBaseManager::GetHairLv) > 1 || LoginTimes() > 1 ||
           GetPlayerPrestige() >= kDailyTaskPrestige;
}

void BeanBaseManager::SaveAdornBean() { saved::WriteJson(Bean::Adorn, AdornBeans); }

// For callers that know the group exists: a missing record is an error here, whereas GetAdornLv
// reads it as level 0.
const AdornBean::Adorn& BeanBaseManager::GetAdornBean(int group) const {
    return OrNotFound(AdornBeans.Find(group), kNoAdorn, group);
}

// Hands out the stored record itself and does not save. After changing it, the caller has to call
// SaveAdornBean, or the change lives just in memory.
AdornBean::Adorn& BeanBaseManager::EditAdornBean(int group) {
    return OrNotFound(AdornBeans.Find(group), kNoAdorn, group);
}

const Adorn* BeanBaseManager::AdornInForce(int group) const {
    // Follows GetAdornLv, so a group without a record asks for the row of level 0.
    return DataManager::Instance->GetAdorn(group, GetAdornLv(group));
}

int BeanBaseManager::GetAdornLv(int group) const {
    const auto* bean = AdornBeans.Find(group);
    return bean ? bean->AdornLevel() : 0;
}

void BeanBaseManager::SetAdornLv(int group, int lv) {
    if (auto* bean = AdornBeans.Find(group)) {
        // The record changes before the notification goes out, so a listener that asks for the
        // level gets the new one. Level 1 is told as an unlock, and each other level as an
        // upgrade.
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
    using Entity = HairBean::Hair;
    LoadLevels(
        Bean::Hair, HairBeans, DataManager::Instance->GetAllHairs(),
        LevelMembers<Entity>{&Entity::HairGroup, &Entity::HairLevel, &Entity::SetHairLevel}, [](Entity&) {},
        [](int group, int level) { return HairBean(group, level).HairEntity; });
}

void BeanBaseManager::SaveHairBean() { saved::WriteJson(Bean::Hair, HairBeans); }

int BeanBaseManager::GetHairLv(int group) const {
    const auto* bean = HairBeans.Find(group);
    // Unlike GetAdornLv, this tells a style without a record, -1, from one that is not yet
    // researched, 0. Callers should test for a level above 0, not for a level other than 0.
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
        // The load keeps records whose group has left the table, so those are passed over here.
        // The pointers lead into HairBeans and are for use before that collection changes.
        if (bean.HairLevel() > 0 && DataManager::Instance->GetHairs(group)) unlocked.push_back(&bean);
    }
    return unlocked;
}

void BeanBaseManager::LoadEmployeeBean() {
    using Entity = EmployeeBean::Employee;
    LoadLevels(
        Bean::Employee, employeeBeans, DataManager::Instance->GetAllEmployees(),
        LevelMembers<Entity>{&Entity::EmployeeGroup, &Entity::EmployeeLevel, &Entity::SetEmployeeLevel},
        [](Entity& bean) {
            bean.workState = saved::Within(Bean::Employee, "workState", bean.workState, 0, 1);
            bean.SetShowADLock(bean.ShowADLock());  // Announces it, before the level.
        },
        [](int group, int level) { return EmployeeBean(group, level, group == StaffGroups::Director).EmployeeEntity; });
}

void BeanBaseManager::SaveEmployeeBean() { saved::WriteJson(Bean::Employee, employeeBeans); }

int BeanBaseManager::GetEmployeeLv(int group) const {
    // A group without a record is an error here, while the setters below that use Find just skip
    // the change.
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
    // A group without a record counts as unlocked.
    return bean && bean->ShowADLock();
}

void BeanBaseManager::SetEmployeeADLock(int group, bool locked) {
    if (auto* bean = employeeBeans.Find(group)) bean->SetShowADLock(locked);
    SaveEmployeeBean();
}

void BeanBaseManager::SetEmployeeUnlockCD(int group, DateTime time) {
    // The group must have a record. This setter and the next two raise no event; they just store
    // the value and save.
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

// Must run after LoadHairBean, because the starting state of a customer type depends on the level
// of a hair style. Before it, GetHairLv would give -1 and new types would start locked.
void BeanBaseManager::LoadCustomerBean() {
    saved::ReadJson(Bean::Customer, Customers);
    for (auto& [group, bean] : Customers) saved::MendId(Bean::Customer, bean.Group, group);
    for (const Customer& row : DataManager::Instance->GetAllCustomer()) {
        // An UnlockHair of -1 ties the type to no style, and it starts locked. A type with
        // UnlockHair 4 starts unlocked if style 4 is at level 1 or more.
        const bool unlocked = row.UnlockHair != -1 && GetHairLv(row.UnlockHair) > 0;
        // Relies on Add leaving an existing record as it is, so that these starting values reach
        // just the types that are new to the save.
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
    // Locking is saved without a notification. The listener gets a pointer to the stored record,
    // const so that it can't change it.
    if (unlock) GameEvents::OnNotify(Notify::UnlockCustomer, {"Customer", &std::as_const(bean)});
    SaveCustomerBean();
}

bool BeanBaseManager::GetCustomerAttended(int group) const {
    return OrNotFound(Customers.Find(group), kNoCustomer, group).attended;
}

std::vector<int> BeanBaseManager::GetUnlockedCustomers() const {
    std::vector<int> groups;
    for (const auto& [group, bean] : Customers) {
        // Leaves out types that the save still holds but the table no longer lists.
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

// Lets the caller change several values of one record with a single save. A group without a record
// is skipped and `setter` is not called. No notification is raised, so unlocking belongs in
// SetCustomerUnlock.
void BeanBaseManager::SetCustomerBeanProp(int group, const std::function<void(CustomerBean&)>& setter) {
    CustomerBean* bean = Customers.Find(group);
    if (!bean) return;
    setter(*bean);
    SaveCustomerBean();
}

}  // namespace Varnik
