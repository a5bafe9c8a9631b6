/*
 * Turns queued events into the input state of one frame. `BeginFrame` clears what lasts a single
 * frame, then passes events in order to the `Apply` overloads until one answers false; that event
 * and those behind it wait for the next frame, so a quick press and release are seen in separate
 * frames. Off the desktop the mouse acts as a touch, and the leading touch moves the pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Device.h"

namespace engine {
namespace {

constexpr int64_t kMouseFinger = -1;

bool MouseIsFinger() { return Device::Get().platform != Platform::Desktop; }

}  // namespace

void Input::BeginFrame() {
    wasPressed_ = wasReleased_ = false;
    wheel_ = 0;
    keys_.reset();
    typed_.clear();
    std::erase_if(touches_, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Stationary;

    auto next = queue_.begin();
    while (next != queue_.end() && std::visit([this](const auto& event) { return Apply(event); }, *next)) ++next;
    queue_.erase(queue_.begin(), next);
}

bool Input::Apply(MouseMove move) {
    if (wasPressed_ || wasReleased_) return false;  // Those happened where the pointer is now.
    if (MouseIsFinger() && isHeld_) return Apply(Touch{kMouseFinger, move.position, TouchPhase::Moved});
    mouse_ = move.position;
    return true;
}

bool Input::Apply(MouseButton button) {
    if (wasPressed_ || wasReleased_) return false;
    if (MouseIsFinger()) return Apply(Touch{kMouseFinger, mouse_, button.down ? TouchPhase::Began : TouchPhase::Ended});
    SetHeld(button.down);
    return true;
}

bool Input::Apply(WheelTurn turn) {
    wheel_ += turn.steps;
    return true;
}

bool Input::Apply(Touch touch) {
    const auto known = std::ranges::find(touches_, touch.id, &Touch::id);
    if (known == touches_.end()) {
        if (touch.phase != TouchPhase::Began) return true;
        if (wasReleased_) return false;
        // Fingers still down when this one lifts do not inherit the pointer; a new leader needs
        // `touches_` to be empty.
        if (touches_.empty()) leadingTouch_ = touch.id;
        touches_.push_back(touch);
    } else {
        if (known->phase == TouchPhase::Began || known->IsLifted()) return false;
        if (!touch.IsLifted() && touch.position == known->position) return true;
        // The lift waits a frame, or it would overwrite a move that nobody has seen yet.
        if (touch.IsLifted() && known->phase == TouchPhase::Moved) return false;
        *known = touch;
    }
    if (touch.id == leadingTouch_) {
        mouse_ = touch.position;
        SetHeld(!touch.IsLifted());
    }
    return true;
}

bool Input::Apply(Key key) {
    // Keys and text never share a frame, which keeps their order: "a", a key, then "b" take three
    // frames.
    if (keys_[static_cast<size_t>(key)] || !typed_.empty()) return false;
    keys_.set(static_cast<size_t>(key));
    return true;
}

bool Input::Apply(const std::string& text) {
    if (keys_.any()) return false;
    typed_ += text;
    return true;
}

void Input::SetHeld(bool held) {
    if (isHeld_ == held) return;
    isHeld_ = held;
    (held ? wasPressed_ : wasReleased_) = true;
}

}  // namespace engine
