#include "engine/floor/Crowd.h"

#include "engine/floor/Navigation.h"
#include "engine/scene/Node.h"
#include "engine/time/Clock.h"

namespace engine {

void Walker::OnEnable() {
    Crowd& crowd = Navigation::Get().crowd;
    crowd.walkers_.Add(*this);
    crowd.changed_ = true;
}

void Walker::OnDisable() {
    Crowd& crowd = Navigation::Get().crowd;
    crowd.walkers_.Remove(*this);
    crowd.changed_ = true;
}

void Crowd::Sort() {
    const int64_t frame = Clock::Exists() ? Clock::Frame() : 0;
    if (!changed_ && sortedIn_ == frame) return;
    sortedIn_ = frame;
    changed_ = false;

    // Walkers mostly share a parent, whose place on the floor is worked out once. Where the same walkers stand in
    // the same cells as at the last sorting, each keeps its place and only what is known of it changes.
    const Node* parent = nullptr;
    Affine parentToWorld;
    size_t count = 0;
    bool moved = false;
    walkers_.ForEach([&](const Walker& walker) {
        if (!walker.InTheWay()) return;
        const Node& node = walker.node();
        if (node.Parent() != parent) {
            parent = node.Parent();
            parentToWorld = parent ? parent->ToWorld() : Affine{};
        }
        const Vec2 at = parentToWorld * node.ToParent().origin, velocity = walker.Velocity();
        const int column = CellOf(at.x), row = CellOf(at.y);
        if (count == joined_.size()) {
            joined_.push_back({{&walker, at, velocity, walker.made_}, column, row});
            moved = true;
        } else if (Joined& before = joined_[count];
                   before.passer.walker != &walker || before.column != column || before.row != row) {
            before = {{&walker, at, velocity, walker.made_}, column, row};
            moved = true;
        } else {
            // Field by field, which spares the copy of a whole passer.
            Passer& sorted = sorted_[before.place];
            before.passer.at = sorted.at = at;
            before.passer.velocity = sorted.velocity = velocity;
        }
        ++count;
    });
    moved = moved || count < joined_.size();
    joined_.resize(count);
    if (!moved && !starts_.empty()) return;

    // The floor that they stand on, and at least one cell.
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!joined_.empty()) {
        left = right = joined_.front().column;
        bottom = top = joined_.front().row;
    }
    for (const Joined& one : joined_) {
        left = std::min(left, one.column);
        right = std::max(right, one.column);
        bottom = std::min(bottom, one.row);
        top = std::max(top, one.row);
    }
    firstColumn_ = left;
    firstRow_ = bottom;
    columns_ = static_cast<int>(std::min(int64_t{right} - left + 1, int64_t{kMostCells}));
    rows_ = static_cast<int>(std::min(int64_t{top} - bottom + 1, int64_t{kMostCells}));

    // Counted into their cells, and laid out cell after cell, keeping the order in which they joined.
    const auto cellOf = [this](const Joined& one) { return RowOf(one.row) * columns_ + ColumnOf(one.column); };
    starts_.assign(static_cast<size_t>(columns_ * rows_) + 1, 0);
    for (const Joined& one : joined_) ++starts_[cellOf(one) + 1];
    for (size_t cell = 1; cell < starts_.size(); ++cell) starts_[cell] += starts_[cell - 1];
    sorted_.resize(joined_.size());
    for (Joined& one : joined_) {
        one.place = starts_[cellOf(one)]++;
        sorted_[one.place] = one.passer;
    }
    // Each start has moved on to where the next cell begins.
    std::shift_right(starts_.begin(), starts_.end(), 1);
    starts_[0] = 0;
}

}  // namespace engine
