#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Draws the graphics of its node and of all below it together, in tree order, at its own `order` and height.
/// Of groups within groups, the outermost counts.
class SortingGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    int order = 1;
};

}  // namespace engine
