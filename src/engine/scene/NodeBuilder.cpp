/*
 * Builds nodes and components from XML first and lets components read their attributes later.
 * `Build` recurses in file order and queues each component with its element; `Describe` must
 * follow once the whole tree stands, since a path may lead to a node further down the file. The
 * queue holds plain pointers, so components and elements must last until then.
 */
#include "engine/scene/NodeBuilder.h"

#include <fmt/core.h>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

void ReadAttributes(Node& node, const XmlElement& blueprint) {
    std::string name = "Node";
    Vec2 position{}, scale{1, 1};
    float z = 0, rotation = 0;
    bool active = true;

    Fields fields(blueprint);
    fields("name", name);
    fields("tag", node.tag);
    fields("pos", position);
    fields("z", z);
    fields("rot", rotation);
    fields("scale", scale);
    fields("active", active);
    fields.Finish();

    node.SetName(std::move(name));
    node.SetLocalPosition(position);
    // `SetZ` takes the total depth: under a parent at 3, a new node with z 2 passes 5 and stores
    // 2.
    node.SetZ(node.Z() + z);
    node.SetRotation(rotation);
    node.SetScale(scale);
    node.SetActive(active);
}

}  // namespace

void NodeBuilder::Build(Node& node, const XmlElement& blueprint) {
    if (blueprint.name != "Node") blueprint.source.Fail(fmt::format("<{}> must be inside a <Node>", blueprint.name));
    ReadAttributes(node, blueprint);
    for (const XmlElement& child : blueprint.children) {
        if (child.name == "Node") {
            Build(node.AddChild({}), child);
            continue;
        }
        std::unique_ptr<Component> component = registry_.Make(child.name);
        if (!component) child.source.Fail(fmt::format("there is no component <{}>", child.name));
        if (!child.children.empty()) child.source.Fail(fmt::format("<{}> cannot hold elements", child.name));
        undescribed_.emplace_back(&node.Attach(std::move(component)), &child);
    }
}

void NodeBuilder::Describe() {
    // Empties the queue first, so that no component is described twice.
    for (const auto& [component, element] : std::exchange(undescribed_, {})) {
        Fields fields(*element, &component->node());
        component->Describe(fields);
        fields.Finish();
    }
}

}  // namespace engine
