#include "shop/people/WatchArea.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/floor/Collider.h"
#include "shop/people/Room.h"

using engine::Random;

namespace {

constexpr int kDrawsForRoom = 32;
/// How far apart the points lie that are looked at one by one when the draws find no room.
constexpr float kLattice = 0.05f;

float RoomAt(engine::Vec2 at, std::span<const engine::Vec2> taken) {
    float room = std::numeric_limits<float>::max();
    for (const engine::Vec2 other : taken) room = std::min(room, RoomBetween(at, other));
    return room;
}

// A point clear of the others where there is one, or else the one with the most room. A few random draws find it
// while there is room to spare; once those miss, any clear point of the boxes is as likely as the next.
template <class Draw>
engine::Vec2 DrawClearOf(Draw draw, std::span<const engine::Box> boxes, std::span<const engine::Vec2> taken) {
    engine::Vec2 best{};
    float bestRoom = -1;
    for (int attempt = 0; attempt < kDrawsForRoom && bestRoom < 1; ++attempt) {
        const engine::Vec2 drawn = draw();
        const float room = RoomAt(drawn, taken);
        if (room > bestRoom) best = drawn, bestRoom = room;
    }
    if (bestRoom >= 1) return best;
    std::vector<engine::Vec2> clear;
    for (const engine::Box& box : boxes) {
        // From edge to edge.
        const engine::Vec2 size = box.max - box.min;
        const int columns = static_cast<int>(std::ceil(size.x / kLattice)),
                  rows = static_cast<int>(std::ceil(size.y / kLattice));
        for (int column = 0; column <= columns; ++column) {
            for (int row = 0; row <= rows; ++row) {
                const engine::Vec2 at =
                    box.min + size * engine::Vec2(column, row) / engine::Vec2(std::max(columns, 1), std::max(rows, 1));
                if (RoomAt(at, taken) >= 1) clear.push_back(at);
            }
        }
    }
    return clear.empty() ? best : clear[Random::Index(clear.size())];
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
    std::vector<engine::Box> boxes;
    for (const auto& area : areas) boxes.push_back(area->Bounds());
    return DrawClearOf([areas] { return RandomPosIn(areas); }, boxes, taken);
}

engine::Vec2 WatchArea::RandomPosClearOf(std::span<const engine::Vec2> taken) const {
    return DrawClearOf([this] { return RandomPos(); }, std::span(&worldBox, 1), taken);
}
