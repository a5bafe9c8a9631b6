/*
 * Paints one frame of the floor through the main camera. Draw fills the canvas with the
 * background, gathers the graphics that can show, sorts them and hands each to DrawItem. The sort
 * moves small keys that refer to `items_` by index, so `items_` must keep its order until the last
 * one is drawn.
 */
#include "engine/floor/Floor.h"

#include <algorithm>

#include "engine/floor/Camera.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/floor/SortingGroup.h"
#include "engine/floor/SpriteMask.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Screen.h"

namespace engine {
namespace {

int Depth(const Node* node) { return node ? 1 + Depth(node->Parent()) : 0; }

/// For two different nodes of one tree.
bool ComesFirstInTree(const Node* a, const Node* b) {
    const int deeper = Depth(a) - Depth(b);
    for (int i = 0; i < deeper; ++i) a = a->Parent();
    for (int i = 0; i > deeper; --i) b = b->Parent();
    // Now level, the two can only meet if one was the other's ancestor, which goes first: with `a`
    // at depth 2 and `b` at 4, `deeper` is -2 and the answer is true.
    if (a == b) return deeper < 0;
    while (a->Parent() != b->Parent()) {
        a = a->Parent();
        b = b->Parent();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

}  // namespace

void Floor::Draw(DrawList& list) {
    if (!Camera::Main) return;
    list.Fill(Screen::Canvas(), {}, Camera::Main->background);
    const Affine floorToCanvas = Camera::Main->FloorToCanvas();

    items_.clear();
    places_.clear();
    graphics.ForEach([&](const FloorGraphic& graphic) {
        if (!graphic.visible || graphic.color.a <= 0) return;
        const Affine toFloor = graphic.node().ToWorld();
        const Affine toCanvas = FloorGraphic::ToCanvas(floorToCanvas, toFloor);
        if (!list.CanShow(toCanvas * graphic.Bounds())) return;

        const SortingGroup* group = GroupOf(graphic.node());
        // Members of a group all take its order, height and serial, so they tie on these and
        // IsBefore falls back on the tree.
        places_.push_back(group ? Place{group->order, group->node().Position().y, group->Serial(), items_.size()}
                                : Place{graphic.order, toFloor.origin.y, graphic.Serial(), items_.size()});
        items_.push_back({&graphic, toCanvas});
    });

    std::sort(places_.begin(), places_.end(), [this](const Place& a, const Place& b) { return IsBefore(a, b); });
    for (const Place& place : places_) DrawItem(list, items_[place.item], floorToCanvas);
}

const SortingGroup* Floor::GroupOf(const Node& node) const {
    if (groups.empty()) return nullptr;
    const SortingGroup* outermost = nullptr;
    // Climbs on to the root rather than stopping at the first find, so an outer group overrides
    // those nested in it.
    for (const Node* at = &node; at; at = at->Parent()) {
        const auto found = groups.find(at);
        if (found != groups.end()) outermost = found->second;
    }
    return outermost;
}

bool Floor::IsBefore(const Place& a, const Place& b) const {
    if (a.order != b.order) return a.order < b.order;
    // The higher node lies further back and is painted first: 5 before 3.
    if (a.height != b.height) return a.height > b.height;
    if (a.serial != b.serial) return a.serial < b.serial;
    // Both are in one group.
    const FloorGraphic &first = *items_[a.item].graphic, &second = *items_[b.item].graphic;
    if (&first.node() == &second.node()) return first.Serial() < second.Serial();
    return ComesFirstInTree(&first.node(), &second.node());
}

void Floor::DrawItem(DrawList& list, const Item& item, const Affine& floorToCanvas) const {
    if (!item.graphic->masked) {
        item.graphic->Draw(list, item.toCanvas);
        return;
    }
    // Drawn once for each mask window it overlaps, clipped to that window; with none it does not
    // show.
    for (const SpriteMask* mask : masks) {
        const Box window = (floorToCanvas * mask->node().ToWorld()) * mask->box;
        if (!window.Overlaps(item.toCanvas * item.graphic->Bounds())) continue;
        list.PushClip(window);
        item.graphic->Draw(list, item.toCanvas);
        list.PopClip();
    }
}

}  // namespace engine
