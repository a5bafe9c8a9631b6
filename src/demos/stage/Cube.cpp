#include "demos/stage/Cube.h"

#include <glm/gtc/quaternion.hpp>
#include <numbers>

#include "engine/gfx/DrawList.h"
#include "engine/scene/Fields.h"

namespace {

using engine::Vec2;

constexpr float kOrdersPerUnit = 4;
constexpr int kAxes = 3;

glm::quat Turn(Vector3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

}  // namespace

void Cube::Describe(engine::Fields& fields) {
    FloorGraphic::Describe(fields);
    orderAtZeroDepth_ = order;
    fields.Require("picture", picture_);
    fields("colors", colors_);
    colors_.resize(kAxes);
    fields("size", size_);
    Vec2 tilt{};
    fields("tilt", tilt);
    rotation_ = Turn({-1, 0, 0}, tilt.x) * Turn({0, 1, 0}, tilt.y);
}

void Cube::Rotate(Vector3 axis, float degrees) { rotation_ = glm::normalize(rotation_ * Turn(axis, degrees)); }

void Cube::RotateAround(Vector3 center, Vector3 axis, float degrees) {
    const glm::quat turn = Turn(axis, degrees);
    SetPosition(node(), center + turn * (PositionOf(node()) - center));
    rotation_ = glm::normalize(turn * rotation_);
}

void Cube::LateUpdate() { order = orderAtZeroDepth_ - static_cast<int>(std::lround(node().Z() * kOrdersPerUnit)); }

engine::Box Cube::Bounds() const {
    return engine::Box::Around({}, Vec2(size_ * engine::kPixelsPerUnit * std::numbers::sqrt3_v<float>));
}

void Cube::Draw(engine::DrawList& list, const engine::Affine& toCanvas) const {
    // A little more than the face, so that neighbours share one outline.
    constexpr engine::Box kFace{Vec2(-1.06f), Vec2(1.06f)};
    const glm::mat3 halfEdges = glm::mat3_cast(rotation_) * (size_ * engine::kPixelsPerUnit / 2);
    for (int axis = 0; axis < kAxes; ++axis) {
        // Of two opposite faces exactly one looks at the viewer, and those that do never overlap.
        const Vector3 middle = halfEdges[axis].z < 0 ? halfEdges[axis] : -halfEdges[axis];
        const engine::Affine face{Vec2(halfEdges[(axis + 1) % kAxes]), Vec2(halfEdges[(axis + 2) % kAxes]),
                                  Vec2(middle)};
        list.DrawStretched(*picture_, kFace, toCanvas * face, colors_[axis] * color);
    }
}
