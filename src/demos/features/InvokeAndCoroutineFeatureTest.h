#pragma once

#include "engine/scene/Component.h"

/// Shows that timed calls of one name add up, and that a stopped routine never goes on.
class InvokeAndCoroutineFeatureTest : public engine::Component {
public:
    void invoke();
    engine::Routine coroutine1();

private:
    void Start() override;
};
