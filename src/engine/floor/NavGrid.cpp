#include "engine/floor/NavGrid.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

/// The steps to a cell's neighbours, by rows from below.
struct Step {
    int dx, dy, cost;
};
constexpr Step kSteps[] = {{-1, -1, kDiagonalCost}, {0, -1, kStraightCost}, {1, -1, kDiagonalCost},
                           {-1, 0, kStraightCost},  {1, 0, kStraightCost},  {-1, 1, kDiagonalCost},
                           {0, 1, kStraightCost},   {1, 1, kDiagonalCost}};
/// For each way in which a cell and the eight round it can be open, the steps that may be taken from it, bit k for
/// `kSteps[k]`: a step needs the cell it goes to open, and both cells beside it open, so that a diagonal one cuts no
/// corner. Bit 3 * (dy + 1) + dx + 1 of the way tells whether the cell at (dx, dy) is open.
constexpr auto kOpenSteps = [] {
    std::array<uint8_t, 512> open{};
    for (int around = 0; around < 512; ++around) {
        const auto opens = [&](int dx, int dy) { return (around >> (3 * (dy + 1) + dx + 1) & 1) != 0; };
        for (int k = 0; k < 8; ++k) {
            const Step& step = kSteps[k];
            if (opens(step.dx, step.dy) && opens(step.dx, 0) && opens(0, step.dy)) open[around] |= 1 << k;
        }
    }
    return open;
}();

/// Three cells in a row, as three bits.
int OpenOf(const uint8_t* cells) { return cells[0] | cells[1] << 1 | cells[2] << 2; }

/// After this many visits a search with a goal asks whether the goal can be reached at all; most ways across the floor
/// have been found by then.
constexpr int kVisitsBeforeFlood = 250;

/// A power of two: every that many points along a line are looked at first (see `Sees`).
constexpr int kFirstStride = 8;
/// How far apart the points are that `Sees` looks at along a line.
constexpr float kLookStep = NavGrid::kCellSize / 3;

}  // namespace

