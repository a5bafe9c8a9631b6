/*
 * Tests segments against boxes, and builds and inverts 2D transforms.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

namespace engine {

// Clips the segment to the box one axis at a time, keeping the stretch from `enter` to `leave` as
// fractions of the way from `a` to `b`. From x = -1 to 3, a box from 0 to 1 leaves 0.25 to 0.5.
// Touching an edge counts.
bool Box::Meets(Vec2 a, Vec2 b) const {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float along = b[axis] - a[axis];
        if (along == 0) {
            if (a[axis] < min[axis] || a[axis] > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - a[axis]) / along, far = (max[axis] - a[axis]) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    // A scale of zero has no inverse; the result is then all zeros, not a division by zero.
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, {}};
    // The inverse's own origin is still zero here, so this product only turns and scales.
    inverse.origin = -(inverse * origin);
    return inverse;
}

}  // namespace engine
