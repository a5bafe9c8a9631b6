#pragma once

#include <glm/ext/vector_float3.hpp>
#include <string>

namespace engine {
class Node;
}

/// Only the demos think in three dimensions. The third is a node's depth, which grows away from the viewer.
using Vector3 = glm::vec3;

/// "(1.0, 1.1, 1.5)"
std::string VectorText(Vector3 vector);

// Relative to the node's parent.
Vector3 PositionOf(const engine::Node& node);
void SetPosition(engine::Node& node, Vector3 position);
