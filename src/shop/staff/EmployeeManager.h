#pragma once

#include <string>
#include <vector>

#include "data/Bean.h"
#include "engine/scene/Component.h"

class EmployeeTuiXiaoYuanXiaoDi;
class IEmpolyee;

/// Shows the staff that have been hired, and switches each between work and rest by the wall clock.
class EmployeeManager : public engine::Component {
public:
    static inline engine::Ref<EmployeeManager> Instance;

    // These begin a period of the level's full length, and save it.
    void EmployeeWork(IEmpolyee& e);
    void EmployeeRest(IEmpolyee& e);
    void UnlockEmployee(int group);

    /// Null when nobody in the scene belongs to the group.
    IEmpolyee* FindEmployee(int group) const;
    /// The apprentice, who confirms styles.
    bool IsXiaoAiWorking() const;
    /// The director, who speeds haircuts up.
    bool IsZongjianWorking() const;
    /// Sends the postman off.
    void TuiXiaoYuanStart();

    engine::Ref<engine::Node> guardRestTran, chashierRestTran, cleanerRestTran, zongjianRestTran, fuwuyuanRestTran,
        xuanchuanyuanRestTran, xuetuRestTran;
    std::vector<engine::Ref<IEmpolyee>> employees;
    engine::Ref<IEmpolyee> xiaoAi, zongjian;
    engine::Ref<EmployeeTuiXiaoYuanXiaoDi> tuixiaoyuan;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void InitEmployees();
    engine::Routine RefreshWorkRestState();
    void refreshEmployee(IEmpolyee& e);
    void OnEmployeeProfileUpdateHandler(Bean code, const std::string& text);
};
