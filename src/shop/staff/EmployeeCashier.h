#pragma once

#include "shop/staff/Collector.h"

/// The cashier, who picks up silver for the player.
class EmployeeCashier : public Collector {
public:
    EmployeeCashier() : Collector("coin", 1) {}
    void StartWork() override;

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    const engine::Component* FindNearest(const Accept& accept) const override;
    /// A coin still in its jump is met where it will lie, not under the chair it leapt from.
    engine::Vec2 LiesAt(const engine::Component& thing) const override;
    engine::Vec2 PlaceOf(const engine::Component& thing) const override;
    bool IsCollected(const engine::Node& thing) const override;
    const std::string& CollectClip() const override { return shouqian; }
    void Collect(engine::Node& thing) override;

    std::string shouqian = "shouqian";
};
