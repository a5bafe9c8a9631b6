#pragma once

#include <memory>

#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace engine {

/// The one place that turns a name in a scene file into a component.
class ComponentRegistry {
public:
    /// Lets scene files name each of the types by its class name.
    template <class... T>
    void Add() {
        (makers_.emplace(TypeName(typeid(T)), []() -> std::unique_ptr<Component> { return MakeComponent<T>(); }), ...);
    }

    /// Null for a name that was not added.
    std::unique_ptr<Component> Make(std::string_view name) const {
        const auto found = makers_.find(name);
        return found == makers_.end() ? nullptr : found->second();
    }

private:
    StringMap<std::unique_ptr<Component> (*)()> makers_;
};

}  // namespace engine
