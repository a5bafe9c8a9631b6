#pragma once

#include <string>

#include "shop/staff/IEmpolyee.h"

/// The publicist, who performs in the street once in each shift and so brings in extra customers.
class EmployeeXuanchuanyuan : public IEmpolyee {
public:
    void StartWork() override;
    void StartRest() override;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Perform();

    engine::Ref<engine::Node> workPositionTran;
    std::string xuanchuan = "xuanchuan";
};
