#pragma once

#include "engine/rig/Rig.h"

/// The bubble that pops up over a station while it is at work.
class ServerBubble : public engine::Component {
public:
    void Show();
    void EndShow();

private:
    void Describe(engine::Fields& fields) override;
    void Start() override { Hide(); }
    void Hide() { skeletonAnimation->node().SetActive(false); }

    engine::Ref<engine::Rig> skeletonAnimation;
};
