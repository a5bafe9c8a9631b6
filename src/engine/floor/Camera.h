#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// The view of the floor. It looks at its node's position, as nearly as the confiner allows.
/// Attributes: viewSize, confiner, anchor, background.
class Camera : public Component {
public:
    /// The one that was switched on last.
    static inline Ref<Camera> Main;

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override { Main = this; }

    /// The middle of the view, after the confiner. A view larger than the confiner is centred on it.
    Vec2 Center() const;
    /// Canvas pixels to one floor unit.
    float PixelsPerUnit() const;

    Affine FloorToCanvas() const;
    Vec2 ToCanvas(Vec2 floorPoint) const { return FloorToCanvas() * floorPoint; }
    Vec2 ToFloor(Vec2 canvasPoint) const { return FloorToCanvas().Inverse() * canvasPoint; }

    /// Half the height, in floor units, that a canvas of the design size shows.
    float viewSize = 10;
    /// The part of the floor that the view stays within.
    std::optional<Box> confiner;
    /// Where the first view of a canvas of the design size lies within the first view of a larger canvas: from 0 0,
    /// its bottom left, to 1 1, its top right. The floor that a taller or wider window adds shows on the other side.
    /// Only the node's position at the start follows it; later moves look at what they are given.
    Vec2 anchor{0.5f, 0.5f};
    Color background{0, 0, 0, 1};
};

}  // namespace engine
