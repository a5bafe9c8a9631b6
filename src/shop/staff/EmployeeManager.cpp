/*
 * Moves the staff through their shifts. Once a second each employee is checked against the level,
 * state and due time kept in BeanManager; once the due time has passed, BeginPeriod stores the
 * opposite state with a new due time, and the employee's own StartWork or StartRest follows. A
 * profile update that brings a group to level 1 starts a work period without waiting for that
 * check. Due times are points on the clock, not countdowns, so a period goes on running while the
 * shop is closed.
 */
#include "shop/staff/EmployeeManager.h"

#include "data/BeanManager.h"
#include "data/DataManager.h"
#include "data/GroupLevel.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "shell/startup/GameManager.h"
#include "shop/staff/IEmpolyee.h"
#include "shop/yard/EmployeeTuiXiaoYuanXiaoDi.h"

using namespace Varnik;

namespace {

constexpr float kShiftCheckInterval = 1;
/// As a `WorkTime` or `RestTime`.
constexpr int kNoLength = -1;
constexpr int kResting = 0, kWorking = 1;

bool IsHired(const IEmpolyee& e) { return BeanManager::Instance->GetEmployeeLv(e.GroupId) > 0; }

// Any stored state other than kResting counts as working.
bool IsSavedAsWorking(const IEmpolyee& e) { return BeanManager::Instance->GetEmployeeState(e.GroupId) != kResting; }

// Switches the node on first, because UnlockEmployee can get here while it is still hidden from
// Awake. With 300 seconds at 12:00:00 the due time is 12:05:00. A length of -1 gives a due time
// one second in the past, which for endless work matters only once the employee is not working.
void BeginPeriod(IEmpolyee& e, int state, int seconds) {
    e.node().SetActive(true);
    BeanManager::Instance->SetEmployeeState(e.GroupId, state);
    BeanManager::Instance->SetEmployeeDueTime(e.GroupId, engine::Clock::Now() + std::chrono::seconds(seconds));
}

}  // namespace

void EmployeeManager::Describe(engine::Fields& fields) {
    fields.Require("guardRestTran", guardRestTran);
    fields.Require("chashierRestTran", chashierRestTran);
    fields.Require("cleanerRestTran", cleanerRestTran);
    fields.Require("zongjianRestTran", zongjianRestTran);
    fields.Require("fuwuyuanRestTran", fuwuyuanRestTran);
    fields.Require("xuanchuanyuanRestTran", xuanchuanyuanRestTran);
    fields.Require("xuetuRestTran", xuetuRestTran);
    fields.Require("employees", employees);
    fields.Require("xiaoAi", xiaoAi);
    fields.Require("zongjian", zongjian);
    fields.Require("tuixiaoyuan", tuixiaoyuan);
}

void EmployeeManager::Awake() {
    if (Instance) engine::log::Error("EmployeeManager超过一个实例存在");
    // Some employees read their rest spots through Instance in their own Awake, so it has to be
    // set before theirs runs.
    Instance = this;
    for (const auto& e : employees) e->node().SetActive(false);
    GameManager::Instance->DataModifyHandle += {this, &EmployeeManager::OnEmployeeProfileUpdateHandler};
}

void EmployeeManager::Start() {
    InitEmployees();
    StartRoutine(RefreshWorkRestState());
}

// Resumes the stored state and leaves the due time alone, so that a period half over at loading is
// not started afresh.
void EmployeeManager::InitEmployees() {
    for (const auto& e : employees) {
        if (!IsHired(*e)) continue;
        e->node().SetActive(true);
        IsSavedAsWorking(*e) ? e->StartWork() : e->StartRest();
    }
}

engine::Routine EmployeeManager::RefreshWorkRestState() {
    while (true) {
        // The check comes before the wait, so a shift that ran out while the shop was closed is
        // not held up for another second.
        for (const auto& e : employees) refreshEmployee(*e);
        co_await engine::Seconds{kShiftCheckInterval};
    }
}

void EmployeeManager::refreshEmployee(IEmpolyee& e) {
    e.node().SetActive(IsHired(e));
    if (!IsHired(e)) return;

    const Employee& row = e.CurrentRow();
    const bool isDue = engine::Clock::Now() > BeanManager::Instance->GetEmployeeDueTime(e.GroupId);
    const bool neverRests = row.RestTime == kNoLength;
    // WorkTime -1 with RestTime -1 means work at all times; with RestTime 60, a rest begun
    // elsewhere has to run out first. IsWorking keeps StartWork from being called again every
    // second. A RestTime of 0 does not count as endless work and takes the branch below.
    if (row.WorkTime == kNoLength && (neverRests || row.RestTime >= 1)) {
        // Work without end, once a rest that was saved has run out.
        if (!e.IsWorking() && (neverRests || isDue)) e.StartWork();
    } else if (isDue) {
        // The new period counts from now, so a shift long overdue is followed by one full rest,
        // not by all the periods missed in between.
        IsSavedAsWorking(e) ? EmployeeRest(e) : EmployeeWork(e);
    }
}

void EmployeeManager::EmployeeWork(IEmpolyee& e) {
    BeginPeriod(e, kWorking, e.CurrentRow().WorkTime);
    e.StartWork();
}

void EmployeeManager::EmployeeRest(IEmpolyee& e) {
    BeginPeriod(e, kResting, e.CurrentRow().RestTime);
    e.StartRest();
}

void EmployeeManager::OnEmployeeProfileUpdateHandler(Bean code, const std::string& text) {
    if (code != Bean::Employee) return;
    // Only level 1, the hiring itself, starts a period; a later level leaves the running one as it
    // is.
    if (const auto [group, level] = GroupLevel::Parse(text); level == 1) UnlockEmployee(group);
}

void EmployeeManager::UnlockEmployee(int group) {
    if (IEmpolyee* e = FindEmployee(group)) EmployeeWork(*e);
}

IEmpolyee* EmployeeManager::FindEmployee(int group) const {
    for (const auto& e : employees) {
        if (e->GroupId == group) return e.Get();
    }
    return nullptr;
}

void EmployeeManager::TuiXiaoYuanStart() { tuixiaoyuan->StartOff(); }

bool EmployeeManager::IsXiaoAiWorking() const { return xiaoAi->IsWorking(); }

bool EmployeeManager::IsZongjianWorking() const { return zongjian->IsWorking(); }
