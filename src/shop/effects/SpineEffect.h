/*
 * Wraps a rig and the name of its animation as an effect.
 */
#pragma once

#include <string>

#include "engine/rig/Rig.h"

/// A small animated effect on the floor.
class SpineEffect : public engine::Component {
public:
    void PlayOnceThenDelete();
    void Loop();
    // The node stays alive, so `Loop` can show it again.
    void StopAndHide() { node().SetActive(false); }

private:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Rig> spineEffect;
    std::string effectName = "animation";
};
