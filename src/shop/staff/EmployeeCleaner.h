#pragma once

#include "shop/staff/Collector.h"

/// The cleaner, who sweeps up garbage, where a customer may have stopped on the way out.
class EmployeeCleaner : public Collector {
public:
    EmployeeCleaner() : Collector("garbage", -1, /*heedsCustomers=*/true, /*keepsInSight=*/true) {}

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    const engine::Component* FindNearest(const Accept& accept) const override;
    /// It heads for where a piece will lie, even while the piece still hops.
    engine::Vec2 LiesAt(const engine::Component& thing) const override;
    bool IsCollected(const engine::Node& thing) const override;
    const std::string& CollectClip() const override { return dasao; }
    void Collect(engine::Node& thing) override;

    std::string dasao = "saodi";
};
