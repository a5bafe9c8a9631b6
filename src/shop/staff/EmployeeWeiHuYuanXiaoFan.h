#pragma once

#include <vector>

#include "data/Codes.h"
#include "shop/staff/Patroller.h"

/// The maintenance worker, who goes from one production machine to the next and speeds each up.
class EmployeeWeiHuYuanXiaoFan : public Patroller {
public:
    /// Shortens the production of that machine, if it is working.
    void ReduceTime(int serviceId);

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override { RestPosition = node().Position(); }
    void OnWayPointReached() override;

    /// The machine at each way point.
    std::vector<int> serviceOfWayPoints{AdornGroups::WigLoom, AdornGroups::HairPlanter, AdornGroups::TonicStill,
                                        AdornGroups::PotionKettle};
};
