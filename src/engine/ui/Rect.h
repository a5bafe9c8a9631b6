#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A node's rectangle in the interface, in pixels. The node's position is that of its pivot, counted from its anchor.
///
///   anchor  Center (default), Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight;
///           stretched: Fill, FillX, FillY, FillTop, FillBottom, FillLeft, FillRight (along that edge);
///           or fractions of the parent, y up: "x y" or "left bottom right top"
///   pivot   one of the nine names or "x y"; Center by default, whatever the anchor
///   size    "width height"; ignored along a stretched axis. An `Image` without one takes its picture's.
///   margin  "left top right bottom" or one number; counts only along a stretched axis
///   loose   true: the parent's layout leaves it alone
///
/// Anchors lie in the nearest `Rect` above. Widgets add a `Rect` to a node that has none.
class Rect final : public Component {
public:
    /// The node's rectangle, which is added if need be.
    static Rect& Of(Node& node);

    /// Reads an attribute that holds one of the nine names, or "x y".
    static void ReadPoint(Fields& fields, std::string_view name, Vec2& point);

    /// The size as laid out.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    bool HasOwnSize() const { return hasOwnSize_; }
    bool IsLoose() const { return isLoose_; }
    /// Whether it stretches with its parent along that axis, 0 for x and 1 for y.
    bool IsStretched(int axis) const { return anchors_.min[axis] != anchors_.max[axis]; }
    void SetAnchors(Box anchors);
    /// Stretches over the parent.
    void Fill() { SetAnchors({{0, 0}, {1, 1}}); }
    Vec4 Margin() const { return margin_; }
    void SetMargin(Vec4 margin);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// The rectangle in the node's own space.
    Box LocalBox() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// Where the rectangle is on the screen, in canvas pixels.
    Box CanvasBox() const;

    void Describe(Fields& fields) override;

private:
    // Once on, a change above reaches it as the rectangle above resolves, so it needs nothing more at its start.
    void OnEnable() override { Resolve(); }
    void OnParentChanged() override { Resolve(); }

    /// Works out the size and the anchor point, and passes a change on to whatever depends on it.
    void Resolve();
    static void ResolveBelow(const Node& parent);

    Box anchors_{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot_{0.5f, 0.5f}, ownSize_{}, size_{};
    Vec4 margin_{};
    Box resolvedBox_;
    bool hasOwnSize_ = false;
    bool isLoose_ = false;
};

}  // namespace engine
