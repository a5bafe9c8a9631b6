#pragma once

#include "engine/scene/Component.h"

/// Makes the button on its node lead to the developer scene.
class RunGame : public engine::Component {
    void Awake() override;
};
