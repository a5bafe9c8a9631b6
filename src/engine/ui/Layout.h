#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

/// Places the active children that have a `Rect` by setting their anchor points, so a child's own position is an
/// offset from its place. It runs after a change, before the next press or drawing.
///
///   spacing  between children (a grid takes "x y")      padding  "left top right bottom" or one number
///   align    where the children gather, by an anchor's nine names: Center for a row, Top for the others
///   fit      None (default), Width, Height, Both: the rectangle takes the size of its content
///
/// A child that stretches across a row or column (anchor="FillX" in a column) keeps doing so.
class Layout : public Widget {
public:
    enum class Fit { None, Width, Height, Both };

    /// Asks for a new arrangement.
    void Invalidate();
    /// Arranges every layout that has asked, for code that needs places and sizes in the frame of a change.
    static void Settle();

    /// The rectangle within the padding.
    Box InnerBox() const;
    Vec2 Spacing() const { return spacing_; }
    /// Left, top, right, bottom.
    Vec4 Padding() const { return padding_; }
    /// `size` with the measures that `fit` names taken from `content`.
    static Vec2 Fitted(Fit fit, Vec2 size, Vec2 content);
    /// The layout on `node`, or null. Every kind is final and named here, as each rectangle asks this of its parent
    /// when it is switched on, where a cast through each of the parent's components took a tenth of the opening of a
    /// list of thousands.
    static Layout* Of(const Node& node);

    void Describe(Fields& fields) override;
    void OnResized() override { Invalidate(); }

protected:
    explicit Layout(Vec2 align) : align_(align) {}

    /// How many children go side by side, given the room for them.
    virtual size_t Columns(size_t count, float width) const = 0;
    /// The room that a child is given.
    virtual Vec2 CellOf(const Rect& child) const { return child.Size(); }

    Vec2 spacing_{};
    std::vector<Rect*> entries_;  // Only valid while arranging.

private:
    friend class Interface;

    void OnEnable() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }
    void Arrange();

    Vec4 padding_{};
    Vec2 align_;
    Fit fit_ = Fit::None;
    bool isQueued_ = false;
};

/// Left to right.
class Row final : public Layout {
public:
    Row() : Layout({0.5f, 0.5f}) {}

private:
    size_t Columns(size_t count, float) const override { return count; }
};

/// Top to bottom.
class Column final : public Layout {
public:
    Column() : Layout({0.5f, 1}) {}

private:
    size_t Columns(size_t, float) const override { return 1; }
};

/// Rows of equal cells, filled from the left.
///
///   columns  as many as fit by default      cell  "width height"; the first child's size by default
class Grid final : public Layout {
public:
    Grid() : Layout({0.5f, 1}) {}

    void Describe(Fields& fields) override;
    /// The cell that the file gives, or zero when the first child decides it.
    Vec2 Cell() const { return cell_; }
    /// The height, up to `room`, of a holder `around` taller than the view of a list of this grid, at which the view
    /// shows whole rows and no sliver of the next; one row at the least. None while the first child decides the cell
    /// and there is none.
    std::optional<float> WholeRowsHeight(float around, float room) const;
    /// How many cells go side by side in `width`, for a grid whose file gives the cell.
    size_t ColumnsIn(float width) const;

private:
    size_t Columns(size_t count, float width) const override;
    Vec2 CellOf(const Rect& child) const override;

    int columns_ = 0;
    Vec2 cell_{};
};

}  // namespace engine
