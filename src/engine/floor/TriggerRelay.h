#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Passes on what enters its node's trigger, for an owner whose own node has a collider to be tapped.
///
///   <TriggerRelay/>
class TriggerRelay : public Component {
public:
    Event<Collider&> onEnter;

private:
    void OnTriggerEnter(Collider& other) override { onEnter(other); }
};

}  // namespace engine
