/*
 * Turns anchors, pivot, margin and own size into the laid-out size and the node's anchor point.
 * Each setter stores its value and calls Resolve, which measures against the inner box of the
 * parent's layout or the nearest rectangle above. When the local box differs from the last one,
 * Resolve tells the layout, then the widgets on this node, then the rectangles below. So a change
 * runs down the tree and stops at a rectangle whose box stays the same.
 */
#include "engine/ui/Rect.h"

#include <array>

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr Box Point(float x, float y) { return {{x, y}, {x, y}}; }

constexpr std::array<std::pair<std::string_view, Box>, 16> kNamedAnchors{{
    {"Center", Point(0.5f, 0.5f)},
    {"Top", Point(0.5f, 1)},
    {"Bottom", Point(0.5f, 0)},
    {"Left", Point(0, 0.5f)},
    {"Right", Point(1, 0.5f)},
    {"TopLeft", Point(0, 1)},
    {"TopRight", Point(1, 1)},
    {"BottomLeft", Point(0, 0)},
    {"BottomRight", Point(1, 0)},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillX", {{0, 0.5f}, {1, 0.5f}}},
    {"FillY", {{0.5f, 0}, {0.5f, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
}};

// Empty text leaves `anchors` as they were, so the caller's value serves as the default. Two
// numbers make a point: "0.25 1" sets both min and max to (0.25, 1).
void ReadAnchors(Fields& fields, std::string_view name, Box& anchors) {
    std::string text;
    fields(name, text);
    if (text.empty()) return;
    for (const auto& [known, box] : kNamedAnchors) {
        if (known != text) continue;
        anchors = box;
        return;
    }
    if (Words(text).size() == 4) return fields(name, anchors);
    fields(name, anchors.min);
    anchors.max = anchors.min;
}

Box BoxAbove(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (const auto* rect = above->Get<Rect>()) return rect->LocalBox();
    }
    return {};
}

}  // namespace

Rect& Rect::Of(Node& node) {
    Rect* rect = node.Get<Rect>();
    return rect ? *rect : node.Add<Rect>();
}

void Rect::ReadPoint(Fields& fields, std::string_view name, Vec2& point) {
    Box box{point, point};
    ReadAnchors(fields, name, box);
    // A stretched name such as FillX, or four numbers with unlike corners, ends up here.
    if (box.min != box.max) fields.Fail(std::string(name) + " must be a point");
    point = box.min;
}

void Rect::Describe(Fields& fields) {
    std::optional<Vec2> size;
    ReadAnchors(fields, "anchor", anchors_);
    ReadPoint(fields, "pivot", pivot_);
    fields("margin", margin_);
    fields("loose", isLoose_);
    fields("size", size);
    size ? SetSize(*size) : Resolve();
}

void Rect::SetSize(Vec2 size) {
    ownSize_ = size;
    hasOwnSize_ = true;
    Resolve();
}

void Rect::SetAnchors(Box anchors) {
    anchors_ = anchors;
    Resolve();
}

void Rect::SetMargin(Vec4 margin) {
    margin_ = margin;
    Resolve();
}

void Rect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Resolve();
}

Box Rect::CanvasBox() const { return Canvas::ToCanvas(node()) * LocalBox(); }

void Rect::Resolve() {
    Layout* layout = node().Parent() && !isLoose_ ? Layout::Of(*node().Parent()) : nullptr;
    const Box parent = layout ? layout->InnerBox() : BoxAbove(node());
    Box span{parent.min + parent.Size() * anchors_.min, parent.min + parent.Size() * anchors_.max};
    const Vec2 lowMargin{margin_.x, margin_.w}, highMargin{margin_.z, margin_.y};
    size_ = ownSize_;
    // With a parent from x -100 to 100, FillX and margins of 10 left and 20 right, the span
    // becomes -90 to 80, the size 170 and, for a centred pivot, the anchor point -5.
    for (int axis = 0; axis < 2; ++axis) {
        if (anchors_.min[axis] == anchors_.max[axis]) continue;
        span.min[axis] += lowMargin[axis];
        span.max[axis] -= highMargin[axis];
        size_[axis] = std::max(0.0f, span.Size()[axis]);
    }
    if (!layout) node().SetAnchorPoint(span.min + span.Size() * pivot_);

    // The new box is stored before anyone is told, so a widget that sets the same size again from
    // OnResized comes back here and stops instead of looping. A new pivot alone also shifts the
    // box and is passed on.
    if (std::exchange(resolvedBox_, LocalBox()) == LocalBox()) return;
    if (layout) layout->Invalidate();
    for (size_t i = 0; i < node().Components().size(); ++i) {
        if (auto* widget = dynamic_cast<Widget*>(node().Components()[i].get())) widget->OnResized();
    }
    ResolveBelow(node());
}

void Rect::ResolveBelow(const Node& parent) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Rect* rect = parent.Child(i).Get<Rect>();
        rect ? rect->Resolve() : ResolveBelow(parent.Child(i));
    }
}

}  // namespace engine
