#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Hands a mouse, finger or key event on to `Input`. `density` is window pixels to one of the mouse's units.
void FeedInput(const SDL_Event& event, Vec2 density);

}  // namespace engine