NavGrid::NavGrid(std::span<const Box> walkable, std::span<const Box> obstacles) {
    if (walkable.empty()) return;
    Box extent = walkable.front();
    for (const Box& box : walkable) extent = {glm::min(extent.min, box.min), glm::max(extent.max, box.max)};

    origin_ = glm::floor(extent.min / kCellSize) * kCellSize - kCellSize;
    const Cell last = CellAt(extent.max);
    width_ = last.x + 2;
    height_ = last.y + 2;
    open_.resize(static_cast<size_t>(width_) * height_);
    visits_.resize(open_.size());
    flooded_.resize(open_.size());

    for (const Box& box : walkable) Fill(box, true);
    for (const Box& box : obstacles) Fill(box, false);
    obstacles_.assign(obstacles.begin(), obstacles.end());

    nearObstacle_.resize(open_.size());
    constexpr Vec2 kReach{kLookStep, kLookStep};
    for (const Box& box : obstacles) {
        const Cell first = CellAt(box.min - kReach), last = CellAt(box.max + kReach);
        for (int y = std::max(first.y, 0); y <= std::min(last.y, height_ - 1); ++y) {
            for (int x = std::max(first.x, 0); x <= std::min(last.x, width_ - 1); ++x)
                nearObstacle_[IndexOf({x, y})] = 1;
        }
    }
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

bool NavGrid::InObstacle(Vec2 point) const {
    return std::ranges::any_of(obstacles_, [point](const Box& box) { return box.Contains(point); });
}

std::optional<Vec2> NavGrid::NearestClear(Vec2 point, const Box& within,
                                          const std::function<bool(Vec2)>& accept) const {
    const auto takes = [&](Vec2 at) { return !accept || accept(at); };
    if (within.Contains(point) && IsClear(point) && takes(point)) return point;
    std::optional<Vec2> nearest;
    const Cell first = CellAt(within.min), last = CellAt(within.max);
    for (int y = std::max(first.y, 0); y <= std::min(last.y, height_ - 1); ++y) {
        for (int x = std::max(first.x, 0); x <= std::min(last.x, width_ - 1); ++x) {
            // An open cell's middle lies in no obstacle.
            const Vec2 middle = Middle({x, y});
            if (!IsOpen({x, y}) || !within.Contains(middle)) continue;
            if (nearest && Distance(middle, point) >= Distance(*nearest, point)) continue;
            if (takes(middle)) nearest = middle;
        }
    }
    return nearest;
}

bool NavGrid::Sees(Vec2 from, Vec2 to) const {
    const int steps = static_cast<int>(Distance(from, to) / kLookStep) + 1;
    // The cells say only whether their middles are clear: where the line passes near furniture, whose edge may run
    // through a cell, it is held against the furniture itself.
    bool nearObstacle = IsNearObstacle(CellAt(from)) || IsNearObstacle(CellAt(to));
    // The points along the line are looked at sparsely first, then in between, for a line that is blocked is mostly
    // blocked for several points in a row: most lines asked about are, and are then answered after a few looks.
    for (int stride = kFirstStride; stride > 0; stride /= 2) {
        for (int step = stride; step < steps; step += stride == kFirstStride ? stride : 2 * stride) {
            const Cell cell = CellAt(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
            if (!IsOpen(cell)) return false;
            nearObstacle = nearObstacle || nearObstacle_[IndexOf(cell)];
        }
    }
    return !nearObstacle || !CrossesObstacle(from, to);
}

bool NavGrid::CrossesObstacle(Vec2 from, Vec2 to) const {
    const Box line{glm::min(from, to), glm::max(from, to)};
    return std::ranges::any_of(obstacles_, [&](const Box& box) {
        const bool apart =
            line.max.x < box.min.x || box.max.x < line.min.x || line.max.y < box.min.y || box.max.y < line.min.y;
        return !apart && !box.Contains(from) && !box.Contains(to) && box.Meets(from, to);
    });
}

int NavGrid::Remaining(Cell at, int index, Cell goal, const Costs& there) const {
    const int dx = std::abs(at.x - goal.x), dy = std::abs(at.y - goal.y);
    const int least = kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
    // A landmark is no nearer to the goal than to this cell less the way between them, nor further.
    const Costs& here = landmarks_[index];
    int most = 0;
    for (int mark = 0; mark < kLandmarks; ++mark) most = std::max(most, std::abs(here[mark] - there[mark]));
    return std::max(least, most);
}

bool NavGrid::Explore(Cell start, std::optional<Cell> goal) {
    // The leads wait by their estimate, which never falls from one visit to the next, nor rises by more than the
    // ring holds. Of equal leads the last found goes first, which mostly is one that has come furthest and spares
    // most of an open floor.
    static_assert(kRing > 2 * kDiagonalCost && (kRing & (kRing - 1)) == 0);
    const Costs* there = goal ? &landmarks_[IndexOf(*goal)] : nullptr;
    int lowest = goal ? Remaining(start, IndexOf(start), *goal, *there) : 0, waiting = 0;
    // Estimates are never below the lowest, so the ring is indexed by their lowest bits.
    const auto wait = [&](Cell cell, int index, int cost) {
        const int estimate = goal ? cost + Remaining(cell, index, *goal, *there) : cost;
        int& top = tops_[std::clamp(estimate, lowest, lowest + kRing - 1) & (kRing - 1)];
        const Lead lead{cost, index, cell, top};
        if (spare_ >= 0) {
            top = std::exchange(spare_, leads_[spare_].below);
            leads_[top] = lead;
        } else {
            top = static_cast<int>(leads_.size());
            leads_.push_back(lead);
        }
        ++waiting;
    };

    ++search_;
    leads_.clear();
    tops_.fill(-1);
    spare_ = -1;
    visits_[IndexOf(start)] = {search_, 0, -1};
    wait(start, IndexOf(start), 0);
    const int end = goal ? IndexOf(*goal) : -1;
    for (int visited = 0; waiting > 0;) {
        int& top = tops_[lowest & (kRing - 1)];
        if (top < 0) {
            ++lowest;
            continue;
        }
        const int taken = top;
        const Lead lead = leads_[taken];
        top = lead.below;
        leads_[taken].below = std::exchange(spare_, taken);
        --waiting;
        const int index = lead.index;
        if (lead.cost > visits_[index].cost) continue;
        if (index == end) return true;
        if (++visited == kVisitsBeforeFlood && goal && !MeetsSearch(end)) return false;

        // The border is shut, so the neighbours of an open cell all lie in the grid.
        const uint8_t* below = open_.data() + index - width_ - 1;
        const int open = kOpenSteps[OpenOf(below) | OpenOf(below + width_) << 3 | OpenOf(below + 2 * width_) << 6];
        for (int k = 0; k < static_cast<int>(std::size(kSteps)); ++k) {
            if ((open >> k & 1) == 0) continue;
            const Step& step = kSteps[k];
            const int next = index + step.dx + step.dy * width_;
            const int cost = lead.cost + step.cost;
            Visit& visit = visits_[next];
            if (visit.search == search_ && visit.cost <= cost) continue;
            visit = {search_, cost, index};
            wait({lead.cell.x + step.dx, lead.cell.y + step.dy}, next, cost);
        }
    }
    return false;
}

bool NavGrid::MeetsSearch(int goal) {
    // A diagonal step needs both cells beside it open, so whatever can be reached can be reached in steps along the
    // rows and columns alone. The border is shut, so every run of open cells and the rows beside it lie in the grid.
    ++flood_;
    seeds_.assign(1, goal);
    for (size_t next = 0; next < seeds_.size();) {
        const int seed = seeds_[next++];
        if (flooded_[seed] == flood_) continue;
        int first = seed, last = seed;
        while (open_[first - 1]) --first;
        while (open_[last + 1]) ++last;
        for (int index = first; index <= last; ++index) {
            if (visits_[index].search == search_) return true;
            flooded_[index] = flood_;
        }
        // Each run of open cells in the rows below and above that touches this one, by its first cell there.
        for (const int row : {-width_, width_}) {
            for (int index = first + row; index <= last + row; ++index) {
                const bool begins = index == first + row || !open_[index - 1];
                if (open_[index] && begins && flooded_[index] != flood_) seeds_.push_back(index);
            }
        }
    }
    return false;
}

void NavGrid::FindLandmarks() {
    landmarks_.assign(open_.size(), {});
    const auto first = std::ranges::find(open_, true);
    if (first == open_.end()) return;
    Explore(CellOf(static_cast<int>(first - open_.begin())), std::nullopt);
    // The first landmark lies furthest from that cell, each next one furthest from those before, on the floor that
    // the cell can reach.
    std::vector<int> nearest(open_.size(), -1);
    for (size_t index = 0; index < open_.size(); ++index) {
        if (visits_[index].search == search_) nearest[index] = visits_[index].cost;
    }
    for (int mark = 0; mark < kLandmarks; ++mark) {
        Explore(CellOf(static_cast<int>(std::ranges::max_element(nearest) - nearest.begin())), std::nullopt);
        for (size_t index = 0; index < open_.size(); ++index) {
            const Visit& visit = visits_[index];
            // Beyond what the costs can hold, every cell counts as equally far.
            const int cost = visit.search == search_ ? std::min(visit.cost, 0xFFFF) : 0xFFFF;
            landmarks_[index][mark] = static_cast<uint16_t>(cost);
            if (nearest[index] >= 0) nearest[index] = mark == 0 ? cost : std::min(nearest[index], cost);
        }
    }
}

std::vector<Vec2> NavGrid::Search(Cell start, Cell goal) {
    if (!Explore(start, goal)) return {};
    std::vector<Vec2> way;
    for (int index = IndexOf(goal); index >= 0; index = visits_[index].from) way.push_back(Middle(CellOf(index)));
    std::ranges::reverse(way);
    return way;
}

void NavGrid::Close(std::span<const Box> boxes) {
    for (const Box& box : boxes) {
        // A box may reach far beyond the floor, as one that keeps a way off everything to one side does.
        const Cell first = CellAt(box.min), last = CellAt(box.max);
        const int fromX = std::max(first.x, 0), toX = std::min(last.x, width_ - 1);
        const int fromY = std::max(first.y, 0), toY = std::min(last.y, height_ - 1);
        for (int y = fromY; y <= toY; ++y) {
            for (int x = fromX; x <= toX; ++x) {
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
    if (landmarks_.empty()) FindLandmarks();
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
