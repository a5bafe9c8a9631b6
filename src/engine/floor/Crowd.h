#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Roster.h"
#include "engine/scene/Component.h"

namespace engine {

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

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A walker where it stood, and how it went, when the crowd was last sorted.
struct Passer {
    const Walker* walker;
    Vec2 at, velocity;
};

/// Everyone on foot who is in the way, sorted into square cells once a frame, so that a walker finds those near it
/// without looking at all of them. What is known of each stays as it was at the sorting, at most a step behind.
class Crowd {
public:
    /// Visits every walker but `self` who is in the way and stands in `box`.
    template <class F>
    void ForEachIn(const Box& box, const Walker& self, F&& visit) {
        Sort();
        const int left = CellOf(box.min.x), right = CellOf(box.max.x);
        for (int row = CellOf(box.min.y); row <= CellOf(box.max.y); ++row) {
            VisitCells(row, left, right, self, [&](const Passer& other) {
                if (box.Contains(other.at)) visit(other);
            });
        }
    }

    /// Visits the walkers but `self` who are in the way, ring of cells by ring outwards from `at`, for as long as
    /// someone further out could lie nearer on both axes than `reach()`, which may shrink as they are met.
    template <class F, class Reach>
    void ForEachOutwards(Vec2 at, const Walker& self, F&& visit, Reach&& reach) {
        Sort();
        const int column = CellOf(at.x), row = CellOf(at.y);
        for (int ring = 0;; ++ring) {
            if (static_cast<float>(ring - 1) * kCell > reach()) return;
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::abs(dy) == ring) {
                    VisitCells(row + dy, column - ring, column + ring, self, visit);
                } else {
                    VisitCells(row + dy, column - ring, column - ring, self, visit);
                    VisitCells(row + dy, column + ring, column + ring, self, visit);
                }
            }
        }
    }

private:
    friend class Walker;

    struct Entry {
        int64_t cell;
        int arrival;
        Passer passer;
    };

    static constexpr float kCell = 2;

    static int CellOf(float coordinate) { return static_cast<int>(std::floor(coordinate / kCell)); }
    /// Row by row, and along each row by column.
    static int64_t Key(int row, int column) { return (int64_t{row} << 32) + int64_t{column} + (int64_t{1} << 31); }

    template <class F>
    void VisitCells(int row, int left, int right, const Walker& self, F&& visit) {
        const int64_t last = Key(row, right);
        auto entry = std::ranges::lower_bound(cells_, Key(row, left), {}, &Entry::cell);
        for (; entry != cells_.end() && entry->cell <= last; ++entry) {
            if (entry->passer.walker != &self) visit(entry->passer);
        }
    }

    void Sort();

    Roster<Walker> walkers_;
    std::vector<Entry> cells_;
    int64_t sortedIn_ = -1;
    bool changed_ = true;
};

}  // namespace engine
