#pragma once

#include "engine/scene/Prefab.h"
#include "shell/widgets/Phrase.h"

namespace Varnik {

/// How a floating text goes: it waits, rises over `seconds` and is gone.
struct Rise {
    float delay = 0;
    float seconds = 0;
    /// In the layer's local units.
    float height = 50;
    /// Moved sideways, where it starts by an edge, as far as its words need to be read whole.
    bool wholeOnScreen = false;
};

/// A text made from `prefab`, which has a `Multilingual`, under `layer` (a canvas of the screen or of the floor) where
/// the canvas point `at` is seen. It rises as `rise` says and then destroys itself.
void ShowRisingText(const engine::Prefab& prefab, engine::Node& layer, Phrase text, engine::Vec2 at, const Rise& rise);

}  // namespace Varnik
