#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The walkable floor as a grid of cells, and the search for ways across it.
class NavGrid {
public:
    static constexpr float kCellSize = 0.25f;

    /// A cell is open when its middle lies in a walkable box and in no obstacle.
    NavGrid(std::span<const Box> walkable, std::span<const Box> obstacles);

    bool IsWalkable(Vec2 point) const { return IsOpen(CellAt(point)); }
    /// Whether feet may stand at `point`: in an open cell and in no obstacle, to the very edge of its box, where a
    /// cell is open by its middle alone.
    bool IsClear(Vec2 point) const { return IsWalkable(point) && !InObstacle(point); }
    /// Whether `point` lies in an obstacle's box, to its very edge.
    bool InObstacle(Vec2 point) const;
    /// Of `point` and the middles of the open cells, the nearest to `point` that is clear, lies in `within` and is
    /// taken by `accept`, where one is given.
    std::optional<Vec2> NearestClear(Vec2 point, const Box& within, const std::function<bool(Vec2)>& accept = {}) const;
    /// Whether the floor can be walked on all the way from one point to the other, clear of every obstacle that
    /// neither end lies in, to the very edge of its box.
    bool Sees(Vec2 from, Vec2 to) const;

    /// The corners of a short way round the obstacles. It is never empty and ends on `goal` itself: either end may
    /// lie inside furniture, and is then joined to the nearest open cell. Where no way exists, it is a straight line.
    /// The way keeps out of the boxes `keepOff` too, where it can. The first way asked of a grid costs a walk over
    /// all its floor for each of the landmarks that guide every later search.
    std::vector<Vec2> FindPath(Vec2 start, Vec2 goal, std::span<const Box> keepOff = {});

private:
    struct Cell {
        int x = 0, y = 0;
    };

    struct Visit {
        uint32_t search = 0;  // The rest holds only during this search.
        int cost = 0;
        int from = 0;
    };

    struct Lead {
        int cost, index;
        Cell cell;
        int below;  // The next lead down in its list, or among the spare places; -1 at the bottom.
    };
    /// The leads wait in a ring of lists by their estimate, which a step raises by at most twice its cost.
    static constexpr int kRing = 32;

    /// The least cost of a walk from each of a few cells far apart, a bound on how far any cell still is from the goal.
    static constexpr int kLandmarks = 8;
    using Costs = std::array<uint16_t, kLandmarks>;

    Cell CellAt(Vec2 point) const {
        const Vec2 at = (point - origin_) / kCellSize;
        return {FloorOf(at.x), FloorOf(at.y)};
    }
    /// What `std::floor` gives, but cheaper: every look at the floor needs it twice.
    static int FloorOf(float v) {
        const int down = static_cast<int>(v);
        return static_cast<float>(down) > v ? down - 1 : down;
    }
    Vec2 Middle(Cell cell) const { return origin_ + (Vec2(cell.x, cell.y) + 0.5f) * kCellSize; }
    int IndexOf(Cell cell) const { return cell.y * width_ + cell.x; }
    Cell CellOf(int index) const { return {index % width_, index / width_}; }
    bool IsOpen(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_ && open_[IndexOf(c)]; }
    bool IsNearObstacle(Cell c) const {
        return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_ && nearObstacle_[IndexOf(c)];
    }
    /// Whether the line between the points meets an obstacle that neither of them lies in.
    bool CrossesObstacle(Vec2 from, Vec2 to) const;

    void Fill(const Box& box, bool open);
    /// Closes the open cells in the boxes until `Reopen`.
    void Close(std::span<const Box> boxes);
    void Reopen();
    /// The way of `FindPath`. Where none exists, a straight line, or nothing unless `orStraight`.
    std::optional<std::vector<Vec2>> Route(Vec2 start, Vec2 goal, bool orStraight);
    /// `point` if it is walkable, or else the middle of the nearest open cell.
    std::optional<Vec2> Snap(Vec2 point) const;
    /// A*. Answers the cells' middles from `start` to `goal`, or nothing.
    std::vector<Vec2> Search(Cell start, Cell goal);
    /// Visits the open cells from `start` in order of their cost, or of their least cost of a way on to `goal`, until
    /// it reaches the goal; with no goal, all that can be reached. Answers whether it reached the goal.
    bool Explore(Cell start, std::optional<Cell> goal);
    /// Whether the cell at `goal` joins any that the search under way has reached: a flood from the goal, a row of
    /// open cells at a time and nearest rows first, which costs far less a cell than the search, until it meets one or
    /// has filled whatever it reaches. A search with its goal walled off would otherwise go over all the floor on its
    /// own side first.
    bool MeetsSearch(int goal);
    /// A bound, never too high, on the cost of a way from a cell, at `index`, to the goal, whose landmark costs are
    /// `there`.
    int Remaining(Cell at, int index, Cell goal, const Costs& there) const;
    /// Fills `landmarks_`, while no cells are closed.
    void FindLandmarks();

    Vec2 origin_{};
    int width_ = 0, height_ = 0;  // With a shut border a cell wide, so that every open cell has all its neighbours.
    std::vector<uint8_t> open_;
    /// Of each cell, whether an obstacle's box reaches into it or within a third of a cell of it: a look along the
    /// floor by cells, a third of a cell apart, that passes over none of these crosses no obstacle.
    std::vector<uint8_t> nearObstacle_;
    std::vector<Box> obstacles_;
    std::vector<int> closed_;
    std::vector<Costs> landmarks_;  // Of each cell, once a way has been asked for.

    std::vector<Visit> visits_;
    /// The cells that the last flood of `MeetsSearch` filled, by its number, and where the rows that it came to begin.
    std::vector<uint32_t> flooded_;
    uint32_t flood_ = 0;
    std::vector<int> seeds_;
    /// The leads of the search under way. Each list of the ring is a stack threaded through them from its top, and a
    /// lead taken leaves its place spare for the next, so that they take as much memory as the most that ever waited
    /// at once: where each list kept the room of the most that it had held itself, the ring grew for hours as a few
    /// long searches came by, each heaping its leads on another list.
    std::vector<Lead> leads_;
    std::array<int, kRing> tops_{};
    int spare_ = -1;
    uint32_t search_ = 0;
};

}  // namespace engine
