/*
 * Gives out copies of a node template and peeks at its attributes. A prefab only points at its
 * blueprint, and each use goes through `Blueprint`, which throws on an empty one.
 */
#include "engine/scene/Prefab.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Xml.h"
#include "engine/scene/Blueprints.h"
#include "engine/scene/World.h"

namespace engine {

Prefab::Prefab(std::string_view path) : blueprint_(World::Get().GetBlueprints().FindTemplate(path)) {}

const XmlElement& Prefab::Blueprint() const {
    if (!blueprint_) throw std::logic_error("used a template that is not set or does not exist");
    return *blueprint_;
}

Node& Prefab::Build(Node* parent) const {
    Node& node = World::Get().Instantiate(Blueprint());
    // The copy has woken at the top of the scene by now, so its awake components hear of this
    // move.
    if (parent) node.SetParent(*parent);
    return node;
}

const std::string& Prefab::Attribute(std::string_view component, std::string_view attribute) const {
    const XmlElement& root = Blueprint();
    // Looks only at the root's direct children and takes the first match.
    const auto found = std::ranges::find(root.children, component, &XmlElement::name);
    if (found == root.children.end()) root.source.Fail(fmt::format("the template needs a <{}>", component));
    return found->Require(attribute);
}

}  // namespace engine
