#pragma once

#include "engine/rig/RigSplit.h"

/// Plays two clips on two tracks of the rig on its node. Key O splits the rig's drawing and key C joins it again.
/// Attribute: renderSeparator.
class MySpinetests : public engine::Component {
public:
    /// Splits the rig at its head, from code.
    void ManualSet();
    /// Plays three clips in turn, and logs each as it ends.
    engine::Routine spineYieldInstructionTest();
    /// Walks, and logs the end of every pass from now on.
    void OnTrackCompleted();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Rig> skAnim;
    engine::Ref<engine::RigSplit> renderSeparator;
};
