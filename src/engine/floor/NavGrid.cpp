#include "engine/floor/NavGrid.h"

#include <algorithm>
#include <glm/common.hpp>
#include <limits>

namespace engine {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

}  // namespace

NavGrid::NavGrid(std::span<const Box> walkable, std::span<const Box> obstacles) {
    if (walkable.empty()) return;
    Box extent = walkable.front();
    for (const Box& box : walkable) extent = {glm::min(extent.min, box.min), glm::max(extent.max, box.max)};

    origin_ = glm::floor(extent.min / kCellSize) * kCellSize;
    const Cell last = CellAt(extent.max);
    width_ = last.x + 1;
    height_ = last.y + 1;
    open_.resize(static_cast<size_t>(width_) * height_);
    visits_.resize(open_.size());

    for (const Box& box : walkable) Fill(box, true);
    for (const Box& box : obstacles) Fill(box, false);
}

NavGrid::Cell NavGrid::CellAt(Vec2 point) const {
    const Vec2 cell = glm::floor((point - origin_) / kCellSize);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

void NavGrid::Fill(const Box& box, bool open) {
    const Cell first = CellAt(box.min), last = CellAt(box.max);
    for (int y = std::max(first.y, 0); y <= std::min(last.y, height_ - 1); ++y) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, width_ - 1); ++x) {
            if (box.Contains(Middle({x, y}))) open_[IndexOf({x, y})] = open;
        }
    }
}

std::optional<Vec2> NavGrid::Snap(Vec2 point) const {
    if (IsWalkable(point)) return point;
    if (open_.empty()) return std::nullopt;

    const Cell at = CellAt(point);
    const Cell center{std::clamp(at.x, 0, width_ - 1), std::clamp(at.y, 0, height_ - 1)};
    std::optional<Vec2> nearest;
    float least = std::numeric_limits<float>::max();
    // Square rings, outwards, until a ring can hold nothing nearer than what has been found.
    for (int ring = 0; ring < std::max(width_, height_) && static_cast<float>(ring - 1) * kCellSize < least; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; dx += std::abs(dy) == ring ? 1 : 2 * ring) {
                const Cell cell{center.x + dx, center.y + dy};
                if (!IsOpen(cell) || Distance(Middle(cell), point) >= least) continue;
                nearest = Middle(cell);
                least = Distance(*nearest, point);
            }
        }
    }
    return nearest;
}

bool NavGrid::Sees(Vec2 from, Vec2 to) const {
    const int steps = static_cast<int>(Distance(from, to) / (kCellSize / 3)) + 1;
    for (int step = 1; step < steps; ++step) {
        if (!IsWalkable(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)))) return false;
    }
    return true;
}

std::vector<Vec2> NavGrid::Search(Cell start, Cell goal) {
    const auto remaining = [goal](Cell cell) {
        const int dx = std::abs(cell.x - goal.x), dy = std::abs(cell.y - goal.y);
        return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
    };
    // Of equal leads the one that has come furthest goes first, which spares most of an open floor.
    const auto isWorse = [](const Lead& a, const Lead& b) {
        return a.estimate != b.estimate ? a.estimate > b.estimate : a.cost < b.cost;
    };
    const auto reach = [&](Cell cell, int cost, int from) {
        Visit& visit = visits_[IndexOf(cell)];
        if (visit.search == search_ && visit.cost <= cost) return;
        visit = {search_, cost, from};
        leads_.push_back({cost + remaining(cell), cost, IndexOf(cell)});
        std::ranges::push_heap(leads_, isWorse);
    };

    ++search_;
    leads_.clear();
    reach(start, 0, -1);
    while (!leads_.empty()) {
        std::ranges::pop_heap(leads_, isWorse);
        const Lead lead = leads_.back();
        leads_.pop_back();
        if (lead.cost > visits_[lead.index].cost) continue;

        if (lead.index == IndexOf(goal)) {
            std::vector<Vec2> way;
            for (int index = lead.index; index >= 0; index = visits_[index].from) way.push_back(Middle(CellOf(index)));
            std::ranges::reverse(way);
            return way;
        }

        const Cell at = CellOf(lead.index);
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            for (int x = at.x - 1; x <= at.x + 1; ++x) {
                // The last two keep a diagonal step from cutting a corner.
                if (!IsOpen({x, y}) || !IsOpen({x, at.y}) || !IsOpen({at.x, y})) continue;
                reach({x, y}, lead.cost + (x != at.x && y != at.y ? kDiagonalCost : kStraightCost), lead.index);
            }
        }
    }
    return {};
}

void NavGrid::Close(std::span<const Box> boxes) {
    for (const Box& box : boxes) {
        const Cell first = CellAt(box.min), last = CellAt(box.max);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (!IsOpen({x, y}) || !box.Contains(Middle({x, y}))) continue;
                open_[IndexOf({x, y})] = false;
                closed_.push_back(IndexOf({x, y}));
            }
        }
    }
}

void NavGrid::Reopen() {
    for (const int index : closed_) open_[index] = true;
    closed_.clear();
}

std::vector<Vec2> NavGrid::FindPath(Vec2 start, Vec2 goal, std::span<const Box> keepOff) {
    if (!keepOff.empty()) {
        Close(keepOff);
        auto way = Route(start, goal, false);
        Reopen();
        if (way) return std::move(*way);
    }
    return *Route(start, goal, true);
}

std::optional<std::vector<Vec2>> NavGrid::Route(Vec2 start, Vec2 goal, bool orStraight) {
    const std::optional<Vec2> from = Snap(start), to = Snap(goal);
    if (!from || !to || Distance(start, goal) < kCellSize) return std::vector<Vec2>{goal};

    std::vector<Vec2> corners;
    if (*from != start) corners.push_back(*from);
    if (!Sees(*from, *to)) {
        // From each corner, on to the furthest cell of the way that can be seen from it.
        const std::vector<Vec2> way = Search(CellAt(*from), CellAt(*to));
        if (way.empty() && !orStraight) return std::nullopt;
        Vec2 corner = *from;
        for (size_t at = 0; at + 1 < way.size() && !Sees(corner, *to);) {
            size_t next = way.size() - 1;
            while (next > at + 1 && !Sees(corner, way[next])) --next;
            at = next;
            corners.push_back(corner = way[at]);
        }
    }
    if (*to != goal) corners.push_back(*to);
    corners.push_back(goal);
    return corners;
}

}  // namespace engine
