#pragma once

#include <string>

#include "shop/staff/Patroller.h"

/// The apprentice. While she works, the customers' style bubbles confirm themselves.
class EmployeeXueTuXiaoAi : public Patroller {
public:
    void StartWork() override;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnWayPointReached() override { ShowOff(shuabao); }

    std::string shuabao = "shuabao";
};
