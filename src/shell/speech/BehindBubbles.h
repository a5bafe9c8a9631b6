#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

/// Lets a picture or text of the screen that crosses the floor, such as a coin on its way to its counter or the amount
/// of a reward, pass behind the speech bubbles, whose words are read: it is not drawn while it lies on one.
class BehindBubbles final : public engine::Component {
private:
    void Awake() override;
    void LateUpdate() override;

    engine::Ref<engine::Graphic> graphic_;
    /// Its alpha where it is drawn.
    float shownAlpha_ = 1;
};
