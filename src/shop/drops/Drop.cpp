#include "shop/drops/Drop.h"

#include "data/Tools.h"
#include "engine/core/Random.h"
#include "engine/floor/Collider.h"

using engine::Vec2;

namespace {

constexpr float kJumpHeight = 0.5f, kJumpDuration = 0.7f;
constexpr int kJumps = 2;
/// In front of the furniture when it comes to taps.
constexpr float kLyingZ = -2;

}  // namespace

void Drop::Init(int64_t price, Vec2 spawnPosition, Vec2 direction) {
    Price = price;
    isCollected = false;
    jumpDirection = direction;
    node().SetPosition(spawnPosition);
}

void Drop::Start() {
    if (isCollected) return;
    const float distance = engine::Random::Float(nearestLanding, furthestLanding);
    JumpBy(engine::Normalized(jumpDirection) * distance).OnComplete({this, &Drop::Land});
}

engine::Tween Drop::JumpBy(Vec2 distance) {
    jump_.Kill();
    return jump_ = engine::tween::Jump(node(), node().Position() + distance, kJumpHeight, kJumps, kJumpDuration);
}

void Drop::Land() {
    node().SetZ(kLyingZ);
    OnLanded();
}

void Drop::OnPointerUp() {
    if (!isCollected && !Tools::IsPointerOverUI()) OnTapped();
}

void Drop::PickUp(engine::Action onLanded) {
    isCollected = true;
    // It must not take the taps that are meant for what lies under it.
    node().Require<engine::Collider>().SetEnabled(false);
    const auto vanish = [this, onLanded = std::move(onLanded)] {
        onLanded();
        node().Destroy();
    };
    JumpBy(engine::Random::InUnitCircle()).OnComplete({this, vanish});
}
