#pragma once

#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"
#include "shell/widgets/Phrase.h"

namespace Varnik {

class Multilingual;

/// How a floating text goes: it waits, rises over `seconds` and is gone.
struct Rise {
    float delay = 0;
    float seconds = 0;
    /// In the layer's local units.
    float height = 50;
    /// Moved sideways, where it starts by an edge, as far as its words need to be read whole.
    bool wholeOnScreen = false;
    /// Canvas boxes, in pixels, that it keeps off all the way up: where it would cross one it starts a line lower, or
    /// higher, as near as it can and whole on the screen.
    std::span<const engine::Box> keepOff;
    /// A canvas box, in pixels, between whose top and bottom it rises where it can, such as the row of a list that it
    /// was earned in: where it would leave it, it starts a line lower or higher as above. The screen by default.
    std::optional<engine::Box> within;
};

/// A text made from `prefab`, which has a `Multilingual`, under `layer` (a canvas of the screen or of the floor) where
/// the canvas point `at` is seen. It rises as `rise` says and then destroys itself.
Multilingual& ShowRisingText(const engine::Prefab& prefab, engine::Node& layer, Phrase text, engine::Vec2 at,
                             const Rise& rise);

}  // namespace Varnik
