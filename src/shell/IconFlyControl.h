#pragma once

#include <string_view>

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

    /// How an icon goes: it waits, flies for `seconds`, along a curve or straight, and may sound when it is there.
    struct Flight {
        float wait = 0;
        float seconds = 0;
        bool curved = false;
        /// None when empty.
        std::string_view arrivalSound;
    };

    /// A point scattered around `center`, in canvas pixels, by up to `units` floor units.
    static engine::Vec2 Scatter(engine::Vec2 center, int units);

    /// An icon at the canvas point `at` under `layer`, waiting for its picture and its flight.
    static IconFlyControl& Place(engine::Node& layer, engine::Vec2 at);

    /// Takes the currency's picture and sets off as rewards do: after a moment, along a curve, with a sound at the end.
    void SetData(ResType currency, engine::Vec2 targetPos, int index);
    /// Flies to the canvas point `to`, and is gone there.
    void FlyTo(engine::Vec2 to, const Flight& flight);

    engine::Image& GetIcon() const { return *Icon; }

private:
    void Awake() override;

    engine::Ref<engine::Image> Icon;
};

}  // namespace Varnik
