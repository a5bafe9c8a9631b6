/*
 * Holds the enabled canvases sorted from back to front and runs layout, drawing and hit testing
 * over them. `Settle` fits the canvases to the screen and empties the queue of changed layouts.
 * Drawing goes down each tree, parents first, while the search for a pressed widget goes the
 * opposite way, so that it meets what was painted last first. `IsDrawnBefore` answers by that same
 * paint order.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

/// How far badges and shadows may stick out of a list's entry.
constexpr float kEntryOverhang = 32;

Widget* AsWidget(const std::unique_ptr<Component>& component) { return dynamic_cast<Widget*>(component.get()); }

// An entry without a `Rect` always counts as visible. Whatever reaches further out of an entry
// than the overhang disappears together with it.
bool IsEntryHidden(const DrawList& list, const Node& entry, const Affine& toCanvas) {
    const auto* rect = entry.Get<Rect>();
    if (!rect) return false;
    const Box box = rect->LocalBox();
    return !list.CanShow(toCanvas * Box{box.min - kEntryOverhang, box.max + kEntryOverhang});
}

/// `widgets` holds those of the nodes above, and gets this node's on top while its branch is drawn.
void DrawBranch(DrawList& list, const Node& node, const Affine& toCanvas, Color tint,
                std::vector<const Widget*>& widgets) {
    const size_t first = widgets.size();
    const Widget* clip = nullptr;
    bool isList = false;
    for (const auto& component : node.Components()) {
        const Widget* widget = AsWidget(component);
        if (!widget) continue;
        widgets.push_back(widget);
        // Tints of all widgets on the node are multiplied before anything is drawn, so they colour
        // one another and the whole branch, whatever the order of the components.
        tint = tint * widget->BranchTint();
        if (IsExactly<Clip>(*widget)) clip = widget;
        isList = isList || dynamic_cast<const Layout*>(widget);
    }
    // A fully transparent branch is skipped whole, children included.
    if (tint.a > 0) {
        for (size_t i = first; i < widgets.size(); ++i) widgets[i]->Draw(list, toCanvas, tint);

        // Pushed after the node's own widgets are drawn, so only its children are cut. Each push
        // needs the pop below.
        if (clip) list.PushClip(toCanvas * clip->rect().LocalBox());
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            const Node& child = node.Child(i);
            if (!child.IsActive()) continue;
            const Affine childToCanvas = toCanvas * child.ToParent();
            if (!isList || !IsEntryHidden(list, child, childToCanvas))
                DrawBranch(list, child, childToCanvas, tint, widgets);
        }
        if (clip) list.PopClip();
    }
    // Hands the shared vector back as the caller left it.
    widgets.resize(first);
}

/// `point` is `canvasPoint` in the node's own space.
Node* FindInBranch(Node& node, Vec2 point, Vec2 canvasPoint) {
    // With a scale of zero the inverse that produced `point` is meaningless, so the node is turned
    // away before `point` is used.
    if (node.Scale().x == 0 || node.Scale().y == 0) return nullptr;
    const auto* group = node.Get<WidgetGroup>();
    if (group && group->presses == WidgetGroup::Presses::Ignore) return nullptr;
    const auto* rect = node.Get<Rect>();
    const bool isInside = rect && rect->LocalBox().Contains(point);
    // Without a `Clip`, children are still searched when the point lies outside this node, as they
    // may stick out of it.
    if (!isInside && node.Get<Clip>()) return nullptr;

    // Later siblings are painted over earlier ones and children over their parent, so the last
    // child is asked first and the node itself at the end.
    for (size_t i = node.ChildCount(); i-- > 0;) {
        Node& child = node.Child(i);
        if (!child.IsActive()) continue;
        if (Node* found = FindInBranch(child, child.ToParent().Inverse() * point, canvasPoint)) return found;
    }
    const auto takesPress = [&](const auto& component) {
        const Widget* widget = AsWidget(component);
        return widget && widget->TakesPress(canvasPoint);
    };
    return isInside && std::ranges::any_of(node.Components(), takesPress) ? &node : nullptr;
}

}  // namespace

void Interface::Settle() {
    const Vec2 size = Screen::Canvas().Size();
    // Stores the new size and compares the old one. This runs before the layouts are arranged, so
    // that they see the new screen.
    if (std::exchange(screenSize_, size) != size) {
        for (Canvas* canvas : canvases_) canvas->FitScreen();
    }
    // Arranging one layout may queue those above and below it.
    while (!unsettled_.empty()) {
        // Taken off the queue before arranging, which may add to it. The reference is empty if the
        // layout has gone in the meantime.
        const Ref<Layout> layout = unsettled_.back();
        unsettled_.pop_back();
        if (layout) layout->Arrange();
    }
}

void Interface::Draw(DrawList& list) const {
    for (const Canvas* canvas : canvases_)
        DrawBranch(list, canvas->node(), Canvas::ToCanvas(canvas->node()), {}, drawnWidgets_);
}

Node* Interface::WidgetAt(Vec2 canvasPoint) const {
    for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
        Node& root = (*canvas)->node();
        if (Node* found = FindInBranch(root, Canvas::ToCanvas(root).Inverse() * canvasPoint, canvasPoint)) return found;
    }
    return nullptr;
}

bool Interface::IsDrawnBefore(const Node& a, const Node& b) const {
    // Each node's way down from its root, and the place of its canvas among the canvases, or -1 on the floor.
    const auto trace = [this](const Node& node) {
        std::vector<const Node*> way;
        for (const Node* at = &node; at; at = at->Parent()) way.insert(way.begin(), at);
        // Searches upwards from the node for the nearest canvas that is registered; a disabled one
        // is passed over.
        for (auto step = way.rbegin(); step != way.rend(); ++step) {
            const auto found = std::ranges::find(canvases_, (*step)->Get<Canvas>());
            if ((*step)->Get<Canvas>() && found != canvases_.end()) return std::pair(found - canvases_.begin(), way);
        }
        return std::pair(std::ptrdiff_t{-1}, way);
    };
    const auto [canvasA, wayA] = trace(a);
    const auto [canvasB, wayB] = trace(b);
    // Two nodes without a canvas both have -1, and the comparison gives false.
    if (canvasA != canvasB || canvasA < 0) return canvasA < canvasB;
    // A parent is drawn before its children, and a child before its later siblings.
    const auto [stepA, stepB] = std::ranges::mismatch(wayA, wayB);
    // If A's way ends first, A is an ancestor of B and painted before it; if both end together
    // they are the same node.
    if (stepA == wayA.end()) return stepB != wayB.end();
    if (stepB == wayB.end()) return false;
    // Within one canvas both ways share their beginning, so the first nodes that differ are
    // siblings.
    return (*stepA)->SiblingIndex() < (*stepB)->SiblingIndex();
}

void Interface::Add(Canvas& canvas) {
    const auto depth = [](const Canvas* of) { return std::tuple(of->space_, of->order_, of->Serial()); };
    // Sorted by space, then order, then serial: an order of 3 goes between 0 and 5 in the same
    // space, and after an equal order with a lower serial. The place is chosen only here, so a
    // later change of order does not move the canvas.
    canvases_.insert(std::ranges::upper_bound(canvases_, depth(&canvas), {}, depth), &canvas);
}

void Interface::Queue(Layout& layout) { unsettled_.emplace_back(layout); }

}  // namespace engine
