#pragma once

#include <vector>

#include "engine/scene/Node.h"

/// A round of way points, and how far someone has got along it.
struct Patrol {
    engine::Vec2 Current() const { return WayPoints.at(currentWayPoint)->Position(); }
    void Advance() { currentWayPoint = currentWayPoint + 1 < WayPoints.size() ? currentWayPoint + 1 : 0; }

    std::vector<engine::Ref<engine::Node>> WayPoints;
    size_t currentWayPoint = 0;
};
