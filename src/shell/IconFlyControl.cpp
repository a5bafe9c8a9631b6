#include "shell/IconFlyControl.h"

#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Random.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"

namespace Varnik {
namespace {

constexpr float kWaitSeconds = 0.15f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

engine::Vec2 IconFlyControl::Scatter(engine::Vec2 center, int units) {
    return center + engine::Random::InUnitSphere() * (static_cast<float>(units) * engine::kPixelsPerUnit);
}

void IconFlyControl::SetData(ResType type, engine::Vec2 targetPos, int /*index*/) {
    auto& icon = node().Require<engine::Image>();
    icon.picture = DataManager::Instance->GetRes(Utils::GetNameFromEnum(type));
    icon.SetNativeSize();

    const engine::Vec2 control1 = Scatter(node().Position(), engine::Random::Int(-2, 1));
    const engine::Vec2 control2 = Scatter(targetPos, engine::Random::Int(-2, 1));
    const auto arrive = [this, type] {
        SoundManager::Instance->PlaySound(type == ResType::Gold ? "Gold" : "Silver");
        node().Destroy();
    };
    engine::tween::Bezier(node(), control1, control2, targetPos, kFlightSeconds)
        .SetDelay(kWaitSeconds)
        .OnComplete({this, arrive});
}

}  // namespace Varnik
