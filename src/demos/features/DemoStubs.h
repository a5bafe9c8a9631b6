/*
 * Declares components that can sit on a node without effect, and constant direction vectors.
 * Nothing here keeps state.
 */
#pragma once

#include <numbers>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

// Starting points for experiments. They do nothing, on purpose.

class ChangeSkinPart : public engine::Component {};

class ExpressionTreeTest : public engine::Component {};

class MessageBrokerTestSub : public engine::Component {};

class MessageBrokerTestPub : public engine::Component {
    // Asks for the key in each update and drops the answer; the attribute keeps the compiler from
    // warning about it.
    void Update() override { [[maybe_unused]] const bool isHeld = engine::Input::IsKeyHeld(engine::Key::S); }
};

class Photo : public engine::Component {
public:
    void characherBehaviourController() {}
    void CharactergotoFacility() {}
    void CameraController() {}
    void bathtub() {}
    void Coupling() {}
};

/// The eight directions, each of length 1.
namespace SlantVector2 {

// About 0.7071. Its square is 0.5, so a diagonal's length is the root of 0.5 + 0.5, which is 1.
inline constexpr float kSlant = std::numbers::sqrt2_v<float> / 2;

inline constexpr engine::Vec2 Up{0, 1}, Down{0, -1}, Left{-1, 0}, Right{1, 0};
inline constexpr engine::Vec2 UpLeft{-kSlant, kSlant}, UpRight{kSlant, kSlant};
inline constexpr engine::Vec2 DownLeft{-kSlant, -kSlant}, DownRight{kSlant, -kSlant};

}  // namespace SlantVector2
