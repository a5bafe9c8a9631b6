#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

struct XmlElement;

/// A template of a node with its components and children, such as "Prefabs/UI/HairItem". Cheap to copy.
class Prefab {
public:
    Prefab() = default;
    /// Empty when there is no such file.
    explicit Prefab(std::string_view path);

    explicit operator bool() const { return blueprint_ != nullptr; }

    /// Makes a copy at the top of the scene, wakes it, and then moves it under `parent`, if one is given.
    /// Answers its root node, or that node's `T`.
    template <class T = Node>
    T& Instantiate(Node* parent = nullptr) const {
        return Build(parent).Require<T>();
    }

    template <class T = Node>
    T& Instantiate(Node& parent) const {
        return Instantiate<T>(&parent);
    }

    /// An attribute of one of the root's components as the file gives it, without making a copy.
    const std::string& Attribute(std::string_view component, std::string_view attribute) const;

private:
    const XmlElement& Blueprint() const;
    Node& Build(Node* parent) const;

    const XmlElement* blueprint_ = nullptr;
};

}  // namespace engine
