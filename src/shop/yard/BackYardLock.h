#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class ZoomInZoomOut;

namespace engine {
class Sprite;
}

/// The padlocked gate. Until the back yard is bought it keeps the view out of it, and a tap offers it for sale.
class BackYardLock : public engine::Component {
public:
    /// The unlock window calls this with true once it has been paid. Empty when the yard was open from the start.
    engine::Callback<bool> CanUnlock;

private:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnPointerUp() override;

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    void SetLocked(bool locked);

    engine::Ref<engine::Sprite> sp;
    /// The weeds over the yard.
    engine::Ref<engine::Node> spineDeco;
    /// The effect in which they go, when the yard is bought.
    engine::Prefab clearing;
    engine::Ref<ZoomInZoomOut> FOVController;
    engine::Ref<engine::Node> TipsPanel;
    engine::Vec2 offSet{1, -1};
    bool isLocked = false;
};
