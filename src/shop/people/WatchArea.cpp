#include "shop/people/WatchArea.h"

#include <algorithm>
#include <limits>

#include "engine/core/Random.h"
#include "engine/floor/Collider.h"
#include "shop/people/Room.h"

using engine::Random;

namespace {

constexpr int kDrawsForRoom = 32;

// A point clear of the others where there is one, or else the one with the most room.
template <class Draw>
engine::Vec2 DrawClearOf(Draw draw, std::span<const engine::Vec2> taken) {
    engine::Vec2 best{};
    float bestRoom = -1;
    for (int attempt = 0; attempt < kDrawsForRoom && bestRoom < 1; ++attempt) {
        const engine::Vec2 drawn = draw();
        float room = std::numeric_limits<float>::max();
        for (const engine::Vec2 other : taken) room = std::min(room, RoomBetween(drawn, other));
        if (room > bestRoom) best = drawn, bestRoom = room;
    }
    return best;
}

}  // namespace

void WatchArea::Awake() {
    auto& areaCollider2d = node().Require<engine::Collider>();
    worldBox = areaCollider2d.Bounds();
    areaCollider2d.SetEnabled(false);
}

engine::Vec2 WatchArea::RandomPos() const {
    return {Random::Float(worldBox.min.x, worldBox.max.x), Random::Float(worldBox.min.y, worldBox.max.y)};
}

engine::Vec2 WatchArea::RandomPosIn(std::span<const engine::Ref<WatchArea>> areas) {
    return areas[Random::Index(areas.size())]->RandomPos();
}

engine::Vec2 WatchArea::RandomPosClearOf(std::span<const engine::Ref<WatchArea>> areas,
                                         std::span<const engine::Vec2> taken) {
    return DrawClearOf([areas] { return RandomPosIn(areas); }, taken);
}

engine::Vec2 WatchArea::RandomPosClearOf(std::span<const engine::Vec2> taken) const {
    return DrawClearOf([this] { return RandomPos(); }, taken);
}
