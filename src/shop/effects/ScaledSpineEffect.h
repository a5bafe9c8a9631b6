#pragma once

#include "engine/rig/Rig.h"

/// An effect that plays once over a piece of furniture, shrunk to suit a small one.
class ScaledSpineEffect : public engine::Component {
public:
    void Play(const engine::FloorGraphic& target);
    void DelayPlay(const engine::FloorGraphic& target, float delay) { StartRoutine(PlayLater(target, delay)); }

private:
    void Describe(engine::Fields& fields) override;
    engine::Routine PlayLater(engine::Ref<const engine::FloorGraphic> target, float delay);

    engine::Ref<engine::Rig> effectAnim;
    /// In pixels, at its widest.
    float effectWidth = 1;
};
