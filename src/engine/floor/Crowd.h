#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

struct Passer;

/// Someone on foot, whose feet are where its node stands. The component that walks a person derives from it, so that
/// others who walk can find it in their way.
class Walker : public Component {
public:
    /// Floor units a second in this frame; zero while it stands.
    virtual Vec2 Velocity() const = 0;
    /// Someone who cannot be seen is in nobody's way.
    virtual bool InTheWay() const { return true; }
    /// How close others' feet may come, sideways and in depth, before one stands in the other.
    virtual Vec2 ElbowRoom() const = 0;

    /// Whether this walker was made before `other`: the same in every run with the same seed, unlike their places
    /// in memory, so that the one of two who gives way to the other does not hang on where each was made.
    bool MadeBefore(const Walker& other) const { return made_ < other.made_; }
    /// The same of someone in the crowd, without a look at the walker itself.
    bool MadeBefore(const Passer& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Crowd;

    static inline uint64_t madeSoFar_ = 0;
    uint64_t made_ = madeSoFar_++;
};

/// A walker where it stood, and how it went, when the crowd was last read.
struct Passer {
    const Walker* walker;
    Vec2 at, velocity;
    /// The walker's place in the order in which walkers were made.
    uint64_t made;
};

inline bool Walker::MadeBefore(const Passer& other) const { return made_ < other.made; }

/// Everyone on foot who is in the way, read once a frame and kept in square cells, so that a walker finds those near
/// it without looking at all of them. What is known of each stays as it was at the reading, at most a step behind.
class Crowd {
public:
    /// Visits every walker but `self` who is in the way and stands in `box`.
    template <class F>
    void ForEachIn(const Box& box, const Walker& self, F&& visit) {
        Sort();
        const Span columns = Columns(CellOf(box.min.x), CellOf(box.max.x));
        for (int row = RowOf(CellOf(box.min.y)), top = RowOf(CellOf(box.max.y)); row <= top; ++row) {
            Visit(row, columns, self, [&](const Passer& other) {
                if (box.Contains(other.at)) visit(other);
            });
        }
    }

    /// Visits the walkers but `self` who are in the way, ring of cells by ring outwards from `at`, for as long as
    /// someone further out could lie nearer on both axes than `reach()`, which may shrink as they are met. Once
    /// `near()` bounds anything, as a row of cells begins, it passes over whoever lies further sideways or in depth
    /// than that, which may shrink too.
    template <class F, class Reach, class Near>
    void ForEachOutwards(Vec2 at, const Walker& self, F&& visit, Reach&& reach, Near&& near) {
        Sort();
        const int column = CellOf(at.x), row = CellOf(at.y);
        // The cells within a ring, as far as the sorted floor reaches: each ring adds those outside the last one.
        Span inner{}, rows{};
        for (int ring = 0;; ++ring) {
            if (static_cast<float>(ring - 1) * kCell > reach()) return;
            const Span outer = Columns(column - ring, column + ring);
            const Span outerRows = Rows(row - ring, row + ring);
            for (int y = outerRows.first; y <= outerRows.last; ++y) {
                if (ring == 0 || y < rows.first || y > rows.last) {
                    VisitNear(at, y, outer, self, visit, near);
                } else {
                    VisitNear(at, y, {outer.first, inner.first - 1}, self, visit, near);
                    VisitNear(at, y, {inner.last + 1, outer.last}, self, visit, near);
                }
            }
            // Once the ring holds the whole sorted floor, nobody is left further out.
            if (outer.first == 0 && outer.last == columns_ - 1 && outerRows.first == 0 && outerRows.last == rows_ - 1) {
                return;
            }
            inner = outer;
            rows = outerRows;
        }
    }

    /// The same, passing over nobody within the rings.
    template <class F, class Reach>
    void ForEachOutwards(Vec2 at, const Walker& self, F&& visit, Reach&& reach) {
        ForEachOutwards(at, self, visit, reach, [] { return Vec2{INFINITY}; });
    }

private:
    friend class Walker;

