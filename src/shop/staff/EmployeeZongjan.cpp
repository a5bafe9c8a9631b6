/*
 * Supplies the clip name and the rest spot for a round that Patroller walks.
 */
#include "shop/staff/EmployeeZongjan.h"

#include "engine/scene/Fields.h"
#include "shop/staff/EmployeeManager.h"

void EmployeeZongjan::Describe(engine::Fields& fields) {
    Patroller::Describe(fields);
    fields("shuashuai", shuashuai);
}

void EmployeeZongjan::Awake() { RestPosition = EmployeeManager::Instance->zongjianRestTran->Position(); }
