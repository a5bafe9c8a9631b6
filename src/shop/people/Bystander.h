#pragma once

#include "engine/floor/Crowd.h"

namespace engine {
class Rig;
}

/// Someone who stands where the scene puts them and never walks, as the clowns of a big promotion do: walkers step
/// round them as round anyone who stands, for as long as their figure shows.
class Bystander final : public engine::Walker {
public:
    engine::Vec2 Velocity() const override { return {}; }
    bool InTheWay() const override;
    engine::Vec2 ElbowRoom() const override { return elbowRoom; }

private:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// How close others' feet may come, sideways and in depth, as with anyone on foot.
    engine::Vec2 elbowRoom{0.6f, 0.25f};
    engine::Ref<const engine::Rig> figure;
};
