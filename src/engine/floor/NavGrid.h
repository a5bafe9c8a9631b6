#pragma once

#include <cstdint>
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
    /// Whether the floor can be walked on all the way from one point to the other.
    bool Sees(Vec2 from, Vec2 to) const;

    /// The corners of a short way round the obstacles. It is never empty and ends on `goal` itself: either end may
    /// lie inside furniture, and is then joined to the nearest open cell. Where no way exists, it is a straight line.
    /// The way keeps out of the boxes `keepOff` too, where it can.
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
        int estimate, cost, index;
    };

    Cell CellAt(Vec2 point) const;
    Vec2 Middle(Cell cell) const { return origin_ + (Vec2(cell.x, cell.y) + 0.5f) * kCellSize; }
    int IndexOf(Cell cell) const { return cell.y * width_ + cell.x; }
    Cell CellOf(int index) const { return {index % width_, index / width_}; }
    bool IsOpen(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_ && open_[IndexOf(c)]; }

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

    Vec2 origin_{};
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> open_;
    std::vector<int> closed_;

    std::vector<Visit> visits_;
    std::vector<Lead> leads_;
    uint32_t search_ = 0;
};

}  // namespace engine
