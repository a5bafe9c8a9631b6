#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

/// The keys that something asks about by name; `Other` stands for all the rest.
enum class Key { Escape, Backspace, Enter, Space, Tab, Delete, Left, Right, Up, Down, Home, End, C, O, S, U, Other };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, from the frame in which it lands to the frame in which it is lifted.
struct Touch {
    int64_t id = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. Positions are canvas pixels: the origin in the middle, y up.
///
/// On the phone platforms the mouse also acts as a finger, and the first finger always acts as the mouse. A press and
/// its release never fall into one frame: events that would hide an earlier one wait for the next.
class Input : public Service<Input> {
public:
    static Vec2 MousePosition() { return Get().mouse_; }
    static bool IsMouseHeld() { return Get().isHeld_; }
    static bool WasMousePressed() { return Get().wasPressed_; }
    static bool WasMouseReleased() { return Get().wasReleased_; }
    /// Wheel steps; positive is away from the player.
    static float Wheel() { return Get().wheel_; }
    /// In the order in which they landed.
    static std::span<const Touch> Touches() { return Get().touches_; }
    static bool WasKeyPressed(Key key) { return !Get().areKeysTaken && Get().keys_[static_cast<size_t>(key)]; }
    static bool WasAnyKeyPressed() { return !Get().areKeysTaken && Get().keys_.any(); }
    /// The quickest press counts as held for its frame.
    static bool IsKeyHeld(Key key) {
        return WasKeyPressed(key) || (!Get().areKeysTaken && Get().heldKeys_[static_cast<size_t>(key)]);
    }
    /// UTF-8.
    static const std::string& TypedText() { return Get().typed_; }

    // For the platform layer and the playtest driver. Events count from the next frame on.
    void MoveMouse(Vec2 position) { queue_.emplace_back(MouseMove{position}); }
    /// The left button.
    void SetMouseButton(bool down) { queue_.emplace_back(MouseButton{down}); }
    void TurnWheel(float steps) { queue_.emplace_back(WheelTurn{steps}); }
    void SendTouch(Touch touch) { queue_.emplace_back(touch); }
    void PressKey(Key key) { queue_.emplace_back(key); }
    void SetKeyHeld(Key key, bool held) { heldKeys_[static_cast<size_t>(key)] = held; }
    void Type(std::string_view text) { queue_.emplace_back(std::string(text)); }

    /// Something in front of the game has the keys.
    bool areKeysTaken = false;

    /// The frame loop's step.
    void BeginFrame();

private:
    struct MouseMove {
        Vec2 position;
    };
    struct MouseButton {
        bool down;
    };
    struct WheelTurn {
        float steps;
    };

    // Each answers false for an event that has to wait for the next frame.
    bool Apply(MouseMove move);
    bool Apply(MouseButton button);
    bool Apply(WheelTurn turn);
    bool Apply(Touch touch);
    bool Apply(Key key);
    bool Apply(const std::string& text);
    void SetHeld(bool held);

    std::vector<std::variant<MouseMove, MouseButton, WheelTurn, Touch, Key, std::string>> queue_;
    Vec2 mouse_{};
    bool isHeld_ = false, wasPressed_ = false, wasReleased_ = false;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    int64_t leadingTouch_ = 0;  // The finger that acts as the mouse, while that is held.
    std::bitset<32> keys_, heldKeys_;
    std::string typed_;
};

}  // namespace engine
