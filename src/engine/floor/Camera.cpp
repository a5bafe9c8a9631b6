/*
 * Maps the floor to a canvas whose origin is the middle of the view. The scale depends on the
 * design height and `viewSize` alone, so a larger canvas shows more floor, not a bigger picture.
 */
#include "engine/floor/Camera.h"

#include <algorithm>

#include "engine/gfx/Screen.h"
#include "engine/scene/Fields.h"

namespace engine {

void Camera::Describe(Fields& fields) {
    fields("viewSize", viewSize);
    fields("confiner", confiner);
    fields("anchor", anchor);
    fields("background", background);
}

void Camera::Awake() {
    const Vec2 addedReach = (Screen::Canvas().max - Screen::kDesignSize / 2.0f) / PixelsPerUnit();
    // An anchor of 0.5 moves nothing; 0 moves the node up and right by the added reach, which
    // keeps the bottom left corner in place.
    node().SetPosition(node().Position() + addedReach * (Vec2{1, 1} - 2.0f * anchor));
}

Vec2 Camera::Center() const {
    Vec2 center = node().Position();
    if (!confiner) return center;
    const Vec2 reach = Screen::Canvas().max / PixelsPerUnit();
    const Vec2 low = confiner->min + reach, high = confiner->max - reach;
    // With a confiner from 0 to 10, a reach of 3 clamps the centre to 3 to 7; a reach of 6 would
    // give 6 to 4, which `clamp` does not allow, so the middle, 5, is taken.
    for (const int axis : {0, 1})
        center[axis] =
            low[axis] < high[axis] ? std::clamp(center[axis], low[axis], high[axis]) : confiner->Center()[axis];
    return center;
}

float Camera::PixelsPerUnit() const { return Screen::kDesignSize.y / (2 * viewSize); }

Affine Camera::FloorToCanvas() const {
    const float scale = PixelsPerUnit();
    return {{scale, 0}, {0, scale}, -Center() * scale};
}

}  // namespace engine
