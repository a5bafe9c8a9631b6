/*
 * Creates reward icons on a canvas layer and flies them to their destination. Place instantiates
 * the prefab, whose Awake looks up the image; the caller then launches it with SetData, which
 * picks picture and sound, or directly with FlyTo. An icon destroys itself on arrival, so no
 * reference to it should be kept beyond that.
 */
#include "shell/IconFlyControl.h"

#include "data/DataManager.h"
#include "data/Utils.h"
#include "engine/core/Random.h"
#include "engine/floor/FloorGraphic.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "shell/SoundManager.h"

namespace Varnik {
namespace {

constexpr IconFlyControl::Flight kRewardFlight{.wait = 0.15f, .seconds = 0.5f, .curved = true};

}  // namespace

engine::Vec2 IconFlyControl::Scatter(engine::Vec2 center, int units) {
    return center + engine::Random::InUnitSphere() * (static_cast<float>(units) * engine::kPixelsPerUnit);
}

IconFlyControl& IconFlyControl::Place(engine::Node& layer, engine::Vec2 at) {
    auto& icon = engine::Prefab("Prefabs/UI/IconFlyControl").Instantiate<IconFlyControl>(layer);
    icon.node().SetPosition(at);
    return icon;
}

void IconFlyControl::Awake() { Icon = node().Require<engine::Image>(); }

void IconFlyControl::SetData(ResType currency, engine::Vec2 targetPos, int /*index*/) {
    Icon->picture = DataManager::Instance->GetRes(Utils::GetNameFromEnum(currency));
    Icon->SetNativeSize();
    Flight flight = kRewardFlight;
    flight.arrivalSound = currency == ResType::Gold ? "Gold" : "Silver";
    FlyTo(targetPos, flight);
}

void IconFlyControl::FlyTo(engine::Vec2 to, const Flight& flight) {
    // The sound's name is copied into a string because the callback runs after the flight, when
    // the text behind the view may be gone.
    const auto arrive = [this, sound = std::string(flight.arrivalSound)] {
        if (!sound.empty()) SoundManager::Instance->PlaySound(sound);
        node().Destroy();
    };
    engine::Tween flying;
    if (flight.curved) {
        // A negative number of units only mirrors the offset: -2 reaches as far as 2, and 0 leaves
        // the control point on the end itself.
        const engine::Vec2 control1 = Scatter(node().Position(), engine::Random::Int(-2, 1));
        const engine::Vec2 control2 = Scatter(to, engine::Random::Int(-2, 1));
        flying = engine::tween::Bezier(node(), control1, control2, to, flight.seconds);
    } else {
        flying = engine::tween::Move(node(), to, flight.seconds);
    }
    flying.SetDelay(flight.wait).OnComplete({this, arrive});
}

}  // namespace Varnik
