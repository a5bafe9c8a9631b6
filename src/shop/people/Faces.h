#pragma once

#include <span>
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

/// Puts into `faces` the faces, by the rig slot `slot` and in canvas pixels, of those on the floor who are seen and
/// whose reach overlaps any of the boxes `near`; the others' faces are not worked out. Nothing without a camera.
void FacesOnCanvas(std::string_view slot, std::span<const engine::Box> near, std::vector<Face>& faces);

/// Whether the node is `whole` or lies inside it.
bool IsPartOf(const engine::Node& node, const engine::Node* whole);
