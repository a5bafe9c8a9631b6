#pragma once

#include <string>

#include "shop/staff/Patroller.h"

/// The director. While he works, haircuts are quicker.
class EmployeeZongjan : public Patroller {
private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnWayPointReached() override { ShowOff(shuashuai); }
    void OnRestSpotReached() override { SitDown(1); }

    std::string shuashuai = "shuashuai";
};
