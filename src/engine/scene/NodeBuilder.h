#pragma once

#include <vector>

#include "engine/core/Xml.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

/// Turns blueprints into nodes in two passes, so that attributes can name any node or component of the tree.
class NodeBuilder {
public:
    explicit NodeBuilder(const ComponentRegistry& registry) : registry_(registry) {}

    /// Gives `node`, which must not be active yet, the blueprint's attributes, components and children.
    void Build(Node& node, const XmlElement& blueprint);

    /// Lets every component built so far read its attributes.
    void Describe();

private:
    const ComponentRegistry& registry_;
    std::vector<std::pair<Component*, const XmlElement*>> undescribed_;
};

}  // namespace engine
