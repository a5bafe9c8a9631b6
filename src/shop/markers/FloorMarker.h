#pragma once

#include "engine/scene/Component.h"

/// A piece of interface that hangs over something on the floor and goes where it goes.
class FloorMarker : public engine::Component {
public:
    /// Floor units from what is followed.
    engine::Vec2 offset{};

protected:
    void Describe(engine::Fields& fields) override;
    /// Moves to the top of the scene's interface layer and takes its place at once.
    void Follow(engine::Node& target);
    void LateUpdate() override;
    const engine::Node* Followed() const { return followTran.Get(); }

private:
    engine::Ref<engine::Node> followTran;
};
