#pragma once

#include "engine/rig/Rig.h"
#include "shop/stations/Service.h"

/// A seat that a rig draws, with an idle clip for each level. Its node is sent "Init" after each change of level, and
/// "OnTargetClick" when it is tapped once it has been bought.
class SpineService : public Service {
public:
    void SetLevel(int level) override;
    engine::Rig& GetMeshRenderer() const { return *skAnimation; }
    const engine::FloorGraphic& MainGraphic() const override { return GetMeshRenderer(); }

    engine::Ref<engine::Rig> skAnimation;

private:
    void Describe(engine::Fields& fields) override;
    void OnPointerUp() override;
};
