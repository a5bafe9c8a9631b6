#pragma once

#include "shop/staff/Patroller.h"

/// The waiter, who does his round and drops a tip every minute, at work and at rest alike.
class EmployeeFuwuYuan : public Patroller {
private:
    void Awake() override;
    void Start() override { StartRoutine(DropTips()); }
    void OnWayPointReached() override { WalkOn(); }
    engine::Routine DropTips();
};
