#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

/// The component that lies nearest to `origin`, and of equally near ones the first, of those that `accept` takes if it
/// is given. Null when there is none.
template <class T>
T* NearestTo(const engine::Node& origin, const std::vector<engine::Ref<T>>& things,
             const std::function<bool(const T&)>& accept = {}) {
    constexpr float kFurthestFound = 9999;
    const engine::Vec2 from = origin.Position();
    T* nearest = nullptr;
    float shortest = kFurthestFound;
    for (const auto& thing : things) {
        if (!thing || (accept && !accept(*thing))) continue;
        if (const float distance = engine::Distance(thing->node().Position(), from); distance < shortest) {
            nearest = thing.Get();
            shortest = distance;
        }
    }
    return nearest;
}
