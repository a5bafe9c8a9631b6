#pragma once

#include "demos/stage/Cube.h"

/// Spins the `Cube` on its node and sends two of its siblings round it, by a degree a frame.
/// Attributes: Point, Point2.
class CubeRun : public engine::Component {
    void Describe(engine::Fields& fields) override;
    void Awake() override { cube_ = node().Require<Cube>(); }
    void Update() override;

    engine::Ref<Cube> cube_, Point, Point2;
};
