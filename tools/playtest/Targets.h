#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

// Finding nodes by name, and the places where a press would reach them. Points and boxes are canvas pixels.
namespace playtest {

/// The active nodes that "HairPanel/Close", "@DropCoin" or "@TasksItem/GetReward:2" names, in tree order.
std::vector<engine::Node*> FindTargets(std::string_view target);
/// The first of them; throws when there is none.
engine::Node& RequireTarget(std::string_view target);

/// The node that answers a tap on `node`: itself, the control that it is part of, or the one that it holds.
engine::Node& ReceiverOf(engine::Node& node);
/// The node's rectangle or collider, or else just its position.
engine::Box BoxOf(const engine::Node& node);
/// What the clips above the node leave of its box, which may reach beyond the screen.
engine::Box ClippedBoxOf(const engine::Node& node);
/// What the screen and the clips above the node leave of its box; nothing when that is hidden.
std::optional<engine::Box> VisibleBoxOf(const engine::Node& node);
/// Where a press would reach `receiver` now, as near its middle as can be.
std::optional<engine::Vec2> PressPointOf(const engine::Node& receiver);

struct Reachable {
    engine::Node* node;
    engine::Vec2 point;
};

/// Every active control, bubble and collider.
std::vector<engine::Node*> ReactingNodes();
/// Those of them that a press could reach now.
std::vector<Reachable> ReachableTargets();

}  // namespace playtest