    /// The cells from `first` to `last` along a row or a column of the sorted floor.
    struct Span {
        int first, last;
    };
    /// A walker in the way, in the cell where it stands, and its place in `sorted_`.
    struct Joined {
        Passer passer;
        int column, row;
        size_t place = 0;
    };

    static constexpr float kCell = 2;
    /// The sorted floor is at most this many cells across either way; whoever stands beyond it is kept in its edge.
    static constexpr int kMostCells = 256;

    /// The column or row of the cell, rounded down; far beyond any floor it stops, where the count still holds.
    static int CellOf(float coordinate) {
        const float cell = std::clamp(coordinate * (1 / kCell), -1e9f, 1e9f);
        const int truncated = static_cast<int>(cell);
        return truncated - static_cast<int>(cell < static_cast<float>(truncated));
    }
    int RowOf(int cell) const { return std::clamp(cell - firstRow_, 0, rows_ - 1); }
    int ColumnOf(int cell) const { return std::clamp(cell - firstColumn_, 0, columns_ - 1); }
    Span Rows(int first, int last) const { return {RowOf(first), RowOf(last)}; }
    Span Columns(int first, int last) const { return {ColumnOf(first), ColumnOf(last)}; }

    /// Along the row, by column, each cell in the order in which its walkers joined.
    template <class F>
    void Visit(int row, Span columns, const Walker& self, F&& visit) {
        if (columns.first > columns.last) return;
        const int* cell = starts_.data() + row * columns_;
        for (int i = cell[columns.first], end = cell[columns.last + 1]; i < end; ++i) {
            if (sorted_[i].walker != &self) visit(sorted_[i]);
        }
    }

    /// How far `at` lies outside a cell of the sorted floor along one axis, where the cells begin at `first` and
    /// number `count`; the edge cells hold whoever stands beyond them.
    static float Outside(float at, int cell, int first, int count) {
        const float low = static_cast<float>(first + cell) * kCell;
        if (cell > 0 && at < low) return low - at;
        const float high = low + kCell;
        return cell + 1 < count && at > high ? at - high : 0;
    }

    /// Along the row, by column, those who lie within `near()` of `at`, each cell in the order in which its walkers
    /// joined; a cell that lies beyond is passed over whole.
    template <class F, class Near>
    void VisitNear(Vec2 at, int row, Span columns, const Walker& self, F&& visit, Near&& near) {
        // A ring's side beyond the edge of the sorted floor holds no cells.
        if (columns.first > columns.last) return;
        // While `near()` bounds nothing, the row is visited whole, as it comes.
        if (const Vec2 most = near(); std::isinf(most.x) && std::isinf(most.y)) return Visit(row, columns, self, visit);
        const float down = Outside(at.y, row, firstRow_, rows_);
        const int* cell = starts_.data() + row * columns_;
        for (int column = columns.first; column <= columns.last; ++column) {
            if (cell[column] == cell[column + 1]) continue;
            Vec2 most = near();
            // What lies beyond stays so as `near()` shrinks: the rest of the row, or on its far side.
            if (down > most.y) return;
            if (Outside(at.x, column, firstColumn_, columns_) > most.x) {
                if (static_cast<float>(firstColumn_ + column) * kCell > at.x) return;
                continue;
            }
            for (int i = cell[column], end = cell[column + 1]; i < end; ++i) {
                const Passer& other = sorted_[i];
                // Without a branch for each sign, as most are passed over.
                const bool beyond = (std::abs(other.at.x - at.x) > most.x) | (std::abs(other.at.y - at.y) > most.y);
                if (beyond || other.walker == &self) continue;
                visit(other);
                most = near();
            }
        }
    }

    void Sort();

    Roster<Walker> walkers_;
    /// Those in the way in the order in which they joined, and then sorted by cell.
    std::vector<Joined> joined_;
    std::vector<Passer> sorted_;
    /// Where each cell's walkers begin in `sorted_`, row by row, with the end of the last one after it.
    std::vector<int> starts_;
    int firstColumn_ = 0, firstRow_ = 0, columns_ = 0, rows_ = 0;
    int64_t sortedIn_ = -1;
    bool changed_ = true;
};

}  // namespace engine
