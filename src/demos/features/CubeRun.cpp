/*
 * Reads the node's position anew in each update, so both points keep circling a node that moves;
 * their axes slant opposite ways, which makes the orbits cross.
 */
#include "demos/features/CubeRun.h"

#include "engine/scene/Fields.h"

void CubeRun::Describe(engine::Fields& fields) {
    fields.Require("Point", Point);
    fields.Require("Point2", Point2);
}

void CubeRun::Update() {
    constexpr float kDegreesPerFrame = 1;
    const Vector3 center = PositionOf(node());
    Point->RotateAround(center, {1, 1, 0}, kDegreesPerFrame);
    Point2->RotateAround(center, {1, -1, 0}, kDegreesPerFrame);
    cube_->Rotate({0, 1, 0}, kDegreesPerFrame);
}
