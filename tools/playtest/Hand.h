#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "playtest/Driver.h"

namespace playtest {

/// A player's hand. Each gesture is made of real input events and runs the frames that it takes.
/// Points are canvas pixels.
class Hand {
public:
    explicit Hand(Driver& driver) : driver_(driver) {}

    void TapAt(engine::Vec2 point);
    /// Lets the windows settle, drags the node into view and taps it. Throws when something else would take the press.
    void Tap(engine::Node& node);
    /// The same without the tap: answers where to press, or nothing when the node cannot be reached.
    std::optional<engine::Vec2> Reach(engine::Node& node);

    /// Comes to rest before it lets go, so that nothing is flung.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Spreads two fingers by that much; negative brings them together.
    void Pinch(float distance);
    void Wheel(float steps);
    void Press(engine::Key key);
    void Type(std::string_view text);

private:
    void LetWindowsSettle();
    // These answer false when they could not bring the node any nearer.
    bool DragListTowards(const engine::Node& node);
    bool DragFloorTowards(const engine::Node& node);

    Driver& driver_;
};

}  // namespace playtest
