#include "shop/people/WatchArea.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"
#include "engine/floor/Collider.h"
#include "shop/people/Room.h"

using engine::Random;

namespace {

constexpr int kDrawsForRoom = 32;
/// How far apart the rows lie that are looked along when the draws find no room.
constexpr float kRowStep = 0.05f;

float RoomAt(engine::Vec2 at, std::span<const engine::Vec2> taken) {
    float room = std::numeric_limits<float>::max();
    for (const engine::Vec2 other : taken) room = std::min(room, RoomBetween(at, other));
    return room;
}

/// A stretch of a row that lies a shoulder from everyone.
struct Stretch {
    float y, from, to;
};

// The clear stretches of the rows across a box, from edge to edge: each row less what lies within a shoulder of those
// who stand within a step of it. The rows go up the box, and with them the few who stand within a step, who are kept
// by their order across the floor, so that each row finds them in it without sorting them.
void AddClearStretches(const engine::Box& box, std::span<const engine::Vec2> taken, std::vector<Stretch>& clear) {
    const size_t count = taken.size();
    std::vector<size_t> byDepth(count), across(count);
    std::iota(byDepth.begin(), byDepth.end(), 0);
    std::iota(across.begin(), across.end(), 0);
    std::ranges::sort(byDepth, {}, [&](size_t i) { return taken[i].y; });
    std::ranges::sort(across, {}, [&](size_t i) { return taken[i].x; });
    // Where each stands in the order across, and who of them stand within a step of the row, a bit for each.
    std::vector<size_t> place(count);
    for (size_t order = 0; order < count; ++order) place[across[order]] = order;
    std::vector<uint64_t> near((count + 63) / 64);
    const auto mark = [&](size_t i, bool within) {
        const uint64_t bit = uint64_t{1} << (place[byDepth[i]] % 64);
        uint64_t& word = near[place[byDepth[i]] / 64];
        word = within ? word | bit : word & ~bit;
    };
    const int rows = static_cast<int>(std::ceil((box.max.y - box.min.y) / kRowStep));
    // Those within a step of the row lie from `below` up to `above` in depth.
    size_t below = 0, above = 0;
    for (int row = 0; row <= rows; ++row) {
        const float y =
            box.min.y + (box.max.y - box.min.y) * static_cast<float>(row) / static_cast<float>(std::max(rows, 1));
        for (; below < count && !(y - taken[byDepth[below]].y < kShoulderRoom.y); ++below) mark(below, false);
        for (above = std::max(above, below); above < count && taken[byDepth[above]].y - y < kShoulderRoom.y; ++above)
            mark(above, true);
        float from = box.min.x;
        for (size_t word = 0; word < near.size() && from <= box.max.x; ++word) {
            for (uint64_t bits = near[word]; bits != 0 && from <= box.max.x; bits &= bits - 1) {
                const float x = taken[across[word * 64 + static_cast<size_t>(std::countr_zero(bits))]].x;
                const float start = x - kShoulderRoom.x, end = x + kShoulderRoom.x;
                if (start >= from) clear.push_back({y, from, std::min(start, box.max.x)});
                from = std::max(from, end);
            }
        }
        if (from <= box.max.x) clear.push_back({y, from, box.max.x});
    }
    std::erase_if(clear, [](const Stretch& stretch) { return stretch.from > stretch.to; });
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
    std::vector<Stretch> clear;
    for (const engine::Box& box : boxes) AddClearStretches(box, taken, clear);
    if (clear.empty()) return best;
    float length = 0;
    for (const Stretch& stretch : clear) length += stretch.to - stretch.from;
    // Where only single points are left, each is as likely as the next.
    if (length <= 0) {
        const Stretch& point = clear[Random::Index(clear.size())];
        return {point.from, point.y};
    }
    float along = Random::Float(0, length);
    for (const Stretch& stretch : clear) {
        if (along <= stretch.to - stretch.from) return {stretch.from + along, stretch.y};
        along -= stretch.to - stretch.from;
    }
    return {clear.back().to, clear.back().y};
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

engine::Vec2 WatchArea::RandomPosClearOf(std::span<const engine::Vec2> taken, const engine::Box& part) const {
    const engine::Box within{glm::max(worldBox.min, part.min), glm::min(worldBox.max, part.max)};
    if (within.min.x > within.max.x || within.min.y > within.max.y) return RandomPosClearOf(taken);
    const auto draw = [&within] {
        return engine::Vec2{Random::Float(within.min.x, within.max.x), Random::Float(within.min.y, within.max.y)};
    };
    return DrawClearOf(draw, std::span(&within, 1), taken);
}

// Points of the same room are as likely as one another, so that the first to come has the whole of the areas.
engine::Vec2 WatchArea::RoomiestPosIn(std::span<const engine::Ref<WatchArea>> areas,
                                      std::span<const engine::Vec2> taken) {
    std::vector<engine::Vec2> roomiest;
    float most = 1;
    for (const auto& area : areas) {
        const engine::Box& box = area->Bounds();
        const float x = box.Center().x;
        for (float y = box.min.y; y <= box.max.y + kRowStep / 2; y += kShoulderRoom.y) {
            const engine::Vec2 point{x, std::min(y, box.max.y)};
            const float room = RoomAt(point, taken);
            if (room < most) continue;
            if (room > most) roomiest.clear(), most = room;
            roomiest.push_back(point);
        }
    }
    if (roomiest.empty()) return RandomPosClearOf(areas, taken);
    return roomiest[Random::Index(roomiest.size())];
}
