#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Varnik {

/// One coin or heart on its way to the HUD.
class IconFlyControl : public engine::Component {
public:
    /// Numbered as the currency codes, and named as their pictures in the `Resource` table.
    enum class ResType { Silver, Gold, Prestige };

    /// A point scattered around `center`, in canvas pixels, by up to `units` floor units.
    static engine::Vec2 Scatter(engine::Vec2 center, int units);

    /// Takes the currency's picture and sets off.
    void SetData(ResType currency, engine::Vec2 targetPos, int index);

private:
    void Awake() override;
    void Fly();
    void Arrive();

    ResType type = ResType::Silver;
    engine::Vec2 TargetPos{};
    engine::Ref<engine::Image> Icon;
};

}  // namespace Varnik
