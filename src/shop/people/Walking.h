#pragma once

// What the walker's steering and its giving way at narrow doors both go by.

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/floor/NavGrid.h"

namespace walking {

using engine::Vec2;

/// The room kept from those who walk, as a share of the elbow room.
constexpr float kMargin = 1.2f;
/// How many frames a walker goes on as it last chose, before it looks about again: nobody comes near that fast.
constexpr int kFramesKept = 4;
/// Far less than anyone can tell, and far more than rounding.
constexpr float kHair = 1e-3f;
/// A body needs open floor this far to either side of its feet.
constexpr float kBody = 0.4f;
/// Of two who walk one way close together, only the one behind gives way, so that they part even in a door, where
/// neither can step aside: were both to slow down or step aside for each other, they would do it together. Someone
/// within this cosine of a walker's heading goes its way, and walks behind it within the same cosine of straight
/// behind.
constexpr float kSameWay = 0.5f;
/// It looks this far along its way for a narrow door, and decides whether to stand aside once the door's mouth is
/// within it; doors are looked along this finely.
constexpr float kDoorLook = 1.5f, kDoorStep = 0.2f;

inline bool HasRoom(const engine::NavGrid& grid, Vec2 at) {
    return grid.IsWalkable(at) && grid.IsWalkable(at - Vec2(kBody, 0)) && grid.IsWalkable(at + Vec2(kBody, 0));
}

/// A door is too narrow for two to pass each other a shoulder apart and still keep clear of its frame: the floor ends
/// within this on both sides, or it has no room for a body.
constexpr float kDoorway = 1.5f;

inline bool InADoor(const engine::NavGrid& grid, Vec2 at) {
    return !HasRoom(grid, at) || (!grid.IsWalkable(at - Vec2(kDoorway, 0)) && !grid.IsWalkable(at + Vec2(kDoorway, 0)));
}

/// A door at least this wide is left to stepping aside, as the front door is; it is looked across this finely.
constexpr float kNarrowDoor = 1, kAcross = 0.125f;

/// Where `at` lies in a door too narrow for two to pass, which way the door runs, up and down or across the floor,
/// for one who goes in `direction`, whatever its slant into the door.
inline std::optional<Vec2> NarrowDoor(const engine::NavGrid& grid, Vec2 at, Vec2 direction) {
    if (!InADoor(grid, at)) return std::nullopt;
    const Vec2 line = std::abs(direction.y) >= std::abs(direction.x) ? Vec2(0, std::copysign(1.f, direction.y))
                                                                     : Vec2(std::copysign(1.f, direction.x), 0);
    const Vec2 across(line.y, -line.x);
    float wide = 0;
    for (const float side : {-1.f, 1.f}) {
        for (float out = kAcross; wide < kNarrowDoor && grid.IsWalkable(at + across * (side * out)); out += kAcross) {
            wide += kAcross;
        }
    }
    return wide < kNarrowDoor ? std::optional(line) : std::nullopt;
}

}  // namespace walking
