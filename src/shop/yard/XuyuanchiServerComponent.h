#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rig;
}

/// The wishing well, beside its seat. A tap opens the prayer window, and a prize sets off its animation.
class XuyuanchiServerComponent : public engine::Component {
public:
    /// Its node, at the top of the scene.
    static constexpr std::string_view kNodeName = "xuYuanChi_Server";

    void OnTargetClick();
    void MakeAWish();

private:
    void Describe(engine::Fields& fields) override;
    void OnMessage(std::string_view name, std::string_view text) override;

    engine::Ref<engine::Rig> skAnimation;
    int groupId = 2800;
};
