#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

/// The component that lies nearest to `origin`, and of equally near ones the first. Null when there is none.
template <class T>
T* NearestTo(const engine::Node& origin, const std::vector<engine::Ref<T>>& things) {
    constexpr float kFurthestFound = 9999;
    const engine::Vec2 from = origin.Position();
    T* nearest = nullptr;
    float shortest = kFurthestFound;
    for (const auto& thing : things) {
        if (!thing) continue;
        if (const float distance = engine::Distance(thing->node().Position(), from); distance < shortest) {
            nearest = thing.Get();
            shortest = distance;
        }
    }
    return nearest;
}
