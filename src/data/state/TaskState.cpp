// The player state's daily tasks, main tasks and reservations.

#include <algorithm>

#include "data/BeanBaseManager.h"
#include "data/CollectionExtensions.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "data/Saturate.h"
#include "data/state/SavedJson.h"
#include "engine/time/DateText.h"

namespace Varnik {
namespace {

using engine::Clock;

// The tasks drawn by chance each time. DrawDailyTasks adds the table's last row on top of these.
constexpr size_t kDrawnTasks = 5;

// Shared by the lookups that fail on an id without a fitting record; the id fills the braces.
constexpr char kNoReservation[] = "'{}' is not in AppointmentTaskBean";

/// Leaves out tasks that the table does not have, since they could be neither shown nor counted.
OrderedMap<DailyTaskBean> UsableDailyTasks(const OrderedMap<DailyTaskBean>& stored) {
    OrderedMap<DailyTaskBean> usable;
    // Each record is a copy, so the mending below reaches only what is added to `usable`, never
    // `stored`.
    for (auto [id, bean] : stored) {
        if (!DataManager::Instance->FindDailyTasks(id)) {
            engine::Preferences::ReportDamage(saved::Key(Bean::DailyTask), fmt::format("there is no task {}", id));
            continue;
        }
        saved::MendId(Bean::DailyTask, bean.ID, id);
        // Progress has no upper bound here, but a stored -3 is reported and becomes 0.
        bean.CurrentValue = saved::Within(Bean::DailyTask, "CurrentValue", bean.CurrentValue, 0);
        usable.Add(id, bean);
    }
    return usable;
}

// The pointer leads into `beans` itself, so changes through it reach the saved state. It holds
// only until the vector grows or shrinks; null means that no record has the id.
AppointmentTaskBean* FindReservation(std::vector<AppointmentTaskBean>& beans, int id) {
    const auto found = std::find_if(beans.begin(), beans.end(), [&](const auto& bean) { return bean.ID == id; });
    return found == beans.end() ? nullptr : &*found;
}

/// A record without a row is kept in the save, but there is nothing to show or pay for it.
bool IsRunning(const AppointmentTaskBean& bean) {
    return bean.TaskGeted && DataManager::Instance->GetAppointmentTask(bean.ID);
}

}  // namespace

// Keeps the stored tasks while less than a whole day has passed since `_dailyTaskTime`, and draws
// new ones otherwise. Tasks of 25 hours ago are replaced, those of 15 hours ago stay.
void BeanBaseManager::LoadDailyTaskBean() {
    const DateTime now = Clock::Now();
    // Without a stored time the tasks count as drawn at the start of today, so they are kept for
    // now rather than thrown away.
    _dailyTaskTime = saved::ReadTime(Bean::DailyTaskTime, engine::StartOfDay(now));
    if (saved::ReadJson(Bean::DailyTask, dailyTaskBeans)) {
        if (engine::WholeDays(now - _dailyTaskTime) < 1) {
            dailyTaskBeans = UsableDailyTasks(dailyTaskBeans);
            return;
        }
        // DrawDailyTasks only adds to the map, so yesterday's records must go first.
        dailyTaskBeans = {};
        _dailyTaskTime = now;
    }
    DrawDailyTasks();
}

// Expects an empty `dailyTaskBeans`. Shuffling the candidates and cutting the list to its first
// rows gives a random choice without drawing a row twice.
void BeanBaseManager::DrawDailyTasks() {
    const DataManager& tables = *DataManager::Instance;
    auto rows = tables.GetAllCanUseDailysExLast();
    CollectionExtensions::Shuffle(rows);
    // With too few candidates nothing is added or saved, and the map stays as the caller left it.
    if (rows.size() < kDrawnTasks) return;
    rows.resize(kDrawnTasks);
    rows.push_back(&tables.GetAllDailys().back());
    // The type is copied into the record so that AddDailyTaskFinishValue can sort out tasks
    // without looking up their rows.
    for (const DailyTasks* row : rows) dailyTaskBeans.Add(row->ID, {.ID = row->ID, .TaskType = row->TargetType});
    SaveDailyTaskBean();
}

// Tasks and time belong together: LoadDailyTaskBean judges the age of the one by the other.
void BeanBaseManager::SaveDailyTaskBean() {
    saved::WriteJson(Bean::DailyTask, dailyTaskBeans);
    saved::WriteTime(Bean::DailyTaskTime, _dailyTaskTime);
}

// Counts `value` towards today's tasks of the given type. Below the required prestige nothing is
// counted, not even for later.
void BeanBaseManager::AddDailyTaskFinishValue(int type, int value, int customerGroup) {
    if (GetPlayerPrestige() < kDailyTaskPrestige) return;
    for (auto& [id, bean] : dailyTaskBeans) {
        if (bean.TaskType != type) continue;
        // The row can be taken for granted: loading drops tasks without one, and drawing takes its
        // ids from the table.
        const DailyTasks& row = DataManager::Instance->GetDailyTasks(id);
        // An `Npc` of -1 accepts every customer group; another value accepts just its own.
        if (row.Npc == -1 || row.Npc == customerGroup) bean.CurrentValue = SaturatingAdd(bean.CurrentValue, value);
        // With a target of 3, progress 2 and a value of 2, the sum 4 finishes the task. Testing
        // `Finished` makes this happen once, so later progress can't mark a reward already taken
        // as open again.
        if (bean.CurrentValue >= row.Target && !bean.Finished) {
            bean.Finished = true;
            bean.Geted = false;
        }
    }
    SaveDailyTaskBean();
}

void BeanBaseManager::SetDailyTaskFinishGeted(int id, bool taken) {
    dailyTaskBeans.At(id).Geted = taken;
    SaveDailyTaskBean();
}

// Searches the table rather than today's records, and both id and type must match. Null if no row
// does.
const DailyTasks* BeanBaseManager::FindDailyTaskBean(int id, int type) const {
    for (const DailyTasks& row : DataManager::Instance->GetAllDailys()) {
        if (row.ID == id && row.TargetType == type) return &row;
    }
    return nullptr;
}

void BeanBaseManager::LoadMainTaskBean() {
    const auto& rows = DataManager::Instance->GetAllMainTasks();
    // With ids 1 to 20 this ends as 21, so a stored 21 is kept and a stored 25 becomes 21. An
    // empty table leaves 0.
    int pastLast = 0;  // Where the line stands once every task is done.
    for (const MainTask& row : rows) pastLast = std::max(pastLast, SaturatingAdd(row.ID, 1));
    CurrentTask = saved::Within(Bean::CurrentMainTask, "the task", saved::ReadInt(Bean::CurrentMainTask), 0, pastLast);

    // The answer can be ignored: a missing or damaged save leaves the map empty, and the last loop
    // then fills it.
    saved::ReadJson(Bean::MainTask, mainTaskBeans);
    for (auto& [id, bean] : mainTaskBeans) {
        saved::MendId(Bean::MainTask, bean.ID, id);
        bean.ProgressVal = saved::Within(Bean::MainTask, "ProgressVal", bean.ProgressVal, 0);
    }
    // Gives a record to tasks that the save doesn't know. This counts on `Add` leaving an id that
    // is already there as it stands.
    for (const MainTask& row : rows) mainTaskBeans.Add(row.ID, {.ID = row.ID});
}

void BeanBaseManager::SaveMainTaskBean() {
    saved::WriteInt(Bean::CurrentMainTask, CurrentTask);
    saved::WriteJson(Bean::MainTask, mainTaskBeans);
}

void BeanBaseManager::SetCurrentMainTask(int id) {
    CurrentTask = id;
    SaveMainTaskBean();
}

// Compares decimal text, so "7" finds task 7 while "07" or a word finds nothing and gives null.
const MainTaskBean* BeanBaseManager::GetMainTaskBean(std::string_view id) const {
    for (const auto& [number, bean] : mainTaskBeans) {
        if (std::to_string(number) == id) return &bean;
    }
    return nullptr;
}

void BeanBaseManager::SetMainTaskFinish(int id, bool finished) {
    mainTaskBeans.At(id).Finised = finished;
    SaveMainTaskBean();
}

void BeanBaseManager::SetMainTaskGetReward(int id, bool taken) {
    mainTaskBeans.At(id).GetReward = taken;
    SaveMainTaskBean();
}

// Goes through all records of the type, not just `CurrentTask`, so tasks further on gather
// progress too. A record whose row has left the table is skipped.
void BeanBaseManager::AddMainTaskProgress(int value, MainTaskType type) {
    for (auto& [id, bean] : mainTaskBeans) {
        const MainTask* row = DataManager::Instance->FindMainTask(id);
        // The order matters: AdvanceMainTask changes the record, so it may run only once the type
        // is known to match.
        if (!row || row->Kind() != type || !AdvanceMainTask(bean, *row, value)) continue;
        bean.Finised = true;
        bean.GetReward = false;
    }
    SaveMainTaskBean();
}

// Answers whether the goal is reached. Level tasks ignore `value` and ask the player state for the
// present level; counted tasks add `value` to the record first.
bool BeanBaseManager::AdvanceMainTask(MainTaskBean& bean, const MainTask& row, int value) const {
    // `Finished` holds a group and a level here, but a plain number for counted tasks. The member
    // pointer picks which kind of level is asked for.
    const auto hasReached = [&](int (BeanBaseManager::*levelOf)(int) const) {
        const GroupLevel goal = GroupLevel::Parse(row.Finished);
        return (this->*levelOf)(goal.group) >= goal.level;
    };
    switch (row.Kind()) {
        case MainTaskType::A:
            return hasReached(&BeanBaseManager::GetAdornLv);
        case MainTaskType::B:
            return hasReached(&BeanBaseManager::GetHairLv);
        case MainTaskType::D:
            return hasReached(&BeanBaseManager::GetEmployeeLv);
        case MainTaskType::C:
        case MainTaskType::E:
        case MainTaskType::F:
        case MainTaskType::G:
            bean.ProgressVal = SaturatingAdd(bean.ProgressVal, value);
            // Progress 4 and a value of 2 make 6, which reaches a `Finished` of "5".
            return bean.ProgressVal >= engine::ParseInt(row.Finished);
        default:
            return false;
    }
}

// Takes over the stored groups and builds records from the table for those the save lacks.
void BeanBaseManager::LoadAppointmentBean() {
    saved::ReadJson(Bean::AppointmentTask, appointmentTaskBeans);
    for (auto& [group, beans] : appointmentTaskBeans) {
        for (AppointmentTaskBean& bean : beans) saved::MendId(Bean::AppointmentTask, bean.Group, group);
    }
    for (const auto& [group, rows] : DataManager::Instance->GetAllAppointmentTask()) {
        // A stored group is left alone, since adding its rows again would give ids a second
        // record.
        if (appointmentTaskBeans.Contains(group)) continue;
        auto& beans = appointmentTaskBeans.Add(group);
        for (const AppointmentTask& row : rows) beans.push_back({.Group = row.Group, .ID = row.ID});
    }
}

void BeanBaseManager::SaveAppointmentBean() { saved::WriteJson(Bean::AppointmentTask, appointmentTaskBeans); }

AppointmentTaskBean& BeanBaseManager::GetAppointmentTaskBean(int id) {
    const AppointmentTask* row = DataManager::Instance->GetAppointmentTask(id);
    // The table leads from the id to its group. Without a row the group is never read, and both
    // misses end in the same error.
    auto& beans =
        OrNotFound(row ? appointmentTaskBeans.Find(row->Group) : nullptr, "id: {}not fond in AppointmentTask", id);
    return OrNotFound(FindReservation(beans, id), kNoReservation, id);
}

// An unknown group is an error, while a reservation that isn't running is an ordinary null.
AppointmentTaskBean* BeanBaseManager::GetRunningAppointmentTaskBean(int group, int id) {
    for (auto& bean : OrNotFound(appointmentTaskBeans.Find(group), "groud {} is not in AppointmentTaskBean", group)) {
        if (bean.ID == id && IsRunning(bean)) return &bean;
    }
    return nullptr;
}

AppointmentTaskBean& BeanBaseManager::GetRunningAppointmentTaskBean(int id) {
    for (AppointmentTaskBean* bean : GetRunningAppointmentTaskBeans()) {
        if (bean->ID == id) return *bean;
    }
    throw NotFoundKeyException(fmt::format(kNoReservation, id));
}

std::vector<AppointmentTaskBean*> BeanBaseManager::GetRunningAppointmentTaskBeans() {
    // No time is later than this bound, so only IsRunning decides.
    return RunningReservations(DateTime::max());
}

std::vector<AppointmentTaskBean*> BeanBaseManager::GetFinishedAppointmentTaskBeans() {
    // A reservation counts as finished once its `BeginTime` is no later than now.
    return RunningReservations(Clock::Now());
}

// The pointers lead into `appointmentTaskBeans`; don't keep them past a change to its groups or
// lists.
std::vector<AppointmentTaskBean*> BeanBaseManager::RunningReservations(DateTime doneBy) {
    std::vector<AppointmentTaskBean*> found;
    for (auto& [group, beans] : appointmentTaskBeans) {
        for (AppointmentTaskBean& bean : beans) {
            if (IsRunning(bean) && bean.BeginTime <= doneBy) found.push_back(&bean);
        }
    }
    return found;
}

void BeanBaseManager::ResetAppointment(int id) {
    for (auto& [group, beans] : appointmentTaskBeans) {
        // Everything but group and id returns to its default. The old group is read before the
        // assignment overwrites it.
        if (AppointmentTaskBean* bean = FindReservation(beans, id)) *bean = {.Group = bean->Group, .ID = id};
    }
    SaveAppointmentBean();
}

}  // namespace Varnik
