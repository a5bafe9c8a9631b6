/*
 * Translates one SDL event at a time into calls on `Input`, which queues them for its next frame,
 * except for the held state of keys. Mouse and finger positions come in different units; both are
 * brought to window pixels first and then to canvas points by `Screen::ToCanvas`. The caller has
 * to update `Device::windowSize` before feeding events, as `DesktopWindow::ReadEvents` does, since
 * the finger positions and its `density` are computed from it.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/Device.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Several codes may share one `Key`, as the phone's back button does with Escape.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_c, Key::C},
                                                 {SDLK_o, Key::O},
                                                 {SDLK_s, Key::S},
                                                 {SDLK_u, Key::U}};

// An unlisted key still becomes `Other`, so `WasAnyKeyPressed` notices it.
Key KeyOf(SDL_Keycode code) {
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    return Key::Other;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    const bool isDown = event.state == SDL_PRESSED;
    // Takes effect at once, while the press below waits in the queue. `IsKeyHeld` also looks at
    // the press, so a key tapped and let go between two frames is not lost.
    Input::Get().SetKeyHeld(key, isDown);
    // A held key repeats only where that helps with typing.
    const bool repeats = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    // Holding Space gives one press, as its later events have `repeat` set; holding Left gives one
    // for each event.
    if (isDown && (repeats || !event.repeat)) Input::Get().PressKey(key);
}

void FeedFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad's fingers are not on the screen; it moves the mouse instead.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: 0.5 in a window 1080 pixels wide is
    // pixel 540.
    Input::Get().SendTouch(
        {event.fingerId, Screen::ToCanvas(Vec2(event.x, event.y) * Device::Get().windowSize), phase});
}

}  // namespace

void FeedInput(const SDL_Event& event, Vec2 density) {
    Input& input = Input::Get();
    // `density` is pixels per window unit: with 800 pixels across 400 units it is 2, and a mouse
    // at x = 100 is at pixel 200.
    const auto moveMouse = [&](int x, int y) { input.MoveMouse(Screen::ToCanvas(Vec2(x, y) * density)); };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return moveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Queued ahead of the button, so that the press or release happens at the event's own
            // position even if no motion event came before it.
            moveMouse(event.button.x, event.button.y);
            return input.SetMouseButton(event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a step that smooth wheels and touch pads
            // send.
            return input.TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
            return FeedFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return FeedFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP:
            return FeedFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            // `Type` copies the text into the queue, so the event's buffer need not outlive this
            // call.
            return input.Type(event.text.text);
        // Other events are ignored here; `ReadEvents` handles `SDL_QUIT` itself.
        default:
            return;
    }
}

}  // namespace engine
