/*
 * Turns the text of a target into nodes of the active scene, and nodes into points where a press
 * would land on them. The box functions build on one another: a node's own box is cut by the clips
 * above it, then by the screen, and what is left is probed for a point that the pointer would give
 * to that node. Results hold for the present moment, and the node pointers are not owned, so look
 * them up again after frames have run.
 */
#include "playtest/Targets.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Strings.h"
#include "engine/floor/Collider.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "shop/markers/FloorMarker.h"

namespace playtest {

using namespace engine;

namespace {

/// One step of a target: a node's name, or "@" and the class of one of its components.
bool Matches(const Node& node, std::string_view step) {
    if (!step.starts_with('@')) return node.Name() == step;
    // Targets are looked for in every frame of a wait, and spelling out a type's name is slow.
    static std::unordered_map<const std::type_info*, std::string> names;
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        // typeid of a reference gives the component's actual class, so "@" with the name of a base
        // class does not match.
        const Component& held = *component;
        const auto [name, isNew] = names.try_emplace(&typeid(held));
        if (isNew) name->second = TypeName(typeid(held));
        return name->second == step.substr(1);
    });
}

// Compares from the last step upwards, one parent per step: "Panel/Close" needs Panel to be the
// direct parent of Close. Running out of parents is no match.
bool EndsWith(const Node* node, const std::vector<std::string>& steps) {
    for (auto step = steps.rbegin(); step != steps.rend(); ++step, node = node->Parent()) {
        if (!node || !Matches(*node, *step)) return false;
    }
    return true;
}

bool Reacts(const Node& node) {
    const auto* collider = node.Get<Collider>();
    // A collider settles the matter alone: when it is disabled or a trigger, a control on the same
    // node does not count.
    if (collider) return collider->IsEnabled() && !collider->IsTrigger();
    // A bubble over the floor answers taps itself.
    return node.Get<Control>() || (node.Get<FloorMarker>() && node.Get<Graphic>());
}

}  // namespace

std::vector<Node*> FindTargets(std::string_view target) {
    std::optional<size_t> index;
    if (const size_t colon = target.rfind(':'); colon != std::string_view::npos) {
        // Counts from 0, so "Row:2" is the third match. A negative number turns into a huge index
        // and finds nothing.
        index = static_cast<size_t>(ParseInt(target.substr(colon + 1)));
        target = target.substr(0, colon);
    }
    const std::vector<std::string> steps = Split(target, "/");
    std::vector<Node*> found;
    World::Get().Root().ForEachActive([&](Node& node) {
        if (EndsWith(&node, steps)) found.push_back(&node);
    });
    if (!index) return found;
    // Too few matches give an empty list and no fault, so a wait can go on until the third row
    // appears.
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>{};
}

Node& RequireTarget(std::string_view target) {
    const std::vector<Node*> found = FindTargets(target);
    if (found.empty()) throw std::runtime_error(fmt::format("nothing active matches {}", target));
    return *found.front();
}

// The order matters: a label inside a button leads to the button before its own graphic is
// considered, and nodes below are searched last. When nothing fits, the node itself is returned,
// so the result is no promise that it reacts.
Node& ReceiverOf(Node& node) {
    if (Reacts(node)) return node;
    if (const Control* control = node.GetInParents<Control>()) return control->node();
    if (const auto* graphic = node.Get<Graphic>(); graphic && graphic->takesPresses) return node;
    Node* held = nullptr;
    node.ForEachActive([&](Node& below) {
        // The walk goes on after a find, so the check on `held` keeps the first in tree order.
        if (!held && Reacts(below)) held = &below;
    });
    return held ? *held : node;
}

Box BoxOf(const Node& node) {
    Box box;
    if (const auto* rect = node.Get<Rect>()) box = rect->LocalBox();
    // Replaces the rectangle when a node has both.
    if (const auto* collider = node.Get<Collider>()) box = Box::Around(collider->offset, collider->size);
    return Canvas::ToCanvas(node) * box;
}

namespace {

// Boxes that do not meet give a negative size: 0 to 10 within 20 to 30 becomes 20 to 10. Callers
// must test the size before using the box.
Box Within(const Box& box, const Box& clip) { return {glm::max(box.min, clip.min), glm::min(box.max, clip.max)}; }

}  // namespace

Box ClippedBoxOf(const Node& node) {
    Box box = BoxOf(node);
    // Starts at the parent, so a node's own clip does not cut its own box.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->Get<Clip>()) box = Within(box, BoxOf(*above));
    }
    return box;
}

std::optional<Box> VisibleBoxOf(const Node& node) {
    const Box box = Within(ClippedBoxOf(node), Screen::Canvas());
    return box.Size().x > 0 && box.Size().y > 0 ? std::optional(box) : std::nullopt;
}

std::optional<Vec2> PressPointOf(const Node& receiver) {
    const std::optional<Box> box = VisibleBoxOf(receiver);
    if (!box) return std::nullopt;
    // Shares of the visible box, middle first. For a width of 100, x is tried at 50, 30, 70, 10
    // and 90 in the middle row, then in the other rows. If something else takes the press at all
    // 25 points the node counts as unreachable, even if a sliver between them is free.
    constexpr float kShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = box->min + box->Size() * Vec2{x, y};
            if (Pointer::TargetAt(point).node == &receiver) return point;
        }
    }
    return std::nullopt;
}

std::vector<Node*> ReactingNodes() {
    std::vector<Node*> reacting;
    World::Get().Root().ForEachActive([&](Node& node) {
        if (Reacts(node)) reacting.push_back(&node);
    });
    return reacting;
}

std::vector<Reachable> ReachableTargets() {
    std::vector<Reachable> reachable;
    for (Node* node : ReactingNodes()) {
        if (const std::optional<Vec2> point = PressPointOf(*node)) reachable.push_back({node, *point});
    }
    return reachable;
}

}  // namespace playtest
