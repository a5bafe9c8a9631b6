#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

/// Where a person's face shows on the canvas at this moment.
struct Face {
    const engine::Node* who;
    engine::Box box;
};

/// The faces of everyone on the floor who is seen, by the rig slot `slot`, in canvas pixels. Nothing without a camera.
/// With `near`, only those of people whose reach overlaps it, which spares working out the others' faces.
std::vector<Face> FacesOnCanvas(std::string_view slot, std::optional<engine::Box> near = std::nullopt);

/// Whether the node is `whole` or lies inside it.
bool IsPartOf(const engine::Node& node, const engine::Node* whole);
