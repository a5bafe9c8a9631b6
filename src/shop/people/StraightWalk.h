#pragma once

// Whether two who walk straight to where they stop, as those who step aside by a narrow door, walk into each other.

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Math.h"
#include "shop/people/Walking.h"

namespace walking {

/// Two who set out in each other, as two who come up in step, part within this many seconds.
constexpr float kParting = 0.25f;

/// Someone who walks straight from `from` to `to` at `speed` and stops there.
struct StraightWalk {
    Vec2 from, to;
    float speed;

    float Takes() const { return speed > 0 ? engine::Distance(from, to) / speed : 0; }
    Vec2 At(float time) const {
        const float takes = Takes();
        return takes > time ? from + (to - from) * (time / takes) : to;
    }
};

/// Whether two who set out at once come within `room` of each other on the way or where they stop. Two who set out in
/// each other count only where they do not part within `kParting`, or meet again.
inline bool WalkInto(const StraightWalk& mine, const StraightWalk& theirs, Vec2 room) {
    const auto within = [&](float time) {
        const Vec2 apart = glm::abs(mine.At(time) - theirs.At(time));
        return apart.x < room.x && apart.y < room.y;
    };
    const float until = std::max(mine.Takes(), theirs.Takes());
    // Looked at as finely as a door is looked along, by the faster of the two.
    const float step = kDoorStep / std::max({mine.speed, theirs.speed, kHair});
    bool parting = within(0);
    for (float time = step; time < until; time += step) {
        if (!within(time)) {
            parting = false;
        } else if (!parting || time > kParting) {
            return true;
        }
    }
    return within(until);
}

}  // namespace walking
