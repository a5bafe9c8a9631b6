#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <vector>

#include "demos/stage/Vector3.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/gfx/Picture.h"

/// A block that can be turned in space, seen from the front without perspective. Its depth shifts its sorting order.
///
///   picture  of a face      colors  three, one for each pair of faces      size  of an edge, in floor units
///   tilt     the degrees by which it starts turned about the x and y axes
class Cube : public engine::FloorGraphic {
public:
    /// Turns about one of its own axes.
    void Rotate(Vector3 axis, float degrees);
    /// Moves and turns about a line through `center`, both in the space of the node's parent.
    void RotateAround(Vector3 center, Vector3 axis, float degrees);

    engine::Box Bounds() const override;
    void Draw(engine::DrawList& list, const engine::Affine& toCanvas) const override;

private:
    void Describe(engine::Fields& fields) override;
    void LateUpdate() override;

    glm::quat rotation_{1, 0, 0, 0};
    const engine::Picture* picture_ = nullptr;
    std::vector<engine::Color> colors_;
    float size_ = 1;
    int orderAtZeroDepth_ = 0;
};
