#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A window through which `masked` graphics show: `box`, in floor units around the node.
class SpriteMask : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Box box;
};

}  // namespace engine
