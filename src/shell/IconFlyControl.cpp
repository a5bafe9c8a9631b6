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

void IconFlyControl::Awake() { Icon = node().Require<engine::Image>(); }

void IconFlyControl::SetData(ResType currency, engine::Vec2 targetPos, int /*index*/) {
    type = currency;
    TargetPos = targetPos;
    Icon->picture = DataManager::Instance->GetRes(Utils::GetNameFromEnum(type));
    Icon->SetNativeSize();
    Fly();
}

void IconFlyControl::Fly() {
    const engine::Vec2 control1 = Scatter(node().Position(), engine::Random::Int(-2, 1));
    const engine::Vec2 control2 = Scatter(TargetPos, engine::Random::Int(-2, 1));
    engine::tween::Bezier(node(), control1, control2, TargetPos, kFlightSeconds)
        .SetDelay(kWaitSeconds)
        .OnComplete({this, &IconFlyControl::Arrive});
}

void IconFlyControl::Arrive() {
    SoundManager::Instance->PlaySound(type == ResType::Gold ? "Gold" : "Silver");
    node().Destroy();
}

}  // namespace Varnik
