#include "shop/staff/EmployeeXueTuXiaoAi.h"

#include "engine/scene/Fields.h"
#include "shop/guests/ChoosehairBubble.h"
#include "shop/staff/EmployeeManager.h"

void EmployeeXueTuXiaoAi::Describe(engine::Fields& fields) {
    Patroller::Describe(fields);
    fields("shuabao", shuabao);
}

void EmployeeXueTuXiaoAi::Awake() { RestPosition = EmployeeManager::Instance->xuetuRestTran->Position(); }

void EmployeeXueTuXiaoAi::StartWork() {
    Patroller::StartWork();
    ChoosehairBubble::OnAutoConfirmStart();
}
