#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// What two boxes share; inside out when that is nothing.
inline Box Intersection(const Box& a, const Box& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

inline bool IsEmpty(const Box& box) { return !(box.min.x < box.max.x && box.min.y < box.max.y); }

/// The box that lies in `to` as `part` lies in `from`.
inline Box Remap(const Box& part, const Box& from, const Box& to) {
    const Vec2 scale = to.Size() / from.Size();
    return {to.min + (part.min - from.min) * scale, to.max + (part.max - from.max) * scale};
}

}  // namespace engine
