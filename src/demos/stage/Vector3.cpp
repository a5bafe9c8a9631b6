#include "demos/stage/Vector3.h"

#include <fmt/core.h>

#include "engine/scene/Node.h"

std::string VectorText(Vector3 vector) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z); }

Vector3 PositionOf(const engine::Node& node) { return {node.LocalPosition(), node.Z() - node.Parent()->Z()}; }

void SetPosition(engine::Node& node, Vector3 position) {
    node.SetLocalPosition({position.x, position.y});
    node.SetZ(node.Parent()->Z() + position.z);
}
