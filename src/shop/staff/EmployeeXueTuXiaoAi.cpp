/*
 * Starts auto-confirm on the style bubbles already open whenever the apprentice starts work, which
 * WalkOn repeats for each leg of her round.
 */
#include "shop/staff/EmployeeXueTuXiaoAi.h"

#include "engine/scene/Fields.h"
#include "shop/staff/EmployeeManager.h"
#include "shop/stations/HaircutServer.h"

void EmployeeXueTuXiaoAi::Describe(engine::Fields& fields) {
    Patroller::Describe(fields);
    fields("shuabao", shuabao);
}

void EmployeeXueTuXiaoAi::Awake() { RestPosition = EmployeeManager::Instance->xuetuRestTran->Position(); }

void EmployeeXueTuXiaoAi::StartWork() {
    Patroller::StartWork();
    HaircutServer::Main().OnAutoConfirmStart();
}
