#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

/// How far apart two people stand so that neither stands in the other: a shoulder sideways, or a step in depth.
inline constexpr engine::Vec2 kShoulderRoom{0.7f, 0.35f};

/// How close in front of someone another may stand before hiding most of their body: a body's width sideways, and
/// nearer the camera by less than the depth of a body's lower half.
inline constexpr engine::Vec2 kHidingRoom{0.6f, 0.9f};

/// How far others walking about someone make a knot with them to the eye: 200 pixels either way sideways at
/// 720x1280, and in depth the strip before a row of chairs.
inline constexpr engine::Vec2 kKnotReach{3.45f, 1.75f};

/// How many times the room that they need lies between two people, sideways or in depth: below 1 they crowd.
inline float RoomBetween(engine::Vec2 a, engine::Vec2 b) {
    return std::max(std::abs(a.x - b.x) / kShoulderRoom.x, std::abs(a.y - b.y) / kShoulderRoom.y);
}

/// Whether someone standing at `a` stands in someone at `b`.
inline bool Crowds(engine::Vec2 a, engine::Vec2 b) { return RoomBetween(a, b) < 1; }

/// Whether someone standing at `a` stands in a box that others stand anywhere in.
inline bool Crowds(engine::Vec2 a, const engine::Box& box) {
    const engine::Vec2 nearest{std::clamp(a.x, box.min.x, box.max.x), std::clamp(a.y, box.min.y, box.max.y)};
    return Crowds(a, nearest);
}

/// Whether someone standing at `front` hides most of someone standing at `behind`, as it is drawn over them.
inline bool Hides(engine::Vec2 front, engine::Vec2 behind) {
    return std::abs(front.x - behind.x) < kHidingRoom.x && front.y < behind.y && behind.y - front.y < kHidingRoom.y;
}
